#!/usr/bin/env bash
# The editor, hidden while a game is played, comes back where it stood, under
# openbox: opened at once after start-up, while the window manager may still
# be reporting where the editor stood before its frame came (it once came back
# 9 pixels higher, where a window without a frame is centred), and after the
# user has moved it.
#
# usage: editor_comes_back.sh PROGRAM GAME_FILE ARTEFACT_DIR [STARTS]
set -euo pipefail

program=$1
game=$2
artefacts=$3
starts=${4:-4}
here=$(dirname "$0")
# shellcheck source=x_session.sh
source "$here/x_session.sh"
# shellcheck source=dialogs.sh
source "$here/dialogs.sh"

require_tools Xvfb openbox xdotool xwininfo xprop import
begin_session
start_window_manager

readonly editor_name='^Talevorn 1\.3 +Autor: Quillaret$'
files=$work/files
mkdir -p "$files"
cp "$game" "$files/game.gra"

at_geometry() { [ "$(client_geometry "$1")" = "$2" ]; }
moved() { ! at_geometry "$@"; }

# Plays the game and ends it with "Koniec"; the editor must come back at $2.
play_and_come_back() {
  local editor=$1 stood=$2 player
  open_as "$editor" Gra "$files/game.gra"
  poll 20 window_gone "$editor_name" || fail "the editor is still shown beside the player"
  # The editor may go before the player is mapped: waited for, not looked up once.
  player=$(wait_window 'Autor')
  poll 20 has_frame "$player" || fail "the player got no frame"
  # "Koniec" of either command set.
  click_at "$player" 340 508
  editor=$(wait_window "$editor_name")
  poll 5 at_geometry "$editor" "$stood" || fail "$3: the editor came back at $(client_geometry "$editor"), not $stood"
}

for start in $(seq "$starts"); do
  start_program "$files" "$work/home"
  editor=$(wait_window "$editor_name")
  poll 20 has_frame "$editor" || fail "start $start: the editor got no frame"
  stood=$(client_geometry "$editor")
  play_and_come_back "$editor" "$stood" "start $start"
  read -r x y _ _ <<<"$stood"
  xdotool windowmove "$editor" "$((x - 60))" "$((y + 45))"
  poll 5 moved "$editor" "$stood" || fail "start $start: openbox did not move the editor"
  play_and_come_back "$editor" "$(client_geometry "$editor")" "start $start, moved"
  click_at "$editor" 652 140
  expect_exit_zero "$program_pid" 20
done
expect_home_empty "$work/home"
echo "PASS"
