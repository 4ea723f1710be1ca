#!/bin/sh
# The file browser's benchmarks for the Windows build, on the Windows we have
# here: the cross-built bench_browser and bench_browser_showing under Wine.
#
#   bench/run-windows.sh [entries]       (default 100000)
#
# As root: builds the Windows release with its benchmarks
# (VEXO_WINDOWS_BENCH=ON scripts/build-windows.sh), then runs
#   file browser     the file list's read of folders of 1,000 to 100,000
#                    entries beside FindFirstFileEx's read of their names
#                    (Wine's offscreen platform)
#   dialog showing   the open dialog's first showing in a folder of that many
#                    entries, from Ctrl+A to the window shown, beside cmd's
#                    dir of the folder, on a private X display with openbox
# Wine is not Windows: it answers FindFirstFileEx from the Linux folder and
# its own file attributes, and its cmd is not Windows' own, so these figures
# compare the program with the system as Wine gives it.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
entries=${1:-100000}
"$top/scripts/ensure-packages.sh" wine
VEXO_WINDOWS_BENCH=ON "$top/scripts/build-windows.sh" >/dev/null
qt_prefix=$("$top/scripts/windows/toolchain-cache.sh")
bin="$top/build-windows/bench"

. "$top/scripts/lib/desktop_session.sh"
. "$top/scripts/lib/wine_session.sh"
work=$(mktemp -d)
trap 'wine_stop; session_stop; rm -rf "$work"' EXIT
session_start "$work"
wine_start "$work/wine"
run() { sh "$top/scripts/windows/wine-run.sh" "$qt_prefix" "$@"; }

# make_folder PATH ENTRIES: the entries bench::makeFolder makes (a folder every
# 200, the rest pictures, sounds and a program every 1,000), made from the
# Linux side: a Windows program under Wine makes a new file only after looking
# through the whole folder for a name that differs in case alone, which takes
# hours for 100,000 files.
make_folder() {
  mkdir -p "$1"
  awk -v n="$2" -v top="$1" 'BEGIN {
    for (i = 0; i < n; i++) {
      directory = i % 200 == 0
      stem = directory ? "area_" : i % 7 == 0 ? "Tile_" : i % 3 == 0 ? "step_sound_" : "tile_"
      extension = directory ? "" : i % 1000 == 1 ? ".exe" : i % 3 == 0 ? ".ogg" : ".png"
      print (directory ? "d " : "f ") top "/" stem sprintf("%06d", i) extension
    }
  }' > "$work/names"
  sed -n 's/^d //p' "$work/names" | xargs -d '\n' mkdir
  sed -n 's/^f //p' "$work/names" | xargs -d '\n' touch
}
folders=""
for size in 1000 10000 "$entries"; do
  make_folder "$work/folder-$size" "$size"
  folders="$folders --folder $(wine_path "$work/folder-$size")"
done

echo "== file browser"
QT_QPA_PLATFORM=offscreen run "$bin/bench_browser.exe" $folders
echo
echo "== the open dialog's showing"
# Wine's dir takes minutes for a big folder: three runs.
run "$bin/bench_browser_showing.exe" "$entries" 3 "$(wine_path "$work/folder-$entries")"
