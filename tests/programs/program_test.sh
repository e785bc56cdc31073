# What the program tests share; each sources it first, with its own arguments SOURCE_DIR
# BUILD_DIR WORK_DIR: the work folder made afresh and entered, the programs and the built-in
# rules file, and the failures counted.
source_dir=$1
build=$2
work=$3
rm -rf "$work"
mkdir -p "$work"
cd "$work" || exit 1
calc=$build/cli/velnaro-calc
slips=$build/slips/velnaro-slips
rules=$source_dir/rules/2010.toml
failures=0

fail() {
    echo "FAIL $1"
    failures=$((failures + 1))
}

# expect NAME EXPECTED_FILE ACTUAL_FILE
expect() {
    if ! cmp -s "$2" "$3"; then
        fail "$1"
        diff "$2" "$3"
    fi
}
