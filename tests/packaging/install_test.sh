#!/bin/sh
# Installs the program into a scratch prefix and checks what the desktop needs
# of it: the files in their places, a desktop entry and AppStream metadata that
# validate and agree with each other, icons of the sizes their folders claim,
# and the launcher's handling of the user's word-list folder (run with a
# stand-in for the program, so no display is needed).
#
#   install_test.sh --source-dir SRC --build-dir BUILD [--cmake CMAKE]
set -u

source_dir=""
build_dir=""
cmake=cmake
while [ $# -gt 0 ]; do
  case $1 in
    --source-dir) source_dir=$2; shift 2 ;;
    --build-dir) build_dir=$2; shift 2 ;;
    --cmake) cmake=$2; shift 2 ;;
    *) echo "unknown argument: $1" >&2; exit 2 ;;
  esac
done
[ -n "$source_dir" ] && [ -n "$build_dir" ] || { echo "usage: $0 --source-dir SRC --build-dir BUILD" >&2; exit 2; }

app_id=org.example.VexoTool
work=$(mktemp -d "${TMPDIR:-/tmp}/vexotool-install.XXXXXX")
trap 'rm -rf -- "$work"' EXIT
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# A blank and a dollar sign in the prefix test the Exec key's quoting.
prefix="$work/pre fix\$"
"$cmake" --install "$build_dir" --prefix "$prefix" >"$work/install.log" 2>&1 \
  || { cat "$work/install.log" >&2; echo "FAIL: cmake --install failed" >&2; exit 1; }

echo "== files in their places"
for program in vexotool vexotool-launcher; do
  [ -x "$prefix/bin/$program" ] || fail "bin/$program is missing or not executable"
done
for list in "$source_dir"/data/*.txt; do
  cmp -s "$list" "$prefix/share/vexotool/wordlists/${list##*/}" \
    || fail "share/vexotool/wordlists/${list##*/} is missing or differs from data/"
done
entry="$prefix/share/applications/$app_id.desktop"
metainfo="$prefix/share/metainfo/$app_id.metainfo.xml"
[ -f "$entry" ] || fail "no desktop entry $app_id.desktop"
[ -f "$metainfo" ] || fail "no AppStream metadata $app_id.metainfo.xml"

echo "== icons"
png_size() {
  # Width and height from the PNG header (big-endian, bytes 16 to 23).
  od -An -tu1 -j16 -N8 "$1" | awk '{print $1*16777216 + $2*65536 + $3*256 + $4 "x" $5*16777216 + $6*65536 + $7*256 + $8}'
}
for size in 16 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
  if [ ! -f "$icon" ]; then
    fail "no ${size}x${size} icon"
  elif [ "$(png_size "$icon")" != "${size}x${size}" ]; then
    fail "the ${size}x${size} icon is $(png_size "$icon")"
  fi
done
[ -f "$prefix/share/icons/hicolor/scalable/apps/$app_id.svg" ] || fail "no scalable icon"

echo "== desktop entry"
key() { sed -n "s/^$1=//p" "$entry" | head -n 1; }
# Undo the string escapes, then the Exec quoting, of a single quoted argument.
exec_value=$(key Exec)
case $exec_value in
  \"*\") launcher=$(printf '%s' "$exec_value" | sed 's/^"//; s/"$//; s/\\\\/\\/g; s/\\\([\\"`$]\)/\1/g; s/%%/%/g') ;;
  *) launcher=$exec_value ;;
esac
[ "$launcher" = "$prefix/bin/vexotool-launcher" ] \
  || fail "Exec names \"$launcher\", not the installed launcher \"$prefix/bin/vexotool-launcher\""
[ "$(key Icon)" = "$app_id" ] || fail "Icon is \"$(key Icon)\", not $app_id"
[ "$(key Type)" = Application ] || fail "Type is not Application"
if command -v desktop-file-validate >/dev/null 2>&1; then
  desktop-file-validate "$entry" || fail "desktop-file-validate rejects the entry"
else
  echo "note: desktop-file-validate not installed (package desktop-file-utils); entry not validated"
fi

echo "== AppStream metadata"
grep -q "<id>$app_id</id>" "$metainfo" || fail "the metadata's id is not $app_id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" \
  || fail "the metadata does not launch $app_id.desktop"
if command -v appstreamcli >/dev/null 2>&1; then
  appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects the metadata"
else
  echo "note: appstreamcli not installed (package appstream); metadata not validated"
fi

echo "== launcher"
# The installed tree, moved elsewhere, with a stand-in that records where and
# how it was started instead of opening windows.
moved="$work/moved prefix"
cp -R "$prefix" "$moved"
cat > "$moved/bin/vexotool" <<'EOF'
#!/bin/sh
pwd > "$STARTED_IN"
printf '%s\n' "$@" > "$STARTED_WITH"
EOF
chmod +x "$moved/bin/vexotool"
export STARTED_IN="$work/started-in" STARTED_WITH="$work/started-with"

# run_launcher HOME XDG_DATA_HOME(or -unset-): starts the moved launcher from
# the root folder, as a desktop menu might, with two arguments.
run_launcher() {
  rm -f "$STARTED_IN" "$STARTED_WITH"
  if [ "$2" = -unset- ]; then
    (cd / && env -u XDG_DATA_HOME HOME="$1" "$moved/bin/vexotool-launcher" one "two words") 2>"$work/launcher.err"
  else
    (cd / && env HOME="$1" XDG_DATA_HOME="$2" "$moved/bin/vexotool-launcher" one "two words") 2>"$work/launcher.err"
  fi
}

# expect_started FOLDER CASE: the program ran in FOLDER with the arguments
# passed through, and FOLDER holds every default list.
expect_started() {
  if [ ! -f "$STARTED_IN" ]; then
    fail "$2: the program was not started"; cat "$work/launcher.err" >&2
    return
  fi
  [ "$(cat "$STARTED_IN")" = "$1" ] || fail "$2: started in $(cat "$STARTED_IN"), not $1"
  [ "$(cat "$STARTED_WITH")" = "$(printf 'one\ntwo words')" ] || fail "$2: arguments not passed on"
  for list in "$source_dir"/data/*.txt; do
    [ -f "$1/${list##*/}" ] || fail "$2: ${list##*/} was not copied into $1"
  done
}

mkdir -p "$work/ann" "$work/bea" "$work/cid"
run_launcher "$work/ann" -unset-
expect_started "$work/ann/.local/share/vexotool" "no XDG_DATA_HOME"
for list in "$source_dir"/data/*.txt; do
  cmp -s "$list" "$work/ann/.local/share/vexotool/${list##*/}" || fail "copy of ${list##*/} differs"
done

run_launcher "$work/bea" "$work/bea/own data"
expect_started "$work/bea/own data/vexotool" "absolute XDG_DATA_HOME"

run_launcher "$work/cid" "relative/data"
expect_started "$work/cid/.local/share/vexotool" "relative XDG_DATA_HOME (to be ignored)"

# A returning user: an edited list, a deleted one and a file of their own.
folder="$work/ann/.local/share/vexotool"
printf 'Mine\r\n' > "$folder/wordlist1.txt"
rm "$folder/itemlist2.txt"
printf 'notes\n' > "$folder/notes.txt"
run_launcher "$work/ann" -unset-
expect_started "$folder" "second start"
[ "$(cat "$folder/wordlist1.txt")" = "$(printf 'Mine\r')" ] || fail "the edited wordlist1.txt was replaced"
cmp -s "$source_dir/data/itemlist2.txt" "$folder/itemlist2.txt" || fail "the deleted itemlist2.txt was not restored"
[ "$(cat "$folder/notes.txt")" = notes ] || fail "the user's own file was touched"
ls "$folder" | grep -q '\.part\.' && fail "temporary copies were left behind"

# A data folder that cannot be made (its parent is a file): the program
# still starts, where the launcher was started, and the launcher says why.
printf 'x' > "$work/plain-file"
run_launcher "$work/cid" "$work/plain-file"
if [ ! -f "$STARTED_IN" ]; then
  fail "the program did not start without a usable data folder"
else
  [ "$(cat "$STARTED_IN")" = / ] || fail "without a data folder the program started in $(cat "$STARTED_IN")"
  grep -q "cannot use" "$work/launcher.err" || fail "the launcher did not report the unusable folder"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo PASS
