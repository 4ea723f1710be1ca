#!/bin/sh
# End-to-end test on a real X server: installs the program into a scratch
# prefix (or takes an installed launcher), starts it through its launcher as
# the desktop menu would, and drives it with real input events.
#
#   e2e_test.sh --source-dir SRC --build-dir BUILD [--cmake CMAKE]
#   e2e_test.sh --source-dir SRC --launcher /usr/bin/vexotool-launcher
#
# Checks: the launcher fills the user's word-list folder without replacing an
# edited list; the main window appears and no failure message does; the
# generate button changes the result panel; both lists are saved through their
# save dialogs under typed names, with the right bytes; Ctrl+X ends the program
# with exit code 0. Exit code 77 (skipped) when there is no Xvfb.
set -u

source_dir=""
build_dir=""
launcher=""
cmake=cmake
while [ $# -gt 0 ]; do
  case $1 in
    --source-dir) source_dir=$2; shift 2 ;;
    --build-dir) build_dir=$2; shift 2 ;;
    --launcher) launcher=$2; shift 2 ;;
    --cmake) cmake=$2; shift 2 ;;
    *) echo "unknown argument: $1" >&2; exit 2 ;;
  esac
done
if [ -z "$source_dir" ] || { [ -z "$build_dir" ] && [ -z "$launcher" ]; }; then
  echo "usage: $0 --source-dir SRC (--build-dir BUILD | --launcher PATH)" >&2
  exit 2
fi

test_name=e2e
. "$(dirname -- "$0")/desktop_test_run.sh"
. "$(dirname -- "$0")/main_panel.sh"
. "$(dirname -- "$0")/file_dialog.sh"
need_desktop import compare timeout

# Visible windows that belong to the program.
program_windows() {
  xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null
}

# Fails when the program shows anything besides its main window (a failure
# message above all) or shows something other than the main window.
expect_only_main_window() {
  windows=$(program_windows)
  if [ "$windows" != "$main_window" ]; then
    for w in $windows; do echo "  shown: $(xdotool getwindowname "$w")" >&2; done
    fail "$1: expected the main window alone"
  fi
}

# CR LF line breaks whatever the file used.
to_crlf() {
  sed 's/\r$//; s/$/\r/' "$1"
}

# Moves the mouse pointer off the program's windows, so that no hint pops up
# as a window of its own.
park_pointer() {
  xdotool mousemove 0 0
}

# save_list SHORTCUT CAPTION NAME: opens a save dialog by its shortcut, types
# NAME into its name box and presses Enter; the dialog must close.
save_list() {
  timeout 10 xdotool windowactivate --sync "$main_window" >/dev/null 2>&1
  xdotool key "$1"
  dialog=$(wait_window "^$2\$" 30)
  [ -n "$dialog" ] || fail "$1 did not open \"$2\""
  # The name box holds the mask "*.*" at first.
  type_into_name_box "$dialog" 208 "$3"
  xdotool key Return
  park_pointer
  wait_no_window "^$2\$" 30 || fail "\"$2\" stayed open after Enter (the save failed?)"
}

if [ -z "$launcher" ]; then
  step "install into a scratch prefix"
  "$cmake" --install "$build_dir" --prefix "$work/prefix" >"$work/install.log" 2>&1 \
    || { cat "$work/install.log" >&2; fail "cmake --install failed"; }
  launcher="$work/prefix/bin/vexotool-launcher"
fi
[ -x "$launcher" ] || fail "no launcher at $launcher"

# A user whose word-list folder already holds an edited second list, with
# Unix line breaks; a data directory with a blank in its name.
export HOME="$work/home"
export XDG_DATA_HOME="$work/user data"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_DATA_HOME/vexotool" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
lists="$XDG_DATA_HOME/vexotool"
printf 'Lantern\nHarbour\nBramble\nCinder\n' > "$lists/wordlist2.txt"
cp "$lists/wordlist2.txt" "$work/edited-wordlist2.txt"

step "start an X server with a window manager"
session_start "$work" || fail "no X session"

step "start the program through its launcher, from the home folder"
cd "$HOME" || fail "no home folder"
QT_QPA_PLATFORM=xcb "$launcher" >"$work/program.log" 2>&1 &
program_pid=$!

main_window=$(wait_window '^Vexo Tool V 2\.1' 60)
[ -n "$main_window" ] || fail "the main window did not appear"
echo "main window: $(xdotool getwindowname "$main_window")"
# The first activation loads the default lists; a failure would show now.
sleep 2
expect_only_main_window "after start-up"

for list in "$source_dir"/data/*.txt; do
  name=${list##*/}
  [ "$name" = wordlist2.txt ] && continue
  cmp -s "$list" "$lists/$name" || fail "the launcher did not copy $name into $lists"
done
cmp -s "$work/edited-wordlist2.txt" "$lists/wordlist2.txt" \
  || fail "the launcher replaced the user's edited wordlist2.txt"

step "generate a name"
find_panel "$main_window"
generate_until_changed "$work"; changed=$?
park_pointer
[ "$changed" -eq 0 ] || fail "the generate button did not change the result panel"
expect_only_main_window "after generating"

step "save list 1 through \"Save Wordlist\""
save_list ctrl+b 'Save Wordlist' saved-list-1.txt
[ -f "$lists/saved-list-1.txt" ] || fail "saved-list-1.txt was not written into $lists"
to_crlf "$source_dir/data/wordlist1.txt" > "$work/expected-1.txt"
cmp "$work/expected-1.txt" "$lists/saved-list-1.txt" \
  || fail "saved-list-1.txt differs from the default list 1 with CR LF line breaks"

step "save list 2 through \"Save Wordlist 2\""
save_list ctrl+d 'Save Wordlist 2' saved-list-2.txt
to_crlf "$work/edited-wordlist2.txt" > "$work/expected-2.txt"
cmp "$work/expected-2.txt" "$lists/saved-list-2.txt" \
  || fail "saved-list-2.txt differs from the user's list 2 with CR LF line breaks"
expect_only_main_window "after saving"

step "Ctrl+X ends the program"
timeout 10 xdotool windowactivate --sync "$main_window" >/dev/null 2>&1
xdotool key ctrl+x
# Wait up to 30 s for the process to end; an ended but not yet collected
# process shows the state Z.
ended() {
  [ ! -e "/proc/$1/stat" ] || [ "$(sed 's/.*) //' "/proc/$1/stat" | cut -d' ' -f1)" = Z ]
}
tries=0
until ended "$program_pid"; do
  tries=$((tries + 1))
  [ "$tries" -gt 150 ] && fail "the program still runs 30 s after Ctrl+X"
  sleep 0.2
done
wait "$program_pid"
status=$?
program_pid=""
[ "$status" -eq 0 ] || fail "the program ended with exit code $status"

echo "PASS"
