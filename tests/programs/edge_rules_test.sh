#!/bin/sh
# Every mode of every program works under rules files at the edges of their documented ranges:
# no first children and five, one month and 24, one bracket and none, zero rates and ceilings,
# the largest amounts. Each run must end with status 0 and write what it was asked for.
# Usage: edge_rules_test.sh SOURCE_DIR BUILD_DIR WORK_DIR
. "$(dirname "$0")/program_test.sh"
staff=$source_dir/data/examples/staff.csv

# edge NAME SED_SCRIPT: a rules file made from the built-in one.
edge() {
    sed -e "s/^name = \"2010\"/name = \"$1\"/" -e "$2" "$rules" >"$1.toml"
}

edge no-first-children 's/^first_children = 3/first_children = 0/'
edge five-first-children 's/^first_children = 3/first_children = 5/'
edge one-month 's/^months_per_year = 12/months_per_year = 1/'
edge twenty-four-months 's/^months_per_year = 12/months_per_year = 24/'
edge one-bracket '/^    { above = [0-9]*, rate = [0-9]*, base_amount = [0-9]* },$/{/above = 30000/!d}'
edge no-brackets '/^brackets = \[$/,/^\]$/c\
brackets = []'
edge zero-rates-and-ceilings 's/_rate = [0-9.]*/_rate = 0/; s/_ceiling = [0-9]*/_ceiling = 0/; s/^rate = 85/rate = 0/; s/zone_rates = .*/zone_rates = { "أ" = 0, "ب" = 0, "ج" = 0 }/; s/base_salary_share = 10/base_salary_share = 0/'
# Every rate 0 but a professional deduction of all the gross pay: some taxable amounts are a few
# units of the last binary place below 0, and show as 0.00.
edge whole-pay-deducted 's/_rate = [0-9.]*/_rate = 0/; s/^professional_deduction_rate = 0/professional_deduction_rate = 100/; s/^professional_deduction_ceiling = [0-9]*/professional_deduction_ceiling = 10000000/; s/^mutual_fund_amount = [0-9]*/mutual_fund_amount = 0/; s/^rate = 85/rate = 0/; s/zone_rates = .*/zone_rates = { "أ" = 0, "ب" = 0, "ج" = 0 }/; s/base_salary_share = 10/base_salary_share = 0/'
edge largest-amounts 's/^index_point_value = 50.92/index_point_value = 10000/; s/^first_fixed_amount = 9885/first_fixed_amount = 10000000/; s/^second_fixed_amount = 3981/second_fixed_amount = 10000000/; s/^first_child_amount = 2400/first_child_amount = 10000000/; s/^further_child_amount = 432/further_child_amount = 10000000/'

# run NAME COMMAND...: the command must end with status 0 and say nothing of a crash.
run() {
    name=$1
    shift
    "$@" >stdout 2>stderr
    status=$?
    if [ "$status" -ne 0 ] || grep -q -i -e terminate -e exception -e "segmentation" stderr; then
        echo "FAIL $name: status $status"
        head -5 stderr
        failures=$((failures + 1))
    fi
}

slip="--scale 10 --rank 6 --zone A --special-charges yes --children 6 --dependents 6 --mutual yes"
for file in *.toml; do
    set -- --rules "$file"
    # shellcheck disable=SC2086
    {
        run "$file table" "$build/cli/velnaro-calc" "$@" $slip
        run "$file json" "$build/cli/velnaro-calc" "$@" --json $slip
        run "$file explain" "$build/cli/velnaro-calc" "$@" --explain $slip
        run "$file explain json" "$build/cli/velnaro-calc" "$@" --explain --json $slip
        for axis in rank scale zone children dependents; do
            run "$file compare $axis" "$build/cli/velnaro-calc" "$@" --compare "$axis" $slip
        done
        run "$file against built-in" "$build/cli/velnaro-calc" "$@" --compare-rules "$rules" $slip
    }
    run "$file batch" "$build/cli/velnaro-calc" "$@" --batch "$staff" --summary -o "$file.csv"
    run "$file json lines" "$build/cli/velnaro-calc" "$@" --batch "$staff" --json --explain \
        -o "$file.jsonl"
    run "$file arrears" "$build/cli/velnaro-calc" "$@" --batch "$staff" \
        --compare-rules "$rules" --months 6 --summary -o "$file-arrears.csv"
    run "$file show" "$build/cli/velnaro-calc" "$@" --show-rules -o "$file.shown"
    run "$file shown reads back" "$build/cli/velnaro-calc" --rules "$file.shown" $slip
    run "$file slips" env -u XDG_RUNTIME_DIR "$build/slips/velnaro-slips" "$@" \
        --batch "$staff" -o "$file.pdf"
    run "$file pictures" env -u XDG_RUNTIME_DIR QT_QPA_PLATFORM=offscreen \
        "$build/ui/velnaro-pictures" "$file.pictures" "$file"
    run "$file window" env -u XDG_RUNTIME_DIR QT_QPA_PLATFORM=offscreen "$build/ui/velnaro" \
        "$@" --screenshot "$file.png"
    for made in "$file.csv" "$file.jsonl" "$file.pdf" "$file.png" "$file.pictures"; do
        [ -s "$made" ] || [ -d "$made" ] || {
            echo "FAIL $file: nothing in $made"
            failures=$((failures + 1))
        }
    done
done
# Rules without brackets tax no amount, and the explanations say so rather than name a bound.
# shellcheck disable=SC2086
"$build/cli/velnaro-calc" --rules no-brackets.toml --language en --explain --json $slip >no.json
for said in "these rules have no tax brackets, so the rate is" "so no income is taxed"; do
    grep -q "$said" no.json || {
        echo "FAIL no-brackets: the explanations do not say \"$said\""
        failures=$((failures + 1))
    }
done
if grep -q "no more than" no.json; then
    echo "FAIL no-brackets: an explanation names a bound of a bracket the rules lack"
    failures=$((failures + 1))
fi

# One first child is said in the singular.
edge_one='s/^first_children = 3/first_children = 1/'
sed -e "$edge_one" "$rules" >one-first-child.rules
for language in en fr; do
    # shellcheck disable=SC2086
    "$build/cli/velnaro-calc" --rules one-first-child.rules --language "$language" --explain \
        --json $slip >"one-first-$language.json"
    if grep -q -E "first ⁦?1⁩? children|⁦?1⁩? premiers" "one-first-$language.json"; then
        echo "FAIL one first child $language: the family allowance says \"1 children\""
        failures=$((failures + 1))
    fi
done

# Without first children, no sentence names a first band that holds no child.
# shellcheck disable=SC2086
"$build/cli/velnaro-calc" --rules no-first-children.toml --language en --explain --json $slip \
    >no-first.json
if grep -q "first 0 children" no-first.json; then
    echo "FAIL no-first-children: the family allowance names the first 0 children"
    failures=$((failures + 1))
fi

# One month is said in the singular: no sentence divides by "1 months".
for language in en fr; do
    # shellcheck disable=SC2086
    "$build/cli/velnaro-calc" --rules one-month.toml --language "$language" --explain --json \
        $slip >"one-$language.json"
    if grep -q -E '(^|[^0-9.,])1(⁩)? months' "one-$language.json"; then
        echo "FAIL one-month $language: an explanation says \"1 months\""
        failures=$((failures + 1))
    fi
done

# No program writes an amount of 0 with a minus sign. The slips' text when pdftotext is there.
if command -v pdftotext >/dev/null; then
    pdftotext whole-pay-deducted.toml.pdf whole-pay-deducted.toml.txt
fi
# Scale 10, rank 2 is one whose taxable amount 60108 - 60108 / 100 * 100 falls below 0.
for grid in "9 1" "10 2"; do
    # shellcheck disable=SC2086
    set -- $grid
    scale=$1 rank=$2
    for language in ar fr en; do
        set -- --rules whole-pay-deducted.toml --language "$language" --scale "$scale" \
            --rank "$rank" --zone C --special-charges no --children 0 --dependents 0 --mutual no
        for mode in table json explain explain-json; do
            name="whole-pay-deducted $scale/$rank $language $mode"
            case $mode in
            table) run "$name" "$build/cli/velnaro-calc" "$@" ;;
            explain-json) run "$name" "$build/cli/velnaro-calc" "$@" --explain --json ;;
            *) run "$name" "$build/cli/velnaro-calc" "$@" "--$mode" ;;
            esac
            cp stdout "whole-$language.$scale-$rank.$mode"
        done
    done
done
for made in whole-ar.* whole-fr.* whole-en.* whole-pay-deducted.toml.csv whole-pay-deducted.toml.jsonl \
    whole-pay-deducted.toml-arrears.csv whole-pay-deducted.toml.txt; do
    [ -f "$made" ] || continue
    if grep -q -e '-0[.,]00*\([^0-9]\|$\)' -e '-0\([^0-9.,]\|$\)' "$made"; then
        echo "FAIL $made: an amount of 0 written with a minus sign"
        grep -n -e '-0[.,]00*\([^0-9]\|$\)' -e '-0\([^0-9.,]\|$\)' "$made" | head -3
        failures=$((failures + 1))
    fi
done

echo "$failures failure(s)"
[ "$failures" -eq 0 ]
