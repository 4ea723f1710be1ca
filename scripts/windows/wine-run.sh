#!/bin/sh
# Runs a Windows program of the cross-build under wine64, finding the Windows
# Qt, its plugins and the mingw-w64 runtime DLLs where they lie on this machine:
#   wine-run.sh QT_PREFIX PROGRAM.exe [ARGUMENTS...]
# CTest uses it as the emulator of the Windows build's tests. WINEPREFIX, when
# set, names the Wine folder to use (the test script makes one per run).
set -eu
qt_prefix=$1
shift

# Windows path of a Linux path: Wine shows the Linux root as drive z:.
windows_path() {
  printf 'z:%s' "$1" | tr / '\\'
}

gcc_runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
export WINEPATH="$(windows_path "$qt_prefix/bin");$(windows_path "$gcc_runtime");$(windows_path /usr/x86_64-w64-mingw32/lib)"
export QT_PLUGIN_PATH="$(windows_path "$qt_prefix/plugins")"
# The offscreen platform on Windows reads its fonts from a folder of font
# files: the Liberation faces, which stand in for Arial in the tests' Wine.
export QT_QPA_FONTDIR="${QT_QPA_FONTDIR:-$(windows_path /usr/share/fonts/truetype/liberation)}"
# Wine keeps the Linux side's QT_ variables from Windows programs, and hands
# them WINEQT_... as QT_... instead: pass ours on (QT_QPA_PLATFORM=offscreen).
for name in $(env | sed -n 's/^\(QT_[A-Za-z0-9_]*\)=.*/\1/p'); do
  eval "export WINE$name=\"\$$name\""
done
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
# Debian installs the 64-bit loader outside the PATH; the wine command would also do.
wine64=$(command -v wine64 || echo /usr/lib/wine/wine64)
# A Qt test program's log written to a pipe does not come through Wine here,
# so it goes to a file, which is then shown as the test's output.
case ${1##*/} in
  test_*.exe)
    log=$(mktemp)
    status=0
    "$wine64" "$@" -o "$(windows_path "$log"),txt" || status=$?
    cat "$log"
    rm -f "$log"
    exit "$status"
    ;;
esac
exec "$wine64" "$@"
