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
# The offscreen platform of a Windows Qt reads fonts from one folder only, by
# default one Qt no longer fills, and knows no other names for a family: it
# gets a folder holding Liberation Sans alone (package fonts-liberation), whose
# letters are as wide as Arial's, so that every face asked for is drawn in it.
if [ -z "${QT_QPA_FONTDIR:-}" ]; then
  fonts="${TMPDIR:-/tmp}/vexotool-wine-fonts"
  mkdir -p "$fonts"
  ln -sf /usr/share/fonts/truetype/liberation/LiberationSans-*.ttf "$fonts/"
  export QT_QPA_FONTDIR="$(windows_path "$fonts")"
fi
# Wine keeps Linux variables whose names start with QT_ (QT_QPA_PLATFORM,
# QT_LOGGING_RULES...) from Windows programs: meant for the Linux Qt, they
# reach a Windows program only as WINEQT_... So they are passed on that way.
for variable in $(env | sed -n 's/^\(QT_[A-Za-z0-9_]*\)=.*/\1/p'); do
  eval "export WINE$variable=\"\$$variable\""
done
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
# Debian installs the 64-bit loader outside the PATH; the wine command would also do.
wine64=$(command -v wine64 || echo /usr/lib/wine/wine64)
exec "$wine64" "$@"
