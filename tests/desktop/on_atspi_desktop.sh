#!/bin/sh
# Runs a test program on a private X server with an accessibility bus, with
# Qt's accessibility switched on, so that it sends its accessibility events as
# it does for a screen reader. Exit code 77 (skipped) when there is no Xvfb.
#
#   on_atspi_desktop.sh PROGRAM [ARGUMENTS...]
set -u
. "$(dirname -- "$0")/atspi_session.sh"
atspi_enter "$0" "$@"
work=$(mktemp -d "${TMPDIR:-/tmp}/vexotool-a11y.XXXXXX")
trap 'atspi_stop; rm -rf -- "$work"' EXIT
atspi_start "$work" || exit 1
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"
