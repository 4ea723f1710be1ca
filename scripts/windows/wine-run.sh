#!/bin/sh
# Runs a Windows program of the cross-build under wine64, finding the Windows
# Qt, its plugins and the mingw-w64 runtime DLLs where they lie on this machine:
#   wine-run.sh QT_PREFIX PROGRAM.exe [ARGUMENTS...]
# CTest uses it as the emulator of the Windows build's tests. WINEPREFIX, when
# set, names the Wine folder to use (the test script makes one per run).
set -eu
qt_prefix=$1
shift
# The Wine set-up shared with the desktop tests: wine64_loader, wine_path,
# WINEDEBUG and WINEDLLOVERRIDES.
. "$(dirname -- "$0")/../lib/wine_session.sh"

gcc_runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
export WINEPATH="$(wine_path "$qt_prefix/bin");$(wine_path "$gcc_runtime");$(wine_path /usr/x86_64-w64-mingw32/lib)"
export QT_PLUGIN_PATH="$(wine_path "$qt_prefix/plugins")"
# The offscreen platform on Windows reads its fonts from a folder of font
# files: the Liberation faces, which stand in for Arial in the tests' Wine.
export QT_QPA_FONTDIR="${QT_QPA_FONTDIR:-$(wine_path /usr/share/fonts/truetype/liberation)}"
# Wine keeps the Linux side's QT_ variables from Windows programs, and hands
# them WINEQT_... as QT_... instead: pass ours on (QT_QPA_PLATFORM=offscreen).
for name in $(env | sed -n 's/^\(QT_[A-Za-z0-9_]*\)=.*/\1/p'); do
  eval "export WINE$name=\"\$$name\""
done
# A Qt test program's log written to a pipe does not come through Wine here,
# so it goes to a file, which is then shown as the test's output.
case ${1##*/} in
  test_*.exe)
    log=$(mktemp)
    status=0
    "$wine64_loader" "$@" -o "$(wine_path "$log"),txt" || status=$?
    cat "$log"
    rm -f "$log"
    exit "$status"
    ;;
esac
exec "$wine64_loader" "$@"
