#!/bin/sh
# Which window is active and which lies in front, on a real desktop: the
# program from the build tree on a private X server with the openbox window
# manager, worked with real key presses and clicks (xdotool), the active
# window and the stacking order read from the X server (_NET_ACTIVE_WINDOW,
# _NET_CLIENT_LIST_STACKING).
#
#   window_activation_test.sh --program PATH --data-dir DIR
#
# Checks: hiding the active secondary window activates the next window of the
# program in front-to-back order and raises nothing over it (a saved
# tutorial, Alt+F4 on the save dialog, OK on an information window in front
# of another, the close box of a dialog shown over another dialog); a moved
# window comes back where it was left; the main window's first-activation
# load runs again when the focus comes back from a dialog, not when it comes
# back from another program, and never reloads list 1 while the focus passes
# between dialogs. Exit code 77 (skipped) when there is no Xvfb.
set -u

program=""
data_dir=""
while [ $# -gt 0 ]; do
  case $1 in
    --program) program=$2; shift 2 ;;
    --data-dir) data_dir=$2; shift 2 ;;
    *) echo "unknown argument: $1" >&2; exit 2 ;;
  esac
done
if [ -z "$program" ] || [ -z "$data_dir" ]; then
  echo "usage: $0 --program PATH --data-dir DIR" >&2
  exit 2
fi

test_name=activation
. "$(dirname -- "$0")/desktop_test_run.sh"
need_desktop xmessage import timeout
other_pid=""  # the other program of one step

stop_programs() {
  for pid in $program_pid $other_pid; do
    kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  done
  program_pid=""
  other_pid=""
  # The X server closes the windows of an ended program a moment later.
  if [ -n "${main_window:-}" ]; then
    wait_until 10 window_gone "$main_window"
    main_window=""
  fi
}

window_gone() { ! xwininfo -id "$1" >/dev/null 2>&1; }

# start_program FOLDER: starts the program in the folder (its default word
# lists are looked up there) and waits for the main window.
start_program() {
  cd "$1" || fail "no folder $1"
  QT_QPA_PLATFORM=xcb "$program" >"$work/program.log" 2>&1 &
  program_pid=$!
  main_window=$(wait_window '^Vexo Tool V 2\.1' 60)
  [ -n "$main_window" ] || fail "the main window did not appear"
}

# A window's title, "main" for the main window, "-" for none.
title_of() {
  if [ -z "${1:-}" ]; then
    echo -
  elif [ "$1" = "$main_window" ]; then
    echo main
  else
    xdotool getwindowname "$1" 2>/dev/null || echo "?"
  fi
}

# The titles of the program's windows on the screen, bottom to top, joined
# by " / ". A failure message shows as the application title, "vexotool".
program_stack() {
  stack=""
  for id in $(stacking_order); do
    [ "$(xdotool getwindowpid "$id" 2>/dev/null)" = "$program_pid" ] || continue
    xwininfo -id "$id" 2>/dev/null | grep -q 'IsViewable' || continue
    stack="${stack:+$stack / }$(title_of "$id")"
  done
  echo "$stack"
}

state_is() {
  [ "$(title_of "$(active_window)")" = "$1" ] && [ "$(program_stack)" = "$2" ]
}

# expect WHAT ACTIVE STACK: waits until the window titled ACTIVE is active and
# the program's windows are stacked as STACK, and checks that this lasts (the
# program must not raise or activate another window a moment later).
expect() {
  if ! wait_until 20 state_is "$2" "$3" || ! holds_for 2 state_is "$2" "$3"; then
    fail "$1: expected \"$2\" active over [$3]; seen \"$(title_of "$(active_window)")\" active over [$(program_stack)]"
  fi
}

# Moves the mouse pointer off the windows, so that no hint pops up.
park_pointer() { xdotool mousemove 0 0; }

# click_in WINDOW X Y: a click at X, Y of the window's client area.
click_in() {
  set -- "$1" "$2" "$3" $(client_origin "$1")
  xdotool mousemove "$(($4 + $2))" "$(($5 + $3))" click 1
}

# title_bar_point WINDOW DX: prints the screen point DX pixels from the
# title bar's left end, halfway up it; a negative DX counts from the right end.
title_bar_point() {
  set -- "$1" "$2" $(client_origin "$1") $(client_size "$1") $(frame_extents "$1")
  if [ "$2" -lt 0 ]; then
    echo "$(($3 + $5 + $2)) $(($4 - $9 / 2))"
  else
    echo "$(($3 + $2)) $(($4 - $9 / 2))"
  fi
}

# A click on the title bar brings the window to the front, as a person does.
click_title_bar() {
  xdotool mousemove $(title_bar_point "$1" 40) click 1
  park_pointer
}

# The close box sits at the right end of the title bar.
click_close_box() {
  xdotool mousemove $(title_bar_point "$1" -10) click 1
  park_pointer
}

# menu_command TITLE_X ITEM: opens the main window's menu whose title lies at
# TITLE_X in its menu bar and chooses its ITEM-th command with the keyboard.
menu_command() {
  click_in "$main_window" "$1" 8
  park_pointer
  wait_until 10 menu_is_open || fail "the menu at $1 did not open"
  xdotool key --repeat "$2" --delay 50 Down
  xdotool key Return
}
version_menu=118  # "Version": Version, Credits, ...

# A window of the program besides the main window is on the screen (here:
# the menu's popup).
menu_is_open() {
  xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | grep -qvx "$main_window"
}
is_active() { [ "$(active_window)" = "$1" ]; }
origin_is() { [ "$(client_origin "$1")" = "$2" ]; }

# type_file_name DIALOG NAME: types NAME over what the dialog's name box
# holds (left 216, top 208 in the dialog) and presses Enter.
type_file_name() {
  click_in "$1" 304 218
  park_pointer
  # Ctrl+A is a menu command of the program: select with the cursor keys.
  xdotool key End shift+Home
  xdotool type --delay 40 "$2"
  xdotool key Return
}

window_named() {
  id=$(wait_window "$1" 30)
  [ -n "$id" ] || fail "no window \"$1\" appeared"
  echo "$id"
}

step "start an X server with a window manager"
session_start "$work" || fail "no X session"

step "program started in a folder holding every default list"
mkdir -p "$work/all lists"
cp "$data_dir"/*.txt "$work/all lists/" || fail "no word lists in $data_dir"
start_program "$work/all lists"
expect "start-up" main "main"

step "a saved tutorial hands the focus back to the library"
set -- $(client_origin "$main_window") $(client_size "$main_window")
# The tutorial button: 592, 12, 97 x 33 in the client panel, which fills the
# window below the menu bar and is 360 high.
xdotool mousemove "$(($1 + 640))" "$(($2 + $4 - 360 + 28))" click 1
park_pointer
library=$(window_named '^Vexo Tutorials$')
expect "library shown" "Vexo Tutorials" "main / Vexo Tutorials"
click_in "$library" 76 56        # the first title of page 1
click_in "$library" 464 432      # "Save To file"
park_pointer
dialog=$(window_named '^Save Tutorial $')
expect "save dialog shown" "Save Tutorial " "main / Vexo Tutorials / Save Tutorial "
type_file_name "$dialog" tutorial.txt
expect "tutorial saved" "Vexo Tutorials" "main / Vexo Tutorials"
[ -s "$work/all lists/tutorial.txt" ] || fail "tutorial.txt was not written"

step "Alt+F4 on the save dialog hands the focus back to the library"
click_in "$library" 464 432
park_pointer
window_named '^Save Tutorial $' >/dev/null
expect "save dialog shown again" "Save Tutorial " "main / Vexo Tutorials / Save Tutorial "
xdotool key alt+F4
expect "save dialog closed" "Vexo Tutorials" "main / Vexo Tutorials"
xdotool key alt+F4
expect "library closed" main "main"

step "a window moved off the main window, then reopened, comes back there"
menu_command "$version_menu" 1
version=$(window_named '^Version$')
expect "Version shown" Version "main / Version"
# Dragged by its title bar to below the main window.
set -- $(client_origin "$version")
moved_x=$(($1 + 40))
moved_y=$(($(client_origin "$main_window" | cut -d' ' -f2) + $(client_size "$main_window" | cut -d' ' -f2) + 60))
set -- $(title_bar_point "$version" 40) $((moved_x - $1)) $((moved_y - $2))
drag_x=$(($1 + $3))
drag_y=$(($2 + $4))
# On a busy machine the window manager may take the press late and miss the
# first motions: the button stays down, and the pointer wiggles at the target
# until the window has followed it there.
follows_pointer() {
  xdotool mousemove "$((drag_x + 1))" "$drag_y" mousemove "$drag_x" "$drag_y"
  origin_is "$version" "$moved_x $moved_y"
}
xdotool mousemove "$1" "$2" mousedown 1
xdotool mousemove "$(($1 + $3 / 2))" "$(($2 + $4 / 2))"
wait_until 10 follows_pointer
xdotool mouseup 1
park_pointer
wait_until 10 origin_is "$version" "$moved_x $moved_y" \
  || fail "Version did not move to $moved_x $moved_y (at $(client_origin "$version"))"
xdotool key Return                # OK, which holds the focus
expect "Version closed" main "main"
menu_command "$version_menu" 1
version=$(window_named '^Version$')
expect "Version shown again" Version "main / Version"
[ "$(client_origin "$version")" = "$moved_x $moved_y" ] \
  || fail "Version came back at $(client_origin "$version"), not where it was left ($moved_x $moved_y)"

step "OK on an information window in front of another activates that one"
menu_command "$version_menu" 2
credits=$(window_named '^Credits$')
expect "Credits shown" Credits "Version / main / Credits"
click_title_bar "$version"
click_title_bar "$credits"
expect "both in front of the main window" Credits "main / Version / Credits"
xdotool key Return                # OK, which holds the focus
expect "Credits closed" Version "main / Version"
xdotool key Return                # the keyboard focus is on Version's OK
expect "Version closed" main "main"
stop_programs

step "program started in a folder without wordlist2.txt"
mkdir -p "$work/no list 2" "$work/saved"
cp "$data_dir"/*.txt "$work/no list 2/"
rm -f "$work/no list 2/wordlist2.txt"
start_program "$work/no list 2"
# The first activation loads list 1, then fails on list 2.
expect "start-up" vexotool "main / vexotool"
xdotool key Return
expect "failure message closed" main "main"

step "coming back from another program is no activation"
xmessage -name other -geometry +700+600 "another program" >/dev/null 2>&1 &
other_pid=$!
other=$(window_named '^other$')
click_title_bar "$other"
wait_until 20 is_active "$other" || fail "the other program did not become active"
click_title_bar "$main_window"
expect "back from the other program" main "main"
kill "$other_pid" && wait "$other_pid" 2>/dev/null
other_pid=""

step "typing into list 1, then a dialog over a dialog"
# List 1's pane: 16, 96, 161 x 209 in the client panel.
set -- $(client_origin "$main_window") $(client_size "$main_window")
xdotool mousemove "$(($1 + 96))" "$(($2 + $4 - 360 + 200))" click 1
park_pointer
xdotool key ctrl+End Return
xdotool type --delay 40 Moonlit
xdotool key ctrl+a
open1=$(window_named '^Ouvrir une liste de mots$')
expect "open dialog 1 shown" "Ouvrir une liste de mots" "main / Ouvrir une liste de mots"
xdotool key ctrl+c
open2=$(window_named '^Open Wordlist 2$')
expect "open dialog 2 shown" "Open Wordlist 2" "main / Ouvrir une liste de mots / Open Wordlist 2"
click_close_box "$open2"
expect "open dialog 2 closed" "Ouvrir une liste de mots" "main / Ouvrir une liste de mots"

step "list 1 still holds what was typed"
xdotool key ctrl+b
save1=$(window_named '^Save Wordlist$')
expect "save dialog shown" "Save Wordlist" "main / Ouvrir une liste de mots / Save Wordlist"
type_file_name "$save1" typed-list-1.txt
expect "list 1 saved" "Ouvrir une liste de mots" "main / Ouvrir une liste de mots"
[ "$(tail -n 1 "$work/no list 2/typed-list-1.txt" | tr -d '\r')" = Moonlit ] \
  || fail "list 1 lost what was typed into it (saved: $(tail -n 2 "$work/no list 2/typed-list-1.txt"))"

step "closing the last dialog activates the main window, which loads again"
xdotool key alt+F4
expect "open dialog 1 closed" vexotool "main / vexotool"
xdotool key Return
expect "failure message closed again" main "main"

echo "PASS"
