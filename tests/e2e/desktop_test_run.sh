# The frame of a test script on the private desktop of desktop_session.sh: a
# scratch folder ($work), a failure that keeps a screenshot and the program's
# output ($work/program.log), and the cleanup when the script ends. Set
# test_name before sourcing it (and desktop_scripts, this folder, when the
# script lives elsewhere); put the program's process id into program_pid. A
# script that starts more may redefine stop_programs.

. "${desktop_scripts:-$(dirname -- "$0")}/../../scripts/lib/desktop_session.sh"

# need_desktop TOOL...: skips the test (exit code 77) when there is no Xvfb,
# and fails when one of the tools is missing.
need_desktop() {
  if ! command -v Xvfb >/dev/null 2>&1; then
    echo "SKIPPED: Xvfb is not installed (Debian package xvfb); this test needs an X server."
    exit 77
  fi
  for tool in xdotool openbox xprop xwininfo "$@"; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "FAIL: $tool is missing (packages: xdotool openbox x11-utils imagemagick)" >&2
      exit 1
    fi
  done
}

work=$(mktemp -d "${TMPDIR:-/tmp}/vexotool-${test_name:-desktop}.XXXXXX")
program_pid=""
failed=0

stop_programs() {
  if [ -n "$program_pid" ] && kill -0 "$program_pid" 2>/dev/null; then
    kill "$program_pid" 2>/dev/null
    wait "$program_pid" 2>/dev/null
  fi
}

cleanup() {
  stop_programs
  session_stop
  if [ "$failed" -eq 0 ]; then
    rm -rf -- "$work"
  else
    echo "Screenshots and logs kept in $work" >&2
  fi
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

fail() {
  failed=1
  printf 'FAIL: %s\n' "$*" >&2
  if [ -n "${DISPLAY:-}" ]; then
    import -window root "$work/failure.png" 2>/dev/null
  fi
  if [ -s "$work/program.log" ]; then
    echo "--- program output" >&2
    cat "$work/program.log" >&2
  fi
  exit 1
}
step() { echo "== $(date +%T) $*"; }
