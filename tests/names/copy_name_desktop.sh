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
test_name=copy-name
desktop_scripts="$(dirname -- "$0")/../e2e"
. "$desktop_scripts/desktop_test_run.sh"
need_desktop xclip timeout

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

clipboard_holds() { [ "$(clipboard)" = "$1" ]; }
# wait_clipboard TEXT: waits a few seconds for the clipboard to hold the text.
wait_clipboard() { wait_until 5 clipboard_holds "$1"; }

# The context menu is a window of its own, mapped beside the main window.
menu_open() { [ "$(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | wc -l)" -ge 2 ]; }

# choose_copy_name: the open menu's last item is "Copier le nom"; Up from no
# item goes to it.
choose_copy_name() {
  wait_until 5 menu_open || fail "the context menu did not open"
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
