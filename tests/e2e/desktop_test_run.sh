# The frame of a test script on the private desktop of desktop_session.sh: a
# scratch folder ($work), a failure that keeps a screenshot and the program's
# output ($work/program.log), and the cleanup when the script ends. Set
# test_name before sourcing it; put the program's process id into
# program_pid. A script that starts more may redefine stop_programs.

. "$(dirname -- "$0")/desktop_session.sh"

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
  echo "FAIL: $*" >&2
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
