#!/bin/sh
# The benchmark suite: every figure measured beside its reference in one run.
#
#   bench/run.sh [--ci] [build directory, default build]
#
# Builds what it needs (configuring the build directory for RelWithDebInfo when
# it is new), then runs, under the offscreen platform:
#   start-up         the program to its first painted, activated window with
#                    both lists loaded, beside a minimal Qt Widgets window;
#                    then what each window's construction costs
#   flat costs       idle refresh, generate, typing at 100, 100,000 and
#                    1,000,000 entries, in time and in instructions
#   commands         mode change with the default lists, tutorial pick/export
#   loading          lists of 10,000 to 1,000,000 entries beside reading the
#                    file alone and beside QPlainTextEdit::setPlainText
#   names in bulk    100,000 names drawn and written in each format beside the
#                    draws alone; vexotool --names 100000 beside --names 0
#   file browser     the file list's read of folders of 1,000 to 100,000
#                    entries beside reading their names alone; then, on a
#                    private X display with a window manager (when Xvfb,
#                    openbox and xdotool are installed), the open dialog's
#                    first showing in a folder of 100,000 entries from Ctrl+A
#                    to the window mapped, beside ls -l of the folder
# With --ci only the instruction-count check of the flat costs runs (callgrind,
# about a minute); it fails when one of them is no longer flat.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
ci=no
build="$top/build"
for arg in "$@"; do
  case "$arg" in
    --ci) ci=yes ;;
    -*) echo "usage: $0 [--ci] [build directory]" >&2; exit 2 ;;
    *) build=$arg ;;
  esac
done
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" --target bench_ops bench_lists bench_startup bench_names bench_browser bench_browser_showing
type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")
case "$type" in
  Release|RelWithDebInfo) ;;
  *) echo "note: $build is a '$type' build; its times say little" ;;
esac

export QT_QPA_PLATFORM=offscreen
export QT_LOGGING_RULES='qt.qpa.*=false'
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR="$runtime"
bin="$build/bench"

if [ "$ci" = yes ]; then
  "$bin/bench_ops" --instructions --check
  exit
fi
echo "== start-up"
"$bin/bench_startup"
"$bin/bench_startup" --windows
echo
echo "== flat costs"
"$bin/bench_ops"
if command -v valgrind >/dev/null; then
  "$bin/bench_ops" --instructions
else
  echo "(valgrind not installed: no instruction counts)"
fi
echo
echo "== commands"
"$bin/bench_ops" --commands
echo
echo "== loading a list"
"$bin/bench_lists"
echo
echo "== names in bulk"
"$bin/bench_names"
echo
echo "== file browser"
"$bin/bench_browser"
echo
if command -v Xvfb >/dev/null && command -v openbox >/dev/null && command -v xdotool >/dev/null; then
  . "$top/scripts/lib/desktop_session.sh"
  desktop=$(mktemp -d)
  trap 'session_stop; rm -rf "$runtime" "$desktop"' EXIT
  session_start "$desktop"
  "$bin/bench_browser_showing"
else
  echo "(Xvfb, openbox or xdotool not installed: the dialog's showing is not measured)"
fi
