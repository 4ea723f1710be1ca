# A private X display for driving the program as a person would: Xvfb on a
# free display number with the openbox window manager, so windows are
# decorated, placed and activated as on a desktop. Sourced by POSIX shell
# scripts; they call session_start, then use the helpers, and call
# session_stop when they end (also on failure).

session_dir=""
session_xvfb_pid=""
session_wm_pid=""

session_log() { printf '%s\n' "$*" >&2; }

# session_start WORKDIR [WIDTHxHEIGHT]: starts Xvfb and openbox, exports DISPLAY.
session_start() {
  session_start_display "$@" || return 1
  openbox --sm-disable >"$session_dir/openbox.log" 2>&1 &
  session_wm_pid=$!
  # The window manager is up once it announces itself on the root window.
  tries=0
  until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    tries=$((tries + 1))
    if [ "$tries" -gt 300 ]; then
      session_log "openbox did not start:"; cat "$session_dir/openbox.log" >&2
      return 1
    fi
    sleep 0.1
  done
}

# session_start_display WORKDIR [WIDTHxHEIGHT]: starts Xvfb alone, with no
# window manager (a bare display server), and exports DISPLAY.
session_start_display() {
  session_dir=$1
  screen=${2:-1280x1024}
  : > "$session_dir/display"
  # -displayfd lets the server pick a free display number, so several
  # sessions (or a desktop already running here) never collide.
  Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp -noreset \
    3>"$session_dir/display" >"$session_dir/xvfb.log" 2>&1 &
  session_xvfb_pid=$!
  tries=0
  while [ ! -s "$session_dir/display" ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 300 ] || ! kill -0 "$session_xvfb_pid" 2>/dev/null; then
      session_log "Xvfb did not start:"; cat "$session_dir/xvfb.log" >&2
      return 1
    fi
    sleep 0.1
  done
  DISPLAY=:$(tr -d '\n' < "$session_dir/display")
  export DISPLAY
}

session_stop() {
  for pid in $session_wm_pid $session_xvfb_pid; do
    kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  done
  session_wm_pid=""
  session_xvfb_pid=""
}

# wait_window REGEX [SECONDS]: prints the id of the first visible window whose
# title matches, waiting for it to appear (nothing when it does not).
wait_window() {
  _ww_deadline=$(( $(date +%s) + ${2:-60} ))
  while _ww_left=$(( _ww_deadline - $(date +%s) )); [ "$_ww_left" -gt 0 ]; do
    # xdotool gives up on an X error, as when a window goes away while it
    # looks at it (programs make short-lived windows as they start): look again.
    _ww_id=$(timeout "$_ww_left" xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -n 1)
    if [ -n "$_ww_id" ]; then
      echo "$_ww_id"
      return 0
    fi
    sleep 0.2
  done
}

# wait_no_window REGEX [SECONDS]: waits until no visible window has a
# matching title; fails when one is still there after the time.
wait_no_window() {
  deadline=$(( $(date +%s) + ${2:-30} ))
  while [ -n "$(xdotool search --onlyvisible --name "$1" 2>/dev/null)" ]; do
    [ "$(date +%s)" -ge "$deadline" ] && return 1
    sleep 0.2
  done
}

# client_origin WINDOW: prints "X Y", the screen position of the window's
# client area (the window manager's frame excluded).
client_origin() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF} END {print x, y}'
}

# client_size WINDOW: prints "WIDTH HEIGHT" of the client area.
client_size() {
  xwininfo -id "$1" | awk '/^ *Width:/ {w = $NF} /^ *Height:/ {h = $NF} END {print w, h}'
}

# active_window: prints the id of the active window (_NET_ACTIVE_WINDOW) in
# the decimal form xdotool uses; nothing when no window is active.
active_window() {
  _aw_id=$(xprop -root _NET_ACTIVE_WINDOW 2>/dev/null | sed -n 's/.*window id # \(0x[0-9a-fA-F]*\).*/\1/p')
  [ -n "$_aw_id" ] && [ "$((_aw_id))" -ne 0 ] && echo "$((_aw_id))"
}

# stacking_order: prints the ids of the managed windows from the bottom of
# the stack to its top (_NET_CLIENT_LIST_STACKING), one a line, in decimal.
stacking_order() {
  for _so_id in $(xprop -root _NET_CLIENT_LIST_STACKING 2>/dev/null | sed -n 's/.*window id # //p' | tr ',' ' '); do
    echo "$((_so_id))"
  done
}

# frame_extents WINDOW: prints "LEFT RIGHT TOP BOTTOM", the widths of the
# window manager's frame around the client area.
frame_extents() {
  xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ','
}

# wait_until SECONDS COMMAND [ARGUMENTS...]: runs the command every 0.1 s
# until it succeeds; fails when it still fails after the time.
wait_until() {
  _wu_deadline=$(( $(date +%s) + $1 ))
  shift
  until "$@"; do
    [ "$(date +%s)" -ge "$_wu_deadline" ] && return 1
    sleep 0.1
  done
}

# holds_for SECONDS COMMAND [ARGUMENTS...]: checks that the command keeps
# succeeding for the time (for a state that must not change later on).
holds_for() {
  _hf_deadline=$(( $(date +%s) + $1 ))
  shift
  while [ "$(date +%s)" -lt "$_hf_deadline" ]; do
    "$@" || return 1
    sleep 0.1
  done
}
