#!/bin/sh
# As root on a fresh Debian 12 machine: installs what is missing, builds the
# Windows Qt and libjpeg-turbo from Debian's sources once into a cache outside
# the checkout (scripts/windows/toolchain-cache.sh; later runs reuse it),
# cross-builds the program with mingw-w64 in build-windows/ and writes the
# release into dist/:
#   vexotool-<version>-windows-x64.zip   the portable folder
#   vexotool-<version>-setup.exe         the installer (current user, no administrator)
# With VEXO_WINDOWS_TESTS=ON it builds the test programs too (scripts/test-windows.sh),
# with VEXO_WINDOWS_BENCH=ON the benchmarks (bench/run-windows.sh).
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
qt_prefix=$("$top/scripts/windows/toolchain-cache.sh")
"$top/scripts/ensure-packages.sh" windows-build
cmake -S "$top" -B "$top/build-windows" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-w64-x86_64.cmake" -DCMAKE_BUILD_TYPE=Release \
  -DVEXO_WINDOWS_PREFIX="$qt_prefix" -DCMAKE_PREFIX_PATH="$qt_prefix" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DVEXO_BUILD_TESTS="${VEXO_WINDOWS_TESTS:-OFF}" -DVEXO_BUILD_BENCH="${VEXO_WINDOWS_BENCH:-OFF}"
cmake --build "$top/build-windows"
"$top/packaging/windows/make_release.sh" "$top/build-windows" "$qt_prefix" "$top/dist"
