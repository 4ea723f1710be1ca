#!/bin/sh
# The Windows installer under Wine, silently (/S), as a user without
# administrator rights: the program's files, the Start-menu entry, the
# registered uninstaller and the user's own copy of the word lists come; a list
# the user edited survives a second install; the uninstaller takes the
# program, its entry and its registration away and leaves the user's lists.
#   installer_test.sh --installer SETUP.EXE --source-dir SRC
set -u
installer=""
source_dir=""
while [ $# -gt 0 ]; do
  case $1 in
    --installer) installer=$2; shift 2 ;;
    --source-dir) source_dir=$2; shift 2 ;;
    *) echo "unknown argument: $1" >&2; exit 2 ;;
  esac
done
[ -n "$installer" ] && [ -n "$source_dir" ] || { echo "usage: $0 --installer SETUP.EXE --source-dir SRC" >&2; exit 2; }

test_name=installer-windows
desktop_scripts="$source_dir/tests/e2e"
. "$desktop_scripts/desktop_test_run.sh"
. "$source_dir/scripts/lib/wine_session.sh"
[ -f "$installer" ] || fail "no installer at $installer (scripts/build-windows.sh makes it)"
stop_programs() { wine_stop; }

uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\VexoTool'
registered() { wine_program reg query "$uninstall_key" >/dev/null 2>&1; }

step "install silently"
wine_start "$work/wineprefix" || fail "Wine did not start"
users="$WINEPREFIX/drive_c/users"
wine_program "$installer" /S || fail "the installer failed"
program_dir=$(find "$users" -path '*/AppData/Local/Programs/Vexo Tool' -type d | head -n 1)
[ -n "$program_dir" ] || fail "nothing was installed under the user's AppData\\Local\\Programs"
for file in vexotool.exe uninstall.exe Qt6Core.dll Qt6Widgets.dll platforms/qwindows.dll readme.txt wordlist1.txt; do
  [ -f "$program_dir/$file" ] || fail "the installed folder lacks $file"
done
user_dir=${program_dir%/AppData/Local/Programs/Vexo Tool}
entry="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Vexo Tool.lnk"
[ -f "$entry" ] || fail "no Start-menu entry"
lists="$user_dir/AppData/Roaming/vexotool"
for list in "$source_dir"/data/*.txt; do
  cmp -s "$list" "$lists/${list##*/}" || fail "the user's folder lacks the default list ${list##*/}"
done
[ ! -e "$lists/readme.txt" ] || fail "the read-me went into the user's folder of lists"
registered || fail "the uninstaller is not registered"
wine_program reg query "$uninstall_key" /v UninstallString | grep -q 'uninstall.exe' \
  || fail "the registration does not name the uninstaller"

step "a second install keeps the user's edited list"
printf 'Lantern\r\nHarbour\r\n' > "$lists/wordlist2.txt"
cp "$lists/wordlist2.txt" "$work/edited.txt"
wine_program "$installer" /S || fail "the second install failed"
cmp -s "$work/edited.txt" "$lists/wordlist2.txt" || fail "the second install replaced the user's wordlist2.txt"

step "uninstall silently"
wine_program "$program_dir/uninstall.exe" /S || fail "the uninstaller failed"
# The uninstaller runs on from a copy of itself, so wait for the files to go.
wait_until 120 sh -c "[ ! -e \"$program_dir\" ]" || fail "the program's folder is still there: $(ls "$program_dir")"
[ ! -e "$entry" ] || fail "the Start-menu entry is still there"
wait_until 30 sh -c '! "$0" reg query "$1" >/dev/null 2>&1' "$wine64_loader" "$uninstall_key" \
  || fail "the uninstaller is still registered"
cmp -s "$work/edited.txt" "$lists/wordlist2.txt" || fail "uninstalling took the user's lists"
echo "PASS"
