#!/bin/sh
# Installs what is missing, builds everything and runs the whole test suite
# headless (offscreen platform; the end-to-end test uses Xvfb), the benchmarks'
# instruction-count check of the flat costs among them (label bench, valgrind);
# then the same suite built with the sanitizers, then each fuzz target for a
# minute.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/ensure-packages.sh" build tests
# The options named: build/ may hold the OFF of build-and-run.sh in its cache.
cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEXO_BUILD_TESTS=ON -DVEXO_BUILD_BENCH=ON
cmake --build "$top/build"
cd "$top/build"
QT_QPA_PLATFORM=offscreen ctest --no-tests=error --output-on-failure --timeout 300 -j2
"$top/scripts/test-sanitized.sh"
"$top/scripts/fuzz.sh" 60
