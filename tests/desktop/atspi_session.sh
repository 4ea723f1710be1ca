# A private desktop with an accessibility bus, as a screen reader meets the
# program: its own D-Bus session, Xvfb with openbox (desktop_session.sh) and
# the AT-SPI bus. Sourced by POSIX shell scripts:
#
#   . atspi_session.sh
#   atspi_enter "$0" "$@"    # re-runs the script inside a D-Bus session of its own
#   atspi_start WORKDIR      # X session and accessibility bus; atspi_stop ends both
#
# atspi_enter exits 77 (skipped) when there is no Xvfb, and fails when a tool
# that the test needs is missing.

atspi_bus_launcher=/usr/libexec/at-spi-bus-launcher
atspi_bus_pid=""

atspi_enter() {
  if ! command -v Xvfb >/dev/null 2>&1; then
    echo "SKIPPED: Xvfb is not installed (Debian package xvfb); the accessibility test needs an X server."
    exit 77
  fi
  for need in dbus-run-session dbus-send "$atspi_bus_launcher" openbox xprop; do
    if ! command -v "$need" >/dev/null 2>&1; then
      echo "FAIL: $need is missing (packages: dbus at-spi2-core openbox x11-utils)" >&2
      exit 1
    fi
  done
  if [ -z "${VEXO_ATSPI_SESSION:-}" ]; then
    script=$1
    shift
    VEXO_ATSPI_SESSION=1 exec dbus-run-session -- sh "$script" "$@"
  fi
}

. "$(dirname -- "$0")/../../scripts/lib/desktop_session.sh"

atspi_start() {
  session_start "$1" || return 1
  "$atspi_bus_launcher" --launch-immediately >"$1/atspi-bus.log" 2>&1 &
  atspi_bus_pid=$!
  # Programs ask the session bus for the accessibility bus's address: wait
  # until it answers.
  if ! wait_until 30 atspi_bus_answers; then
    session_log "the accessibility bus did not start:"; cat "$1/atspi-bus.log" >&2
    return 1
  fi
}

atspi_bus_answers() {
  kill -0 "$atspi_bus_pid" 2>/dev/null &&
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1
}

atspi_stop() {
  if [ -n "$atspi_bus_pid" ]; then
    kill "$atspi_bus_pid" 2>/dev/null && wait "$atspi_bus_pid" 2>/dev/null
  fi
  atspi_bus_pid=""
  session_stop
}
