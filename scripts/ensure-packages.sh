#!/bin/sh
# Installs the Debian packages of the named sets that are not installed yet:
#   scripts/ensure-packages.sh SET...
# The sets, the one place that names the packages the scripts need:
#   build              the program on Linux
#   tests              the Linux suite besides the build (desktop, packaging, bench checks)
#   fuzz               the libFuzzer targets (clang)
#   windows-toolchain  the Windows Qt and libjpeg-turbo from Debian's sources
#   windows-build      the program cross-built for Windows and its release
#   wine               Windows programs under Wine on a private X display
#   wine-tests         the Windows release's tests under Wine, besides wine
set -eu
packages=""
for set in "$@"; do
  case $set in
    build) packages="$packages build-essential cmake ninja-build qt6-base-dev libjpeg-dev fonts-liberation" ;;
    tests) packages="$packages xvfb xdotool openbox x11-utils imagemagick xclip appstream desktop-file-utils valgrind
             dbus at-spi2-core python3-pyatspi" ;;
    fuzz) packages="$packages clang-14 libclang-rt-14-dev fonts-liberation" ;;
    windows-toolchain) packages="$packages g++-mingw-w64-x86-64-posix mingw-w64-tools cmake ninja-build qt6-base-dev
             qt6-base-dev-tools dpkg-dev xz-utils" ;;
    windows-build) packages="$packages g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 cmake ninja-build
             qt6-base-dev qt6-base-dev-tools nsis zip" ;;
    wine) packages="$packages wine wine64 xvfb xdotool openbox x11-utils fonts-liberation" ;;
    wine-tests) packages="$packages imagemagick unzip" ;;
    *) echo "ensure-packages.sh: no package set named $set" >&2; exit 2 ;;
  esac
done
missing=""
for pkg in $packages; do
  case " $missing " in *" $pkg "*) continue ;; esac
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $pkg"
  fi
done
if [ -n "$missing" ]; then
  echo "Installing:$missing"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  # shellcheck disable=SC2086
  apt-get install -y -qq --no-install-recommends $missing
fi
