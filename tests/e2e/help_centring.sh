#!/usr/bin/env bash
# The help window comes up centred with the frame openbox gives it, on each
# of several fresh starts of the program: the frame arrives while the window
# comes up, in more than one step, and a centring done on a part of it must
# not stay.
#
# usage: help_centring.sh PROGRAM ARTEFACT_DIR [STARTS]
set -euo pipefail

program=$1
artefacts=$2
starts=${3:-8}
here=$(dirname "$0")
# shellcheck source=x_session.sh
source "$here/x_session.sh"

require_tools Xvfb openbox xdotool xwininfo xprop import
begin_session
start_window_manager

readonly editor_name='^Talevorn 1\.3 +Autor: Quillaret$'


# Whether the window stands centred with its frame; prints where it stands.
centred() {
  local l r t b x y w h screen_w screen_h
  read -r l r t b < <(frame_extents "$1")
  read -r x y w h < <(client_geometry "$1")
  read -r screen_w screen_h < <(xdotool getdisplaygeometry)
  echo "at $((x - l)),$((y - t)) with its frame, not centred at $(((screen_w - w - l - r) / 2)),$(((screen_h - h - t - b) / 2))"
  [ "$((x - l)) $((y - t))" = "$(((screen_w - w - l - r) / 2)) $(((screen_h - h - t - b) / 2))" ]
}

for start in $(seq "$starts"); do
  start_program "$work" "$work/home"
  editor=$(wait_window "$editor_name")
  click_at "$editor" 596 140
  help=$(wait_window '^Pomoc$')
  poll 20 has_frame "$help" || fail "start $start: help got no frame"
  if ! poll 5 centred "$help" >/dev/null; then
    where=$(centred "$help") || true
    fail "start $start: help stands $where"
  fi
  click_at "$editor" 652 140
  expect_exit_zero "$program_pid" 20
done
expect_home_empty "$work/home"
echo "PASS"
