#!/bin/sh
# "Copier le nom" on a real desktop: the program on Xvfb with openbox, a name
# generated with a real click, the result pane's context menu opened by a
# right click and by the keyboard (Shift+F10, the Menu key), the item chosen
# with the keys, and the X clipboard read back with xclip. Exit code 77
# (skipped) when there is no Xvfb.
#
#   copy_name_desktop.sh PROGRAM
set -u
program=$1
if ! command -v Xvfb >/dev/null 2>&1; then
  echo "SKIPPED: Xvfb is not installed (Debian package xvfb)."
  exit 77
fi
for tool in xdotool openbox xprop xwininfo xclip timeout; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "FAIL: $tool is missing (packages: xdotool openbox x11-utils xclip)" >&2
    exit 1
  fi
done
. "$(dirname -- "$0")/../e2e/desktop_session.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/vexotool-copy-name.XXXXXX")
program_pid=""
failed=0
cleanup() {
  if [ -n "$program_pid" ] && kill -0 "$program_pid" 2>/dev/null; then
    kill "$program_pid" 2>/dev/null
    wait "$program_pid" 2>/dev/null
  fi
  session_stop
  if [ "$failed" -eq 0 ]; then rm -rf -- "$work"; else echo "Screenshots and logs kept in $work" >&2; fi
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP
fail() {
  failed=1
  echo "FAIL: $*" >&2
  [ -n "${DISPLAY:-}" ] && import -window root "$work/failure.png" 2>/dev/null
  [ -s "$work/program.log" ] && { echo "--- program output" >&2; cat "$work/program.log" >&2; }
  exit 1
}

# One entry in each list: a click shows "Crimson Crown" or leaves the panes as
# they were (a draw of 0).
mkdir -p "$work/lists" "$work/home"
printf 'Crimson\r\n' > "$work/lists/wordlist1.txt"
printf 'Crown\r\n' > "$work/lists/wordlist2.txt"
export HOME="$work/home" XDG_DATA_HOME="$work/home/data"

session_start "$work" || fail "no X session"
cd "$work/lists" || fail "no list folder"
QT_QPA_PLATFORM=xcb "$program" >"$work/program.log" 2>&1 &
program_pid=$!
main=$(wait_window '^Vexo Tool V 2\.1' 60)
[ -n "$main" ] || fail "the main window did not appear"

set -- $(client_origin "$main") $(client_size "$main")
panel_x=$1
panel_y=$(($2 + $4 - 360))  # the client panel (360 high) lies under the menu bar
memo1_x=$((panel_x + 200 + 100))
memo1_y=$((panel_y + 192 + 12))

clipboard() { timeout 5 xclip -o -selection clipboard 2>/dev/null; }

# wait_clipboard TEXT: polls the clipboard for a few seconds.
wait_clipboard() {
  tries=0
  while [ "$(clipboard)" != "$1" ]; do
    tries=$((tries + 1))
    [ "$tries" -gt 50 ] && return 1
    sleep 0.1
  done
}

# wait_menu: waits until the context menu, a window of its own, is mapped
# beside the main window.
wait_menu() {
  tries=0
  while [ "$(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | wc -l)" -lt 2 ]; do
    tries=$((tries + 1))
    [ "$tries" -gt 50 ] && return 1
    sleep 0.1
  done
}

# choose_copy_name: the open menu's last item is "Copier le nom"; Up from no
# item goes to it.
choose_copy_name() {
  wait_menu || fail "the context menu did not open"
  xdotool key Up Return
}

# Generate until the panes show the name: a person would click again.
shown=0
for attempt in $(seq 1 30); do
  xdotool mousemove "$((panel_x + 352))" "$((panel_y + 248))" click 1
  sleep 0.2
  printf 'before' | xclip -selection clipboard
  wait_clipboard before || fail "could not set the clipboard"
  xdotool mousemove "$memo1_x" "$memo1_y" click 3
  choose_copy_name
  if wait_clipboard 'Crimson Crown'; then shown=1; break; fi
  # Both panes still empty: "Copier le nom" copies nothing.
  [ "$(clipboard)" = before ] || fail "the clipboard holds \"$(clipboard)\" after \"Copier le nom\""
done
[ "$shown" -eq 1 ] || fail "the generate button never showed the name"
echo "right click: the clipboard holds \"Crimson Crown\""

# The same from the keyboard, with the focus in the result pane.
for key in Menu shift+F10; do
  printf 'before' | xclip -selection clipboard
  wait_clipboard before || fail "could not set the clipboard"
  xdotool mousemove "$memo1_x" "$memo1_y" click 1
  sleep 0.2
  xdotool key "$key"
  choose_copy_name
  wait_clipboard 'Crimson Crown' || fail "$key then \"Copier le nom\" left \"$(clipboard)\" on the clipboard"
  echo "$key: the clipboard holds \"Crimson Crown\""
done

xdotool key --clearmodifiers ctrl+x
wait "$program_pid"
status=$?
program_pid=""
[ "$status" -eq 0 ] || fail "the program ended with $status"
echo "PASS"
