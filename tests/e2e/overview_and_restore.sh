#!/usr/bin/env bash
# The authors' tools under a private X server with openbox, driven only by X
# input: a page typed and committed by a move, the story's overview opened
# with Ctrl+F and left with a find and Enter, Ctrl+F again and Esc; then the
# program killed, and at the next start the one question answered with
# Enter, which brings the story back; saved as a project, it is no longer
# kept once Ctrl+Q ends the program.
#
# usage: overview_and_restore.sh PROGRAM ARTEFACT_DIR
set -euo pipefail

program=$1
artefacts=$2
here=$(dirname "$0")
# shellcheck source=x_session.sh
source "$here/x_session.sh"
# shellcheck source=dialogs.sh
source "$here/dialogs.sh"

require_tools Xvfb openbox xdotool xwininfo xprop import
begin_session
start_window_manager

readonly editor_name='^Talevorn 1\.3 +Autor: Quillaret$'
readonly overview_name='^Przegląd historii$'
readonly question_name='^Talevorn$'
state=$work/home/.local/state/talevorn
kept_holds() { grep -rqa "$1" "$state"/journal-*/ 2>/dev/null; }

active_is() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }

# Keys go to the focused window, so the window is made so first.
keys_to() {
  local window=$1
  shift
  xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
  xdotool key "$@"
}

start_program "$work" "$work/home"
editor=$(wait_window "$editor_name")
type_into "$editor" 40 40 "Brama zamku"
# The up-down's upper arrow: a move, which commits the page.
click_at "$editor" 672 22
poll 20 kept_holds "Brama zamku" || fail "the committed page was not kept in $state"

keys_to "$editor" ctrl+f
overview=$(wait_window "$overview_name")
shoot "overview"
xdotool type --delay 20 "brama"
xdotool key Return
poll 20 active_is "$editor" || fail "Enter on the event found did not bring the editor back"
keys_to "$editor" ctrl+f
poll 20 active_is "$overview" || fail "Ctrl+F did not bring the overview back"
xdotool key Escape
wait_gone "$overview_name"

# A crash: nothing runs at the end.
kill -KILL "$program_pid"
wait "$program_pid" 2>/dev/null || true
kept_holds "Brama zamku" || fail "the kept story did not survive the kill"

start_program "$work" "$work/home"
question=$(wait_window "$question_name")
shoot "question"
keys_to "$question" Return
wait_gone "$question_name"
editor=$(wait_window "$editor_name")
save_as "$editor" Projekt "$work/restored.prj"
poll 20 test -s "$work/restored.prj" || fail "the restored story was not saved"
grep -q "Brama zamku" "$work/restored.prj" || fail "the restored story lacks the text typed before the kill"
keys_to "$editor" ctrl+q
expect_exit_zero "$program_pid" 20
! ls -d "$state"/journal-* 2>/dev/null || fail "saved as a project, the story is still kept"
expect_home_empty "$work/home"
echo "PASS"
