#!/usr/bin/env bash
# A user's session with the built program under a private X server, driven
# only by X input: write a story, save it as a project and as a game, play
# the game, open the help, quit; then the files on disk byte for byte; then
# the game opened from the command line, as a file manager opens it.
#
# usage: play_through.sh PROGRAM SHIFT_TEXT ARTEFACT_DIR
set -euo pipefail

program=$1
shift_text=$2
artefacts=$3
here=$(dirname "$0")
# shellcheck source=x_session.sh
source "$here/x_session.sh"
# shellcheck source=dialogs.sh
source "$here/dialogs.sh"

require_tools Xvfb xdotool xwininfo import convert
begin_session

readonly editor_name='^Talevorn 1\.3 +Autor: Quillaret$'
readonly player_name='^Gate     Autor: Tester$'
readonly help_name='^Pomoc$'

files=$work/files
mkdir -p "$files"
start_program "$files" "$work/home"

editor=$(wait_window "$editor_name")
shoot editor-at-start

# The event page of event 1: its text and two options, "Go in" leading to
# event 2 and "Wait" to event 1; the story's title and author.
type_into "$editor" 100 60 "You stand at the gate."
type_into "$editor" 100 228 "Go in"
type_into "$editor" 660 228 "2"
type_into "$editor" 100 268 "Wait"
type_into "$editor" 660 268 "1"
type_into "$editor" 576 68 "Gate"
type_into "$editor" 576 100 "Tester"
shoot story-typed

save_as "$editor" Projekt "$files/story"
save_as "$editor" Gra "$files/game"

# "Nowy", then a new text on the empty page, left uncommitted while the game
# is played: it must still be there when the editor comes back.
click_at "$editor" 428 140
type_into "$editor" 100 60 "Back again"

open_as "$editor" Gra "$files/game.gra"
player=$(wait_window "$player_name")
window_gone "$editor_name" || fail "the editor is still shown beside the player"
shoot player-event-1
# Event 1 offers both options: two buttons stacked from the top, 168 and 208.
[ "$(colours_in "$player" 16 208 361 25)" -gt 1 ] || fail "event 1 does not offer its second option"
click_at "$player" 196 180
# Event 2 offers nothing: where the option buttons stood is bare window.
poll 10 bare "$player" 16 168 361 305 || fail "choosing \"Go in\" did not lead to event 2"
shoot player-event-2
click_at "$player" 292 508
wait_gone "$player_name"
editor=$(wait_window "$editor_name")
shoot editor-back

# The page came back as it was: saving it now writes "Back again" as event 1.
save_as "$editor" Projekt "$files/back"

click_at "$editor" 596 140
help=$(wait_window "$help_name")
shoot help
click_at "$help" 169 380
wait_gone "$help_name"

click_at "$editor" 652 140
expect_exit_zero "$program_pid" 20
# The dialogs were used to open and to save: they keep nothing either.
expect_home_empty "$work/home"

# The expected files, spelt out line by line (CR LF after every line); the
# game file's texts in their shifted form.
lines() { printf '%s\r\n' "$@"; }
shifted() {
  local text
  for text in "$@"; do
    "$shift_text" "$text"
    printf '\r\n'
  done
}
empty_options() { for ((i = 0; i < $1; i++)); do lines "" 0 0 0 0 0; done; }
zeros() { for ((i = 0; i < $1; i++)); do lines 0; done; }
{
  lines 1 "You stand at the gate." "Go in" 0 0 0 0 2 "Wait" 0 0 0 0 1
  empty_options 6
  lines Gate Tester " "
} >"$artefacts/expected-story.prj"
{
  lines . 1
  shifted "You stand at the gate." "Go in" "Wait"
  lines "" "" "" "" "" ""
  lines 0 0 0 0 2 0 0 0 0 1
  zeros 30
  shifted Gate Tester
  lines " "
} >"$artefacts/expected-game.gra"
{
  lines 1 "Back again"
  empty_options 8
  lines "" "" " "
} >"$artefacts/expected-back.prj"

for pair in story.prj:expected-story.prj game.gra:expected-game.gra back.prj:expected-back.prj; do
  written=$files/${pair%%:*}
  [ -f "$written" ] || fail "${pair%%:*} was not written"
  cp "$written" "$artefacts/written-${pair%%:*}"
  cmp "$artefacts/${pair#*:}" "$written" || fail "${pair%%:*} differs from ${pair#*:}"
done
[ "$(find "$files" -type f | wc -l)" -eq 3 ] || fail "files other than the three saved ones were written"

# The game named on the command line starts the player; its end shows the editor.
start_program "$files" "$work/home" game.gra
player=$(wait_window "$player_name")
window_gone "$editor_name" || fail "the editor is shown beside the player of a game named on the command line"
shoot player-from-the-command-line
click_at "$player" 292 508
wait_gone "$player_name"
editor=$(wait_window "$editor_name")
click_at "$editor" 652 140
expect_exit_zero "$program_pid" 20
expect_home_empty "$work/home"
echo "PASS"
