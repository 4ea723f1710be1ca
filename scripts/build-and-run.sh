#!/bin/sh
# Installs what is missing, builds the program and starts it in data/, where
# the default word lists are.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/ensure-packages.sh" build
cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEXO_BUILD_TESTS=OFF -DVEXO_BUILD_BENCH=OFF
cmake --build "$top/build" --target vexotool
cd "$top/data"
exec "$top/build/program/vexotool"
