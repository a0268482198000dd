#!/usr/bin/env bash
# Runs every benchmark program built in the given build directory, then ends
# with one line per aimed figure, gathered from the programs' output:
#   figure NAME VALUE aim AIM
# Usage: bench/run.sh <build-dir>
set -euo pipefail
build=${1:?usage: bench/run.sh <build-dir>}

# One line per benchmark program: its path in the build directory, then its
# arguments. A program that was not built (its part switched off) is skipped.
programs=(
  "bench/story_bench --benchmark_color=false"
  "bench/check_bench --benchmark_color=false"
  "bench/editing_bench --benchmark_color=false"
  "bench/cli_bench"
  "bench/window_bench"
  "bench/replace_bench"
  "bench/spelling_bench"
  "bench/process_figures"
  "bench/web_figures"
)

output=$(mktemp)
trap 'rm -f "$output"' EXIT
ran=0
for entry in "${programs[@]}"; do
  read -r -a command <<<"$entry"
  program=$build/${command[0]}
  if [[ ! -x $program ]]; then
    echo "== ${command[0]}: not built, skipped"
    continue
  fi
  echo "== ${command[0]}"
  "$program" "${command[@]:1}" | tee -a "$output"
  ran=$((ran + 1))
done
if ((ran == 0)); then
  echo "no benchmark program is built in $build" >&2
  exit 1
fi
echo
grep '^figure ' "$output" || true
