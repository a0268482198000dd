#!/usr/bin/env bash
# Whole-process figures, each against a Qt Widgets program that shows one
# window (bench/bare_qt_window.cpp): empty, or painting three labels, three
# line edits and a button; all started the same way on Qt's offscreen platform:
#   start-up: process start to the editor shown, its first activation done and
#             its first frame flushed (the peers: shown and first frame flushed);
#   one core: start-up again, the program and its peer pinned to processor 0;
#   first open: "Otwórz" of the full story's project or game as the first
#             command after start-up, through the real button;
#   memory:   peak resident memory with the full 10000-event story opened, and
#             of `talevorn GAME` playing it from the start;
#   end:      the editor closed once its dictionary is read, to the process's end.
# Usage: bench/process_figures.sh BUILD_DIR, or BUILD_DIR/bench/process_figures
# (the copy the build makes beside the programs); TALEVORN_BENCH_RUNS=N runs.
set -euo pipefail

if (($# > 0)); then
  bench="$1/bench"
else
  bench="$(cd "$(dirname "$0")" && pwd)"
fi
for program in process_probe bare_qt_window startup_probe story_files_tool; do
  if [ ! -x "$bench/$program" ]; then
    echo "process figures: $bench/$program is not built (no windows in this build); skipped"
    exit 0
  fi
done

runs="${TALEVORN_BENCH_RUNS:-21}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
# A story the user's own runs left unsaved must not ask its question here.
export XDG_STATE_HOME="$work/state"
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR="$work/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
fi

read -r project_bytes game_bytes text_bytes table_bytes < <("$bench/story_files_tool" "$work")
project="$work/story.prj"
game="$work/story.gra"

probe() { "$bench/process_probe" "$@"; }
# The middle value of one column of the probe's lines.
median() { cut -d' ' -f"$1" "$2" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# The first runs fill the page cache with the libraries and fonts; not counted.
for _ in 1 2; do
  probe "$bench/bare_qt_window" >/dev/null
  probe "$bench/startup_probe" >/dev/null
done
# Alternating, so that both see the same machine.
for ((i = 0; i < runs; i++)); do
  probe "$bench/bare_qt_window" >>"$work/bare"
  probe "$bench/bare_qt_window" text >>"$work/text"
  probe "$bench/startup_probe" >>"$work/started"
done
for ((i = 0; i < runs; i++)); do
  taskset -c 0 "$bench/process_probe" "$bench/bare_qt_window" text >>"$work/text_one_core"
  taskset -c 0 "$bench/process_probe" "$bench/startup_probe" >>"$work/started_one_core"
done
loads=$(((runs + 1) / 2))
for ((i = 0; i < loads; i++)); do
  STARTUP_PROBE_FILES="$project" probe "$bench/startup_probe" >>"$work/loaded"
  STARTUP_PROBE_FILES="$game" probe "$bench/startup_probe" >>"$work/gamed"
  STARTUP_PROBE_FILES="$project"$'\n'"$game" probe "$bench/startup_probe" >>"$work/played"
  STARTUP_PROBE_PLAYER=1 probe "$bench/startup_probe" "$game" >>"$work/game_start"
  STARTUP_PROBE_SPELLING=1 probe "$bench/startup_probe" >>"$work/spelled"
done
# From the ready line, just before the close, to the process's end.
awk '{ print $2 - $1 }' "$work/spelled" >"$work/ended"

bare_ms=$(median 1 "$work/bare")
text_ms=$(median 1 "$work/text")
started_ms=$(median 1 "$work/started")
text_one_core_ms=$(median 1 "$work/text_one_core")
started_one_core_ms=$(median 1 "$work/started_one_core")
exit_ms=$(median 1 "$work/ended")
game_start_kb=$(median 3 "$work/game_start")
bare_kb=$(median 3 "$work/bare")
started_kb=$(median 3 "$work/started")
loaded_kb=$(median 3 "$work/loaded")
played_kb=$(median 3 "$work/played")
open_project_ms=$(median 4 "$work/loaded")
open_game_ms=$(median 4 "$work/gamed")
open_game_after_ms=$(median 5 "$work/played")

awk -v runs="$runs" -v loads="$loads" -v bare_ms="$bare_ms" -v text_ms="$text_ms" -v started_ms="$started_ms" \
    -v text_one_core_ms="$text_one_core_ms" -v started_one_core_ms="$started_one_core_ms" -v exit_ms="$exit_ms" \
    -v game_start_kb="$game_start_kb" \
    -v open_project_ms="$open_project_ms" -v open_game_ms="$open_game_ms" -v open_game_after_ms="$open_game_after_ms" \
    -v bare_kb="$bare_kb" -v started_kb="$started_kb" -v loaded_kb="$loaded_kb" -v played_kb="$played_kb" \
    -v project_bytes="$project_bytes" -v game_bytes="$game_bytes" -v text_bytes="$text_bytes" \
    -v table_bytes="$table_bytes" '
  function mb(bytes) { return bytes / 1048576 }  # MiB
  BEGIN {
    aim_mb = mb(3 * project_bytes + table_bytes)
    printf "\nstart-up, median of %d runs each (ms from process start to the first frame flushed)\n", runs
    printf "  %-34s %8.2f ms\n", "bare Qt window", bare_ms
    printf "  %-34s %8.2f ms   ratio %.2f\n", "labels, line edits and a button", text_ms, text_ms / bare_ms
    printf "  %-34s %8.2f ms   ratio %.2f to bare, %.2f to labels\n", "talevorn", started_ms, started_ms / bare_ms,
           started_ms / text_ms
    printf "\nstart-up pinned to one processor, median of %d runs each\n", runs
    printf "  %-34s %8.2f ms\n", "labels, line edits and a button", text_one_core_ms
    printf "  %-34s %8.2f ms   ratio %.2f\n", "talevorn", started_one_core_ms, started_one_core_ms / text_one_core_ms
    printf "\nthe end: the editor closed with its dictionary read, to the process gone, median of %d runs\n", loads
    printf "  %-34s %8.2f ms\n", "talevorn", exit_ms
    printf "\nthe first \"Otw\303\263rz\" after start-up, median of %d runs each\n", loads
    printf "  %-34s %8.2f ms\n", "project", open_project_ms
    printf "  %-34s %8.2f ms\n", "game", open_game_ms
    printf "  %-34s %8.2f ms\n", "game, after the project", open_game_after_ms
    printf "\npeak resident memory, median of %d runs each\n", loads
    printf "  bare Qt window                     %8.1f MiB\n", mb(bare_kb * 1024)
    row = "  %-34s %8.1f MiB   +%.1f MiB\n"
    printf row, "talevorn started", mb(started_kb * 1024), mb((started_kb - bare_kb) * 1024)
    printf row, "talevorn, project opened", mb(loaded_kb * 1024), mb((loaded_kb - bare_kb) * 1024)
    printf row, "talevorn, project and game opened", mb(played_kb * 1024), mb((played_kb - bare_kb) * 1024)
    printf row, "talevorn GAME, playing", mb(game_start_kb * 1024), mb((game_start_kb - bare_kb) * 1024)
    printf "  story: project file %d bytes, game file %d bytes, texts %d bytes; fixed tables %d bytes\n",
           project_bytes, game_bytes, text_bytes, table_bytes
    printf "  aim: under 3 x %d + %d bytes = %.1f MiB\n\n", project_bytes, table_bytes, aim_mb
    printf "figure startup_vs_text_window %.2f aim 1.3\n", started_ms / text_ms
    printf "figure startup_ratio %.2f aim 1.3\n", started_ms / bare_ms
    printf "figure startup_one_core_vs_text_window %.2f aim 1.3\n", started_one_core_ms / text_one_core_ms
    printf "figure startup_ms %.2f aim %.2f\n", started_ms, 1.3 * bare_ms
    printf "figure exit_after_close_ms %.2f aim 100\n", exit_ms
    printf "figure memory_loaded_extra_mib %.1f aim %.1f\n", mb((loaded_kb - bare_kb) * 1024), aim_mb
    printf "figure memory_played_extra_mib %.1f aim %.1f\n", mb((game_start_kb - bare_kb) * 1024), aim_mb
    printf "figure editor_open_project_first_ms %.2f aim 16\n", open_project_ms
    printf "figure editor_open_game_first_ms %.2f aim 16\n", open_game_ms
  }'
