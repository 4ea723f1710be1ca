#!/bin/sh
# Reads the program the way a screen reader does: through the desktop's
# accessibility bus (AT-SPI), in a private D-Bus session, with the real
# program on a private X server (Xvfb with openbox). CHECKS is the Python
# script that reads it (atspi_labels.py, atspi_context_menus.py); it is given
# the program's process id, the scale factor and the source folder. Exit code
# 77 (skipped) when there is no Xvfb.
#
#   atspi_checks.sh CHECKS PROGRAM SOURCE_DIR [SCALE]
set -u
checks=$1
program=$2
source_dir=$3
scale=${4:-1}

. "$(dirname -- "$0")/atspi_session.sh"
atspi_enter "$0" "$@"
if ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
  echo "FAIL: /usr/bin/python3 cannot import pyatspi (package python3-pyatspi)" >&2
  exit 1
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/vexotool-atspi.XXXXXX")
program_pid=""
cleanup() {
  if [ -n "$program_pid" ]; then
    kill "$program_pid" 2>/dev/null && wait "$program_pid" 2>/dev/null
  fi
  atspi_stop
  rm -rf -- "$work"
}
trap cleanup EXIT
atspi_start "$work" || exit 1

# The program finds its default lists in its current directory, and keeps
# its favourites in a home of its own here.
mkdir "$work/run" "$work/home"
cp "$source_dir"/data/*.txt "$work/run/"
(cd "$work/run" && HOME="$work/home" XDG_DATA_HOME="$work/home/data" \
  QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
  exec "$program" >"$work/program.log" 2>&1) &
program_pid=$!

/usr/bin/python3 "$checks" --pid "$program_pid" --scale "$scale" --source-dir "$source_dir"
status=$?
if [ "$status" -ne 0 ]; then
  echo "--- program output:" >&2
  cat "$work/program.log" >&2
fi
exit "$status"
