#!/bin/sh
# Reads the program's windows the way a screen reader does: through the
# desktop's accessibility bus (AT-SPI), in a private D-Bus session, with the
# real program on a private X server (Xvfb with openbox). The checks are in
# atspi_labels.py. Exit code 77 (skipped) when there is no Xvfb.
#
#   atspi_labels.sh PROGRAM SOURCE_DIR [SCALE]
set -u
program=$1
source_dir=$2
scale=${3:-1}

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

# The program finds its default lists in its current directory.
mkdir "$work/run"
cp "$source_dir"/data/*.txt "$work/run/"
(cd "$work/run" && QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
  exec "$program" >"$work/program.log" 2>&1) &
program_pid=$!

/usr/bin/python3 "$(dirname -- "$0")/atspi_labels.py" --pid "$program_pid" --scale "$scale" \
  --catalogue "$source_dir/tutorials/catalogue/index.tsv"
status=$?
if [ "$status" -ne 0 ]; then
  echo "--- program output:" >&2
  cat "$work/program.log" >&2
fi
exit "$status"
