#!/usr/bin/env bash
# Runs each libFuzzer target for a short while from the seed corpus. The targets come from the
# sanitizer build (scripts/check-sanitizers.sh) when it holds them; otherwise a clang build of
# their own is made. FUZZ_SECONDS sets the time of each run.
set -euo pipefail
cd "$(dirname "$0")/.."
targets=(window_session batch_reader rules_file)
if grep -qs '^VELNARO_BUILD_FUZZ:BOOL=ON' build-san/CMakeCache.txt; then
    build_dir=build-san
    cmake --build "$build_dir" --parallel "$(nproc)" --target "${targets[@]/%/_fuzz}"
else
    build_dir=build-fuzz
    scripts/install-deps.sh clang-14 libclang-rt-14-dev
    VELNARO_BUILD_DIR=$build_dir CXX=clang++-14 scripts/build.sh -DVELNARO_BUILD_FUZZ=ON \
        -DVELNARO_BUILD_UI=OFF -DBUILD_TESTING=OFF
fi
seconds=${FUZZ_SECONDS:-30}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for target in "${targets[@]}"; do
    mkdir -p "$work/$target"
    echo "fuzzing $target for ${seconds}s"
    status=0
    "$build_dir/fuzz/${target}_fuzz" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$work/" "$work/$target" "fuzz/corpus/$target" >"$work/$target.log" 2>&1 ||
        status=$?
    grep -E '^(stat::number_of_executed_units|stat::new_units_added|Done)' "$work/$target.log" || true
    if [ "$status" -ne 0 ]; then
        echo "fuzzing $target failed (exit $status):" >&2
        tail -n 40 "$work/$target.log" >&2
        exit 1
    fi
done
