#!/usr/bin/env bash
# Builds the libFuzzer targets in build-fuzz and runs each of them for
# FUZZ_SECONDS seconds (60 unless set), all at once, each on a copy of its
# committed corpus. Fails when any target reports a finding; the input that
# caused it is kept under build-fuzz/findings/<target>/.
#
#   FUZZ_SECONDS=600 scripts/fuzz.sh     # ten minutes per target
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${FUZZ_SECONDS:-60}
build=build-fuzz
mapfile -t targets < <(sed -n 's/^\([a-z_]*\) .*/\1/p' fuzz/targets.txt)

CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTALEVORN_FUZZ=ON -DTALEVORN_GUI=OFF -DTALEVORN_TESTS=OFF >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc)}" --target fuzzers

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

declare -A pids
for target in "${targets[@]}"; do
  mkdir -p "$work/$target" "$build/findings/$target"
  cp fuzz/corpus/"$target"/* "$work/$target/"
  "$build/fuzz/${target}_fuzzer" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
    -print_final_stats=1 -artifact_prefix="$build/findings/$target/" "$work/$target" \
    >"$build/findings/$target.log" 2>&1 &
  pids[$target]=$!
done

failed=0
for target in "${targets[@]}"; do
  if wait "${pids[$target]}"; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/findings/$target.log")
    echo "fuzz $target: ${runs:-?} inputs in ${seconds}s, no finding"
  else
    failed=1
    echo "fuzz $target: FINDING (log: $build/findings/$target.log)" >&2
    grep -E '^(finding:|==[0-9]+==ERROR|SUMMARY)' "$build/findings/$target.log" >&2 || true
    ls "$build/findings/$target"/ >&2
  fi
done
exit "$failed"
