#!/usr/bin/env bash
# The program's windows in the frame a window manager (openbox) gives them:
# each shows the program's icon, stands centred with its frame, cannot be
# maximised or resized, and can be minimised and brought back.
#
# usage: window_frame.sh PROGRAM ARTEFACT_DIR
set -euo pipefail

program=$1
artefacts=$2
here=$(dirname "$0")
# shellcheck source=x_session.sh
source "$here/x_session.sh"

require_tools Xvfb openbox xdotool xwininfo xprop import convert
begin_session
start_window_manager

start_program "$work" "$work/home"

readonly editor_name='^Talevorn 1\.3 +Autor: Quillaret$'
readonly help_name='^Pomoc$'

allowed_actions() { xprop -id "$1" _NET_WM_ALLOWED_ACTIONS; }

is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
is_iconic() { xprop -id "$1" WM_STATE | grep -q 'window state: Iconic'; }
is_normal() { xprop -id "$1" WM_STATE | grep -q 'window state: Normal'; }

# The client area's place and size: x y width height.
geometry_of() { client_geometry "$1"; }
at_geometry() { [ "$(geometry_of "$1")" = "$2" ]; }

# Whether the window's frame stands at the given place: id left top "x y".
outer_place_is() {
  local x y w h
  read -r x y w h < <(geometry_of "$1")
  [ "$((x - $2)) $((y - $3))" = "$4" ]
}

check_window() {
  local id=$1 name=$2 width=$3 height=$4
  local left top right bottom x y w h screen_w screen_h before
  poll 20 has_frame "$id" || fail "$name got no frame"
  read -r left right top bottom < <(frame_extents "$id")
  read -r x y w h < <(geometry_of "$id")
  [ "$w $h" = "$width $height" ] || fail "$name is ${w}x$h, not ${width}x$height"

  # Centred with its frame on the 1280 x 1024 screen. The program learns the
  # frame only once the window manager has put it on, and then centres again,
  # so a loaded machine may see the first place for a moment.
  read -r screen_w screen_h < <(xdotool getdisplaygeometry)
  local want_x=$(((screen_w - (w + left + right)) / 2)) want_y=$(((screen_h - (h + top + bottom)) / 2))
  if ! poll 5 outer_place_is "$id" "$left" "$top" "$want_x $want_y"; then
    read -r x y w h < <(geometry_of "$id")
    fail "$name stands at $((x - left)),$((y - top)) with its frame, not centred at $want_x,$want_y"
  fi

  # The icon: 32 x 32 among the pictures the window offers.
  xprop -id "$id" _NET_WM_ICON | grep -q 'Icon (32 x 32)' || fail "$name does not show the program's icon"

  local actions
  actions=$(allowed_actions "$id")
  grep -q _NET_WM_ACTION_MINIMIZE <<<"$actions" || fail "$name cannot be minimised"
  if grep -qE '_NET_WM_ACTION_(MAXIMIZE|RESIZE)' <<<"$actions"; then
    fail "$name can be maximised or resized: $actions"
  fi

  # What the user would try: a double click on the caption bar (openbox's
  # maximise), minimising and bringing it back, a drag at the frame's
  # bottom-right corner (which openbox may take as a move).
  # Minimising and bringing the window back is seen to happen, so the window
  # manager, which handles what it gets in order, has handled the clicks
  # before it by then.
  before=$(geometry_of "$id")
  xdotool mousemove "$((x + w / 2))" "$((y - top / 2))" click --repeat 2 --delay 80 1
  minimise_and_restore "$id" "$name"
  # The window settles where it was once openbox has placed it again.
  poll 5 at_geometry "$id" "$before" || fail "$name changed from $before to $(geometry_of "$id")"

  xdotool mousemove "$((x + w + right - 1))" "$((y + h + bottom - 1))" mousedown 1 \
    mousemove "$((x + w + 120))" "$((y + h + 90))" mouseup 1
  minimise_and_restore "$id" "$name"
  read -r _ _ w h < <(geometry_of "$id")
  [ "$w $h" = "$width $height" ] || fail "$name was resized to ${w}x$h"
}

minimise_and_restore() {
  xdotool windowminimize "$1"
  poll 10 is_iconic "$1" || fail "$2 was not minimised"
  xdotool windowactivate "$1"
  poll 10 is_normal "$1" || fail "$2 did not come back from its minimised state"
  # What comes next acts on the active window, so it must be this one.
  poll 10 is_active "$1" || fail "$2 did not become active again"
}

editor=$(wait_window "$editor_name")
check_window "$editor" editor 697 536
shoot editor-framed

click_at "$editor" 596 140
help=$(wait_window "$help_name")
check_window "$help" help 335 406
shoot help-framed

# The window manager's close command (Alt+F4) on the editor ends the program with 0.
# The first key after pointer input makes the server take its key map from
# another device and tell every client so; openbox then renews its key grabs,
# and a key pressed in that moment reaches the window instead (Alt+F4 was
# lost so). A Shift, which the help window ignores, lets that happen now:
# openbox handles the editor's activation after it, so the grabs are back
# once the editor is active.
xdotool key shift
xdotool windowactivate "$editor"
poll 10 is_active "$editor" || fail "the editor did not become active"
xdotool key alt+F4
expect_exit_zero "$program_pid" 20
expect_home_empty "$work/home"
echo "PASS"
