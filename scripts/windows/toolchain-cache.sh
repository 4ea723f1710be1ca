#!/bin/sh
# Builds the Windows Qt and libjpeg-turbo from Debian's own source packages,
# cross-compiled with mingw-w64, into a cache outside the checkout, once:
#   scripts/windows/toolchain-cache.sh      prints the cache folder
# The folder's name holds the versions and a digest of the options and of the
# toolchain file, so a change of either builds a new one beside the old. A
# later run (or a fresh clone on the same machine) finds it and returns at once.
# The machine's apt configuration is left as it was: the source entries live in
# a private list and state folder under the cache.
set -eu
top=$(cd "$(dirname "$0")/../.." && pwd)
cache_root=${VEXO_WINDOWS_CACHE:-/var/cache/vexotool-windows}
qt_version=6.4.2
jpeg_version=2.1.5
toolchain="$top/cmake/mingw-w64-x86_64.cmake"

qt_options="-DCMAKE_BUILD_TYPE=Release -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
 -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF -DFEATURE_direct2d=OFF -DFEATURE_sql=OFF
 -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF
 -DFEATURE_tabletevent=OFF -DFEATURE_xml=OFF -DFEATURE_directwrite3=OFF
 -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_freetype=OFF
 -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
 -DFEATURE_system_doubleconversion=OFF"
# Without Direct2D, Qt 6.4's Windows platform plugin still asks for the
# DirectWrite 3 font database, which Qt then leaves out: turn that off too (the
# plugin draws text with its GDI font engine, its default).
jpeg_options="-DCMAKE_BUILD_TYPE=Release -DENABLE_SHARED=ON -DENABLE_STATIC=OFF -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF"

key=$( (echo "$qt_options $jpeg_options"; cat "$toolchain") | sha256sum | cut -c1-12)
prefix="$cache_root/qt-$qt_version-jpeg-$jpeg_version-$key"
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

"$top/scripts/ensure-packages.sh" windows-toolchain >&2

work="$cache_root/work-$key"
rm -rf "$work" "$prefix"
mkdir -p "$work/apt/lists/partial" "$work/apt/sources.list.d"

# A private apt configuration whose only entries are the sources of Debian's
# main archive, with the key the machine's binary entry uses.
cat > "$work/apt/sources.list.d/debian-src.sources" <<SRC
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
: > "$work/apt/sources.list"
apt_private="-o Dir::Etc::SourceList=$work/apt/sources.list -o Dir::Etc::SourceParts=$work/apt/sources.list.d
 -o Dir::State::Lists=$work/apt/lists -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache="
# shellcheck disable=SC2086
apt-get $apt_private update -qq >&2
cd "$work"
# shellcheck disable=SC2086
apt-get $apt_private source --download-only qt6-base libjpeg-turbo >&2
ls "qt6-base_$qt_version"*.orig.tar.* "libjpeg-turbo_$jpeg_version".orig.tar.* >/dev/null
mkdir -p src
tar -xf "$(ls qt6-base_*.orig.tar.* | head -n 1)" -C src
tar -xf "$(ls libjpeg-turbo_*.orig.tar.* | head -n 1)" -C src
qt_src=$(find src -maxdepth 1 -type d -name 'qtbase*' | head -n 1)
jpeg_src=$(find src -maxdepth 1 -type d -name 'libjpeg-turbo*' | head -n 1)

echo "Building libjpeg-turbo $jpeg_version for Windows" >&2
# shellcheck disable=SC2086
cmake -S "$jpeg_src" -B build-jpeg -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_INSTALL_PREFIX="$prefix" $jpeg_options >&2
cmake --build build-jpeg >&2
cmake --install build-jpeg >&2

echo "Building Qt $qt_version for Windows (about half an hour on two cores)" >&2
# shellcheck disable=SC2086
cmake -S "$qt_src" -B build-qt -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake $qt_options >&2
cmake --build build-qt >&2
cmake --install build-qt >&2

touch "$prefix/.complete"
cd "$cache_root"
rm -rf "$work"
echo "$prefix"
