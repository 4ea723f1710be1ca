#!/bin/sh
# Builds the program and the whole test suite with AddressSanitizer,
# UndefinedBehaviorSanitizer and LeakSanitizer (in build-asan) and runs every
# test there. Any report fails the run: the sanitizers stop the process that
# sees a fault with a failing exit code, and AddressSanitizer's and
# LeakSanitizer's reports are written to build-asan/reports/, so that one made
# by a child process whose exit a test does not look at counts as well.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build-asan"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEXO_SANITIZE=ON -DVEXO_BUILD_TESTS=ON -DVEXO_BUILD_BENCH=OFF
cmake --build "$build"

reports="$build/reports"
rm -rf "$reports"
mkdir -p "$reports"
. "$top/scripts/lib/sanitizer_env.sh"
sanitizer_env "detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:log_path=$reports/asan"
cd "$build"
status=0
QT_QPA_PLATFORM=offscreen ctest --no-tests=error --output-on-failure --timeout 600 -j2 || status=$?
if [ -n "$(ls -A "$reports")" ]; then
  for report in "$reports"/*; do
    echo "=== $report"
    cat "$report"
  done
  echo "sanitizer reports found"
  exit 1
fi
exit $status
