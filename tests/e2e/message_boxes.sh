#!/usr/bin/env bash
# A game with neither title nor author has an empty caption as the window
# system sees it, and "Błąd w pliku" and the error display come up centred
# on the screen, frame included: under openbox ("framed") and with no
# window manager ("bare").
#
# usage: message_boxes.sh framed|bare PROGRAM ARTEFACT_DIR
set -euo pipefail

mode=$1
program=$2
artefacts=$3
here=$(dirname "$0")
# shellcheck source=x_session.sh
source "$here/x_session.sh"
# shellcheck source=dialogs.sh
source "$here/dialogs.sh"

require_tools Xvfb xdotool xwininfo xprop import
[ "$mode" = bare ] || require_tools openbox
begin_session
[ "$mode" = bare ] || start_window_manager

files=$work/files
mkdir -p "$files"
start_program "$files" "$work/home"

readonly editor_name='^Talevorn 1\.3 +Autor: Quillaret$'
# The program's message boxes are captioned with the application title.
readonly box_name='^talevorn$'

# The frame around a window (left right top bottom); none without a window manager.
frame_of() {
  local extents
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ',')
  echo "${extents:-0 0 0 0}"
}

# Whether the window's frame stands at the screen's centre; prints where it stands.
centred() {
  local l r t b x y w h screen_w screen_h
  read -r l r t b < <(frame_of "$1")
  read -r x y w h < <(client_geometry "$1")
  read -r screen_w screen_h < <(xdotool getdisplaygeometry)
  echo "frame at $((x - l)),$((y - t)), centred at $(((screen_w - w - l - r) / 2)),$(((screen_h - h - t - b) / 2))"
  [ "$((x - l)) $((y - t))" = "$(((screen_w - w - l - r) / 2)) $(((screen_h - h - t - b) / 2))" ]
}

framed_if_managed() { [ "$mode" = bare ] || [ "$(frame_of "$1")" != "0 0 0 0" ]; }

# The id of a visible window named like $1 other than the window $2.
other_window() {
  xdotool search --onlyvisible --name "$1" 2>/dev/null | grep -vx "$2" | head -n1
}

# Waits for the program's message box over the window $1 and prints its id.
wait_box() {
  local id="" deadline=$((SECONDS + 20))
  while [ -z "$id" ]; do
    ((SECONDS < deadline)) || fail "no message box came up"
    sleep 0.1
    id=$(other_window "$box_name" "$1")
  done
  echo "$id"
}

# The box $1 ($2 names it) stands centred once the window manager has framed it; Enter closes it.
check_box() {
  local where
  poll 20 framed_if_managed "$1" || fail "$2 got no frame"
  poll 10 centred "$1" >/dev/null || { where=$(centred "$1") || true; fail "$2: $where"; }
  shoot "$(tr ' ' - <<<"$2")"
  xdotool mousemove --window "$1" 20 20
  xdotool windowfocus "$1"
  xdotool key Return
  poll 20 gone "$1" || fail "$2 did not close on Enter"
}

gone() { ! xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable'; }

# Both captions present and empty, as the window system holds them (xprop
# shows an empty value as nothing after the "=").
caption_empty() {
  local shown
  shown=$(xprop -id "$1" _NET_WM_NAME WM_NAME)
  grep -qxE '_NET_WM_NAME\(UTF8_STRING\) = (""|)' <<<"$shown" && grep -qxE 'WM_NAME\(STRING\) = (""|)' <<<"$shown"
}

# The visible window of the program whose client area is $1 x $2.
window_sized() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null); do
    read -r _ _ w h < <(client_geometry "$id")
    [ "$w $h" = "$1 $2" ] && { echo "$id"; return 0; }
  done
  return 1
}

editor=$(wait_window "$editor_name")

# A one-event game with state saving and neither title nor author.
type_into "$editor" 100 60 "Brama"
click_at "$editor" 410 28
save_as "$editor" Gra "$files/bez"
open_as "$editor" Gra "$files/bez.gra"
poll 20 window_sized 393 536 >/dev/null || fail "the player did not come up"
player=$(window_sized 393 536)
if ! poll 10 caption_empty "$player"; then
  fail "the player's caption is not empty: $(xprop -id "$player" _NET_WM_NAME WM_NAME | tr '\n' ' ')"
fi
shoot player-without-caption

# A saved state of another game: "Otwórz" of the player refuses it.
printf 'inna\r\n1\r\n1\r\n' >"$files/inna.sav"
click_at "$player" 148 508
dialog=$(wait_window '^Otwórz$')
xdotool mousemove --window "$dialog" 20 20
xdotool windowfocus "$dialog"
xdotool type --delay 10 "$files/inna.sav"
xdotool key Return
check_box "$(wait_box "$player")" "Błąd w pliku"

# "Koniec", then a number that is none: "Zapisz" shows the error display.
click_at "$player" 340 508
editor=$(wait_window "$editor_name")
type_into "$editor" 660 228 "12a"
click_at "$editor" 540 140
check_box "$(wait_box "$editor")" "the error display"

click_at "$editor" 652 140
expect_exit_zero "$program_pid" 20
expect_home_empty "$work/home"
echo "PASS"
