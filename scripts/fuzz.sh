#!/bin/sh
# Builds the libFuzzer targets of tests/fuzz with clang (in build-fuzz) and runs
# each for a bounded time, starting from its committed seed corpus, two at a
# time (one a core):
#   scripts/fuzz.sh [seconds per target, default 60]
# A crash, a broken property, a sanitizer report, a leak or an input that runs
# longer than 10 s fails the run. New inputs are kept in build-fuzz/corpus/,
# failing ones in build-fuzz/artifacts/.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
"$top/scripts/ensure-packages.sh" fuzz
build="$top/build-fuzz"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
  -DVEXO_FUZZ=ON -DVEXO_BUILD_TESTS=OFF -DVEXO_BUILD_BENCH=OFF
cmake --build "$build" --target fuzz_text_codec fuzz_count_field fuzz_line_model fuzz_list_text

. "$top/scripts/lib/sanitizer_env.sh"
sanitizer_env "abort_on_error=1:symbolize=1"
mkdir -p "$build/artifacts"

# Runs one target; its exit status goes to fuzz_<target>.status.
fuzz() {
  target=$1
  max_len=$2
  dict=""
  if [ -f "$top/tests/fuzz/$target.dict" ]; then
    dict="-dict=$top/tests/fuzz/$target.dict"
  fi
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  status=0
  # shellcheck disable=SC2086
  "$build/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
    -max_len="$max_len" -print_final_stats=1 -artifact_prefix="$build/artifacts/$target-" $dict \
    "$corpus" "$top/tests/fuzz/corpus/$target" >"$build/fuzz_$target.log" 2>&1 || status=$?
  echo "$status" >"$build/fuzz_$target.status"
}

failed=0
summary=""
for pair in "text_codec:4096 count_field:64" "line_model:2048 list_text:2048"; do
  for entry in $pair; do
    echo "fuzzing ${entry%%:*} for ${seconds}s"
    fuzz "${entry%%:*}" "${entry##*:}" &
  done
  wait
  for entry in $pair; do
    target=${entry%%:*}
    log="$build/fuzz_$target.log"
    if [ "$(cat "$build/fuzz_$target.status")" != 0 ]; then
      tail -n 60 "$log"
      echo "fuzz_$target failed; the input is in $build/artifacts/"
      failed=1
      continue
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    summary="$summary
fuzz_$target: $runs executions in ${seconds}s, corpus of $(ls "$build/corpus/$target" | wc -l) inputs, no failure"
  done
done
echo "$summary"
exit $failed
