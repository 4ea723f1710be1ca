#!/bin/sh
# Runs a test program on a private X server (Xvfb with openbox) through the
# desktop's own platform plugin, where painting takes the same path as on a
# person's screen. With --bare no window manager runs: the program itself
# must then move the focus where a window manager would. Exit code 77
# (skipped) when there is no Xvfb.
#
#   on_x_server.sh [--bare] PROGRAM [ARGUMENTS...]
set -u
start=session_start
if [ "${1:-}" = --bare ]; then
  start=session_start_display
  shift
fi
if ! command -v Xvfb >/dev/null 2>&1; then
  echo "SKIPPED: Xvfb is not installed (Debian package xvfb)."
  exit 77
fi
. "$(dirname -- "$0")/../../scripts/lib/desktop_session.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/vexotool-x.XXXXXX")
trap 'session_stop; rm -rf -- "$work"' EXIT
"$start" "$work" || exit 1
QT_QPA_PLATFORM=xcb "$@"
