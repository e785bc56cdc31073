#!/bin/sh
# A rule set that adds a rank and a zone, through velnaro-calc and velnaro-slips: the new items by
# their text, the aliases of the lists' own items as before, and a set that renames an item
# refused at its line and column.
# Usage: added_items_test.sh SOURCE_DIR BUILD_DIR WORK_DIR
. "$(dirname "$0")/program_test.sh"

# The 2010 file with rank 14 after rank 13 of scale 11 and a fourth zone, U+062F at 5 %.
zone=$(printf '\330\257')
sed -e 's/^name = "2010"/name = "Added items"/' \
    -e "s/^zone_rates = {\(.*\) }\$/zone_rates = {\1, \"$zone\" = 5 }/" \
    -e '/{ rank = "13", index_points = 704,/a\
    { rank = "14", index_points = 720, hierarchy_allowance = 60492, charges_allowance = 12000, supervision_allowance = 43200, foundation_contribution = 80 },' \
    "$rules" >added.toml
grep -q "\"$zone\" = 5 }" added.toml || fail "the zone was added to the test's file"
grep -q 'rank = "14"' added.toml || fail "the rank was added to the test's file"

# Rank 14 of scale 11 in the added zone: ((720 - 150) x 50.92 + 9885) + 3981 = 42890.40 a year,
# 5 % of it 2144.52.
slip="--scale 11 --rank 14 --zone $zone --special-charges no --children 2 --dependents 3 --mutual yes"
# shellcheck disable=SC2086
"$calc" --rules added.toml $slip >slip.txt 2>err.txt
status=$?
[ "$status" -eq 0 ] || fail "added rank and zone: status $status: $(cat err.txt)"
grep -E '^(index_points|annual_base_salary|residence_allowance) ' slip.txt | tr -s ' ' |
    cut -d' ' -f1,2 >figures.txt
printf '%s\n' "index_points 720.00" "annual_base_salary 42890.40" "residence_allowance 2144.52" \
    >expected.txt
expect "added rank and zone by their text" expected.txt figures.txt

# The built-in rules know neither: each refused with the items they accept.
# shellcheck disable=SC2086
"$calc" $slip >/dev/null 2>err.txt
status=$?
[ "$status" -eq 1 ] || fail "added items under the built-in rules: status $status"
echo "velnaro-calc: rank '14' is not a rank of scale 11; expected 1-13 or exceptional | zone '$zone' is not a zone; expected A, B or C" >expected.txt
expect "added items under the built-in rules" expected.txt err.txt
# Under the set, an unknown rank's message names the added rank among those accepted.
"$calc" --rules added.toml --scale 11 --rank 15 --zone B --special-charges no --children 0 \
    --dependents 0 --mutual no >/dev/null 2>err.txt
echo "velnaro-calc: rank '15' is not a rank of scale 11; expected 1-13, exceptional or '14'" >expected.txt
expect "the added rank among those accepted" expected.txt err.txt

# The aliases of the lists' own items stay, and give the built-in figures.
own="--scale 11 --rank exceptional --zone C --special-charges yes --children 1 --dependents 0 --mutual no"
# shellcheck disable=SC2086
"$calc" --rules added.toml $own >own.txt 2>err.txt || fail "aliases under the set: $(cat err.txt)"
# shellcheck disable=SC2086
"$calc" $own >built_in.txt
expect "aliases under the set" built_in.txt own.txt

# A batch takes the new items by their text and the old ones by alias; a session row as typed.
printf '%s\n' "name,scale,rank,zone,special_charges,children,dependents,mutual" \
    "new,11,14,$zone,no,2,3,yes" "old,11,exceptional,C,yes,1,0,no" >staff.csv
"$calc" --rules added.toml --batch staff.csv -o out.csv 2>err.txt
status=$?
[ "$status" -eq 0 ] || fail "batch: status $status: $(cat err.txt)"
# A session row holds the lists' texts as typed: the scale's own.
scale_11=$(sed -n 's/^scale = "\(11 \/ .*\)"$/\1/p' "$rules")
# "no" and "yes" as the lists hold them, U+0644 U+0627 and U+0646 U+0639 U+0645.
no=$(printf '\331\204\330\247')
yes=$(printf '\331\206\330\271\331\205')
printf '%s\n' "name,scale,rank,zone,special_charges,children,dependents,mutual" \
    "new,$scale_11,14,$zone,$no,2,3,$yes" >presses.csv
"$calc" --rules added.toml --batch presses.csv --session -o session.csv 2>err.txt
status=$?
[ "$status" -eq 0 ] || fail "session batch: status $status: $(cat err.txt)"
# The base salary and residence allowance columns of the new row in both.
for file in out.csv session.csv; do
    header=$(head -1 "$file")
    base=$(echo "$header" | tr ',' '\n' | grep -nx annual_base_salary | cut -d: -f1)
    residence=$(echo "$header" | tr ',' '\n' | grep -nx residence_allowance | cut -d: -f1)
    sed -n 2p "$file" | cut -d, -f"$base,$residence" >figures.txt
    echo "42890.40,2144.52" >expected.txt
    expect "$file: the new row" expected.txt figures.txt
done

# Set against rules that lack the added items, the row naming them is refused under those; the
# other row is compared as before.
"$calc" --rules added.toml --compare-rules "$rules" --batch staff.csv -o compared.csv 2>err.txt
status=$?
[ "$status" -eq 1 ] || fail "compared: status $status"
# The error column is the last; a quoted one holds a comma.
awk 'NR > 1 {
    if (match($0, /,"[^"]*"$/)) print substr($0, RSTART + 2, RLENGTH - 3)
    else { n = split($0, field, ","); print field[n] }
}' compared.csv >errors.txt
printf '%s\n' 'under the previous rules, refused: rank' '' >expected.txt
expect "compared with rules that lack the added items" expected.txt errors.txt

# velnaro-slips prints a page for each row, the new one with its figures.
"$slips" --rules added.toml --batch staff.csv -o slips.pdf 2>err.txt
status=$?
[ "$status" -eq 0 ] || fail "slips: status $status: $(cat err.txt)"
pdftotext slips.pdf slips.txt
grep -q '42890.40' slips.txt || fail "slips: the new row's base salary"
grep -q '2144.52' slips.txt || fail "slips: the new row's residence allowance"
grep -q "$zone" slips.txt || fail "slips: the new zone"
pages=$(tr -cd '\f' <slips.txt | wc -c)
[ "$pages" -eq 2 ] || fail "slips: $pages pages"

# A set that renames an item of the lists, or leaves one out, is refused at its place, status 2,
# nothing written.
sed -e 's/{ rank = "5", index_points = 317,/{ rank = "5b", index_points = 317,/' "$rules" >renamed.toml
line=$(grep -n 'rank = "5b"' renamed.toml | cut -d: -f1)
column=$(grep 'rank = "5b"' renamed.toml | awk '{ print index($0, "\"5b\"") }')
"$calc" --rules renamed.toml --batch staff.csv -o refused.csv 2>err.txt
status=$?
[ "$status" -eq 2 ] || fail "renamed rank: status $status"
echo "velnaro-calc: renamed.toml:$line:$column: '5b' is not an item of the rank list of scale '9 / الدرجة الثالثة': it stands in the place of rank '5', which has no row yet; a rules file keeps every rank of the window's lists, with its text, and adds ranks after the last one" >expected.txt
expect "renamed rank" expected.txt err.txt
[ ! -e refused.csv ] || fail "renamed rank: an output was written"
"$slips" --rules renamed.toml --batch staff.csv -o refused.pdf 2>err.txt
status=$?
[ "$status" -eq 2 ] || fail "renamed rank, slips: status $status"
grep -q "^velnaro-slips: renamed.toml:$line:$column: '5b' is not an item" err.txt ||
    fail "renamed rank, slips: $(cat err.txt)"
[ ! -e refused.pdf ] || fail "renamed rank, slips: an output was written"

# The window and velnaro-pictures start with the set, and refuse the renamed one at its place.
window=$build/ui/velnaro
env -u XDG_RUNTIME_DIR QT_QPA_PLATFORM=offscreen "$window" --rules added.toml \
    --screenshot added.png 2>err.txt || fail "window: $(cat err.txt)"
[ -s added.png ] || fail "window: no picture"
env -u XDG_RUNTIME_DIR QT_QPA_PLATFORM=offscreen "$build/ui/velnaro-pictures" pictures added.toml \
    2>err.txt || fail "pictures: $(cat err.txt)"
env -u XDG_RUNTIME_DIR QT_QPA_PLATFORM=offscreen "$window" --rules renamed.toml \
    --screenshot refused.png 2>err.txt
status=$?
[ "$status" -eq 2 ] || fail "renamed rank, window: status $status"
grep -q "^velnaro: renamed.toml:$line:$column: '5b' is not an item" err.txt ||
    fail "renamed rank, window: $(cat err.txt)"
[ ! -e refused.png ] || fail "renamed rank, window: a picture was written"

[ "$failures" -eq 0 ] || exit 1
echo "added items: every check passed"
