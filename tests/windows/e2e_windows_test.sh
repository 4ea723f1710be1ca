#!/bin/sh
# The Windows release as a person meets it: the portable folder unpacked from
# the zip, its program run under Wine on a private X display with a window
# manager. The main window shows at its designed size, a name is generated, a
# tutorial is opened and exported, a list is saved through the file browser to
# a path with a drive letter and its bytes are checked, a list of the user's is
# read from such a path and saved again unchanged, and the names printed and
# invented for a seed are those of the Linux build.
#   e2e_windows_test.sh --zip ZIP --source-dir SRC --linux-program PROGRAM
# Wine is not Windows: it has neither "Arial" nor "MS Sans Serif", so the test's
# Wine folder maps both to Liberation Sans (metric-compatible with Arial), as
# a Windows system provides them; its drives are c: (the Wine folder) and z:
# (the Linux root).
set -u
zip=""
source_dir=""
linux_program=""
while [ $# -gt 0 ]; do
  case $1 in
    --zip) zip=$2; shift 2 ;;
    --source-dir) source_dir=$2; shift 2 ;;
    --linux-program) linux_program=$2; shift 2 ;;
    *) echo "unknown argument: $1" >&2; exit 2 ;;
  esac
done
[ -n "$zip" ] && [ -n "$source_dir" ] && [ -n "$linux_program" ] || {
  echo "usage: $0 --zip ZIP --source-dir SRC --linux-program PROGRAM" >&2; exit 2; }

test_name=e2e-windows
desktop_scripts="$source_dir/tests/e2e"
. "$desktop_scripts/desktop_test_run.sh"
. "$desktop_scripts/main_panel.sh"
. "$desktop_scripts/file_dialog.sh"
. "$source_dir/scripts/lib/wine_session.sh"
need_desktop import compare timeout unzip
[ -f "$zip" ] || fail "no release zip at $zip (scripts/build-windows.sh makes it)"
[ -x "$linux_program" ] || fail "no Linux program at $linux_program to compare the names with"

stop_programs() {
  if [ -n "$program_pid" ] && kill -0 "$program_pid" 2>/dev/null; then
    kill "$program_pid" 2>/dev/null
    wait "$program_pid" 2>/dev/null
  fi
  wine_stop
}

step "unpack the zip"
unzip -q "$zip" -d "$work/unpacked" || fail "the zip does not unpack"
folder=$(find "$work/unpacked" -mindepth 1 -maxdepth 1 -type d | head -n 1)
[ -f "$folder/vexotool.exe" ] || fail "no vexotool.exe at the top of the zip's folder"
for list in "$source_dir"/data/*.txt; do
  cmp -s "$list" "$folder/${list##*/}" || fail "the zip lacks the default list ${list##*/} beside the program"
done

step "an X server with a window manager, and a Wine folder on it"
session_start "$work" || fail "no X session"
wine_start "$work/wineprefix" || fail "Wine did not start"
drive_c="$WINEPREFIX/drive_c"
mkdir -p "$drive_c/vexo-e2e"

step "the same names as the Linux build for the same lists and seed"
(cd "$source_dir/data" && "$linux_program" --names 5 --seed 1 --lists .) > "$work/names-linux.txt" \
  || fail "the Linux program did not print names"
(cd "$folder" && wine_program ./vexotool.exe --names 5 --seed 1 --lists "$(wine_path "$source_dir/data")") \
  > "$work/names-windows.txt" 2>"$work/names-windows.log" || { cat "$work/names-windows.log" >&2
  fail "vexotool.exe --names did not succeed"; }
cmp "$work/names-linux.txt" "$work/names-windows.txt" || {
  diff "$work/names-linux.txt" "$work/names-windows.txt" >&2; fail "the Windows program printed other names"; }
cat "$work/names-windows.txt"

step "the same invented names as the Linux build for the same lists and seed"
(cd "$source_dir/data" && "$linux_program" --invent 5 --mode hero --seed 1 --lists .) > "$work/invented-linux.txt" \
  || fail "the Linux program did not invent names"
(cd "$folder" && wine_program ./vexotool.exe --invent 5 --mode hero --seed 1 --lists "$(wine_path "$source_dir/data")") \
  > "$work/invented-windows.txt" 2>"$work/invented-windows.log" || { cat "$work/invented-windows.log" >&2
  fail "vexotool.exe --invent did not succeed"; }
cmp "$work/invented-linux.txt" "$work/invented-windows.txt" || {
  diff "$work/invented-linux.txt" "$work/invented-windows.txt" >&2; fail "the Windows program invented other names"; }
cat "$work/invented-windows.txt"

step "start the program in its own folder, as Explorer does"
cd "$folder" || fail "no folder"
wine_program ./vexotool.exe >"$work/program.log" 2>&1 &
program_pid=$!
main_window=$(wait_window '^Vexo Tool V 2\.1' 120)
[ -n "$main_window" ] || {
  kill -0 "$program_pid" 2>/dev/null && state="still runs" || state="has ended"
  titles=$(for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
    printf ' "%s"' "$(xdotool getwindowname "$id" 2>/dev/null)"; done)
  fail "the main window did not appear in 120 s (the program $state; windows shown:${titles:- none})"; }
set -- $(client_size "$main_window")
[ "$1" -eq 703 ] || fail "the main window is $1 pixels wide, designed 703"
[ "$2" -ge 360 ] && [ "$2" -le 400 ] || fail "the main window is $2 pixels high, designed 360 below the menu bar"
wait_until 30 sh -c "[ \"\$(xdotool getactivewindow 2>/dev/null)\" = $main_window ]" \
  || timeout 10 xdotool windowactivate --sync "$main_window" >/dev/null 2>&1
sleep 2
import -window root "$work/main-window.png"

find_panel "$main_window"

step "generate a name"
generate_until_changed "$work" || fail "the generate button did not change the result panel"

# type_into_dialog TITLE PATH [TOP]: the dialog's name box (at TOP, 208 but in
# the open dialog) takes PATH, then Enter.
type_into_dialog() {
  dialog=$(wait_window "^$1\$" 60)
  [ -n "$dialog" ] || fail "\"$1\" did not open"
  type_into_name_box "$dialog" "${3:-208}" "$2"
  sleep 0.3
  import -window root "$work/dialog-$(echo "$1" | tr -c 'A-Za-z0-9\n' _).png"
  xdotool key Return
  wait_no_window "^$1\$" 60 || fail "\"$1\" stayed open after Enter (the save failed?)"
}

step "save list 1 through the file browser, to a path with a drive letter"
timeout 10 xdotool windowactivate --sync "$main_window" >/dev/null 2>&1
xdotool key ctrl+b
type_into_dialog 'Save Wordlist' 'c:\vexo-e2e\list-1.txt'
[ -f "$drive_c/vexo-e2e/list-1.txt" ] || fail "c:\\vexo-e2e\\list-1.txt was not written"
cmp "$folder/wordlist1.txt" "$drive_c/vexo-e2e/list-1.txt" \
  || fail "the saved list 1 differs from the default list 1 (CR LF, same encoding)"

step "read a list back from a path with a drive letter, and save it again"
printf 'Amber Gate\r\nSalt Road\r\nWillow Ford\r\n' > "$drive_c/vexo-e2e/own-list.txt"
timeout 10 xdotool windowactivate --sync "$main_window" >/dev/null 2>&1
xdotool key ctrl+a
type_into_dialog 'Ouvrir une liste de mots' 'c:\vexo-e2e\own-list.txt' 224
timeout 10 xdotool windowactivate --sync "$main_window" >/dev/null 2>&1
xdotool key ctrl+b
type_into_dialog 'Save Wordlist' 'c:\vexo-e2e\read-back.txt'
cmp "$drive_c/vexo-e2e/own-list.txt" "$drive_c/vexo-e2e/read-back.txt" \
  || fail "the list read from c:\\vexo-e2e\\own-list.txt came back otherwise when saved again"

step "open a tutorial and export it"
xdotool mousemove "$((panel_x + 640))" "$((panel_y + 28))" click 1
tutorials=$(wait_window '^Vexo Tutorials$' 60)
[ -n "$tutorials" ] || fail "the tutorial library did not open"
set -- $(client_origin "$tutorials")
xdotool mousemove "$(($1 + 40))" "$(($2 + 54))" click 1
sleep 1
xdotool mousemove "$(($1 + 464))" "$(($2 + 432))" click 1
type_into_dialog 'Save Tutorial ' 'c:\vexo-e2e\tutorial.txt'
exported="$drive_c/vexo-e2e/tutorial.txt"
[ -f "$exported" ] || fail "c:\\vexo-e2e\\tutorial.txt was not written"
first=$(sed -n 2p "$source_dir/tutorials/catalogue/index.tsv" | cut -f3)
cmp "$source_dir/tutorials/catalogue/$first" "$exported" \
  || fail "the exported tutorial differs from the first tutorial's text (UTF-8, CR LF)"
import -window root "$work/tutorial.png"

step "Ctrl+X ends the program"
timeout 10 xdotool windowactivate --sync "$main_window" >/dev/null 2>&1
xdotool key ctrl+x
wait_until 60 sh -c "! kill -0 $program_pid 2>/dev/null" || fail "the program still runs 60 s after Ctrl+X"
program_pid=""
if [ -n "${VEXO_SCREENSHOTS:-}" ]; then
  cp "$work"/*.png "$VEXO_SCREENSHOTS"/
fi
echo "PASS"
