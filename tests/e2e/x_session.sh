# shellcheck shell=bash
# Sourced by the end-to-end tests: a private X server, waiting for windows,
# input through X, screenshots. Every wait has a time limit. The test sets
# $artefacts, the folder for screenshots and logs, before it sources this.
: "${artefacts:?}"

# Exit code by which CTest counts a test as skipped.
readonly SKIPPED=77

require_tools() {
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "SKIP: $tool is not installed (scripts/install-deps.sh installs it)"
      exit "$SKIPPED"
    fi
  done
}

fail() {
  echo "FAIL: $*" >&2
  shoot "failure" || true
  exit 1
}

# Repeats a command until it succeeds, for at most $1 seconds.
poll() {
  local limit=$1
  shift
  local deadline=$((SECONDS + limit))
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
}

session_pids=()
end_session() {
  local pid
  for pid in "${session_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${session_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
}

# Makes the artefacts folder afresh and the test's own temporary folder,
# $work, which goes with the session when the test ends; then starts X.
begin_session() {
  rm -rf "$artefacts"
  mkdir -p "$artefacts"
  work=$(mktemp -d)
  trap 'end_session; rm -rf "$work"' EXIT
  start_x
}

# Starts Xvfb on a display number it picks itself, and exports DISPLAY.
start_x() {
  local numberFile=$artefacts/display
  : >"$numberFile"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$numberFile" 2>"$artefacts/xvfb.log" &
  session_pids+=($!)
  poll 20 test -s "$numberFile" || fail "Xvfb did not start (see $artefacts/xvfb.log)"
  DISPLAY=":$(head -n1 "$numberFile")"
  export DISPLAY
  poll 20 x_ready || fail "no X server on $DISPLAY"
}

x_ready() { xdotool getdisplaygeometry >/dev/null 2>&1; }

# Starts openbox and waits until it manages the screen.
start_window_manager() {
  # A server that has only just come up can turn openbox's first connection
  # away on a loaded machine; openbox then ends at once and is started again.
  # The system's settings, not the user's, and without the minimise
  # animation: while a window comes back, its frame grows from a small box,
  # and a click meant for the window met the bare screen, which took the
  # focus from every window (1 run in 500).
  local attempt pid config=$artefacts/openbox-rc.xml
  sed 's|<animateIconify>yes</animateIconify>|<animateIconify>no</animateIconify>|' \
    /etc/xdg/openbox/rc.xml >"$config" || fail "openbox's settings (/etc/xdg/openbox/rc.xml) cannot be read"
  grep -q '<animateIconify>no</animateIconify>' "$config" || fail "openbox's settings keep the minimise animation"
  for attempt in 1 2 3; do
    openbox --sm-disable --config-file "$config" >>"$artefacts/openbox.log" 2>&1 &
    pid=$!
    session_pids+=("$pid")
    poll 20 wm_up_or_gone "$pid"
    wm_running && return 0
  done
  fail "openbox did not start (see $artefacts/openbox.log)"
}

wm_up_or_gone() { wm_running || ! kill -0 "$1" 2>/dev/null; }

wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# The id of the visible window whose name matches the regular expression $1.
visible_window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1; }

# Waits for a visible window named like $1 and prints its id.
wait_window() {
  local id=""
  local deadline=$((SECONDS + 20))
  while [ -z "$id" ]; do
    ((SECONDS < deadline)) || fail "no window named '$1' came up"
    sleep 0.1
    id=$(visible_window "$1")
  done
  echo "$id"
}

window_gone() { [ -z "$(visible_window "$1")" ]; }

# Starts the program in the folder $1 with a home folder of its own, $2,
# which must stay empty but for the story kept for the next start. Sets
# $program_pid.
start_program() {
  local folder=$1 home=$2
  shift 2
  mkdir -p "$home"
  (cd "$folder" && HOME=$home XDG_CONFIG_HOME=$home/.config XDG_CACHE_HOME=$home/.cache \
    XDG_DATA_HOME=$home/.local/share XDG_STATE_HOME=$home/.local/state exec "$program" "$@") &
  program_pid=$!
  session_pids+=("$program_pid")
}

# Fails unless the program left nothing in its home folder but the stories
# it keeps (its state folder, the journals and backups in it).
expect_home_empty() {
  local left state=$1/.local/state/talevorn
  left=$(find "$1" -mindepth 1 ! -path "$1/.local" ! -path "$1/.local/state" ! -path "$state" \
    ! -path "$state/journal-*" ! -path "$state/backups" ! -path "$state/backups/*" | head -n 20)
  [ -z "$left" ] || fail "the program left files in its home folder: $left"
}

# Waits at most $2 seconds for the process $1 to end and fails unless it
# ended with exit code 0.
expect_exit_zero() {
  local code=0
  poll "$2" process_gone "$1" || fail "the program did not end within $2 s"
  wait "$1" || code=$?
  [ "$code" -eq 0 ] || fail "the program ended with exit code $code"
}

process_gone() { ! kill -0 "$1" 2>/dev/null || [ "$(ps -o stat= -p "$1")" = Z ]; }

wait_gone() { poll 20 window_gone "$1" || fail "window '$1' is still shown"; }

# Clicks at x y of the window's client area.
click_at() {
  xdotool mousemove --window "$1" "$2" "$3" click 1
}

# Clicks into the field at x y of the window and types the text.
type_into() {
  click_at "$1" "$2" "$3"
  xdotool type --delay 20 "$4"
}

# A screenshot of the whole screen, kept with the test's artefacts. (Read
# through the root window with xwd, Xvfb leaves out windows mapped later.)
shoot() {
  shot=$((${shot:-0} + 1))
  import -window root "$artefacts/$(printf '%02d' "$shot")-$1.png"
}

# The frame the window manager put around the window: left right top
# bottom, in pixels; empty while there is none.
frame_extents() { xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ','; }

has_frame() { [ -n "$(frame_extents "$1")" ]; }

# The window's client area: x y width height on the screen.
client_geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
                            /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}'
}

# How many colours the rectangle x y w h of the window's client area holds.
colours_in() {
  local wx wy
  read -r wx wy _ _ < <(client_geometry "$1")
  import -window root "$artefacts/screen.png"
  convert "$artefacts/screen.png" -crop "${4}x${5}+$((wx + $2))+$((wy + $3))" +repage -format '%k' info:
}

# Whether the rectangle x y w h of the window holds one colour only.
bare() { [ "$(colours_in "$@")" -eq 1 ]; }
