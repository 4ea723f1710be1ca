#!/bin/sh
# As root on a Debian 12 machine: builds the Windows release with its test
# programs (scripts/build-windows.sh, VEXO_WINDOWS_TESTS=ON) and runs them
# under Wine: the CTest suite on the offscreen platform, then the unpacked
# zip's program and the installer on a private X display with openbox.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/ensure-packages.sh" wine wine-tests
VEXO_WINDOWS_TESTS=ON "$top/scripts/build-windows.sh"

# The Linux program, whose names for a seed the Windows program must print too.
if [ ! -x "$top/build/program/vexotool" ]; then
  "$top/scripts/ensure-packages.sh" build
  cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build "$top/build" --target vexotool
fi

# One Wine folder prepared for the run (Wine's first start is slow); each
# desktop test works in a copy of it, the in-process tests share another.
. "$top/scripts/lib/wine_session.sh"
VEXO_WINE_TEMPLATE="$top/build-windows/wine-template"
export VEXO_WINE_TEMPLATE
rm -rf "$VEXO_WINE_TEMPLATE" "$top/build-windows/wine"
echo "Preparing a Wine folder"
wine_prepare "$VEXO_WINE_TEMPLATE"
wine_start "$top/build-windows/wine"
trap wine_stop EXIT

cd "$top/build-windows"
QT_QPA_PLATFORM=offscreen ctest --no-tests=error --output-on-failure --timeout 600 -j2
