# The sanitizers' settings for every run of a sanitized build (the test suite,
# scripts/test-sanitized.sh; the fuzz targets, scripts/fuzz.sh), sourced by
# POSIX shell scripts with $top the checkout:
#   sanitizer_env [MORE_ASAN_OPTIONS]
# exports them: a report stops the process with a failing exit code, leaks are
# reported (but for the suppressed ones of the system's libraries), undefined
# behaviour shows its stack. MORE_ASAN_OPTIONS adds the run's own.
sanitizer_env() {
  ASAN_OPTIONS="detect_leaks=1:halt_on_error=1${1:+:$1}"
  UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
  LSAN_OPTIONS="suppressions=$top/tests/sanitizers/lsan.supp:print_suppressions=0"
  export ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS
}
