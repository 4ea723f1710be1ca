#!/bin/sh
# Takes the program's screenshots on a private X server (Xvfb with openbox):
# the main window after a name was generated, the "Save Wordlist" dialog and
# the tutorial library showing its first tutorial.
#
#   packaging/screenshots.sh [--program BUILD/program/vexotool]
#                            [--out docs/screenshots] [--scale 2]
#
# With --scale N the program runs with QT_SCALE_FACTOR=N on a larger screen and
# the pictures get the suffix "-scaleN", to check the layout on a
# high-resolution display. Needs xvfb, openbox, xdotool, x11-utils, imagemagick.
set -u

top=$(cd "$(dirname -- "$0")/.." && pwd)
program="$top/build/program/vexotool"
out="$top/docs/screenshots"
scale=1
while [ $# -gt 0 ]; do
  case $1 in
    --program) program=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    --scale) scale=$2; shift 2 ;;
    *) echo "unknown argument: $1" >&2; exit 2 ;;
  esac
done
[ -x "$program" ] || { echo "no program at $program (build it first)" >&2; exit 1; }
program=$(cd "$(dirname -- "$program")" && pwd)/$(basename -- "$program")
mkdir -p "$out"
out=$(cd "$out" && pwd)

. "$top/scripts/lib/desktop_session.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/vexotool-shots.XXXXXX")
program_pid=""
cleanup() {
  if [ -n "$program_pid" ]; then
    kill "$program_pid" 2>/dev/null
    wait "$program_pid" 2>/dev/null
  fi
  session_stop
  rm -rf -- "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP
die() { echo "screenshots: $*" >&2; exit 1; }

suffix=""
[ "$scale" = 1 ] || suffix="-scale$scale"

# s N: a length of the design, in screen pixels at the chosen scale.
s() { echo $(($1 * scale)); }

# shot WINDOW NAME: the window with its title bar, as the desktop shows it.
shot() {
  sleep 0.7  # let the last repaint land
  import -frame -window "$1" "$out/$2$suffix.png" || die "cannot capture $2"
  echo "$out/$2$suffix.png"
}

# The default lists in a folder of their own, as the launcher prepares it.
lists="$work/home/player/.local/share/vexotool"
mkdir -p "$lists" "$work/runtime"
chmod 700 "$work/runtime"
cp "$top"/data/*.txt "$lists/"

session_start "$work" "$(s 1024)x$(s 768)" || die "no X session"

cd "$lists" || die "no list folder"
XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale \
  "$program" >"$work/program.log" 2>&1 &
program_pid=$!

main=$(wait_window '^Vexo Tool V 2\.1' 60)
[ -n "$main" ] || die "the main window did not appear"
sleep 1
set -- $(client_origin "$main") $(client_size "$main")
# The client panel fills the window below the menu bar.
panel_x=$1
panel_y=$(($2 + $4 - $(s 360)))

# Generate a name: the button at 272, 232, 161 x 33.
xdotool mousemove "$((panel_x + $(s 352)))" "$((panel_y + $(s 248)))" click 1
# Move the pointer off the window, so no button shows its hover state.
xdotool mousemove 0 0
shot "$main" main-window

xdotool key ctrl+b
dialog=$(wait_window '^Save Wordlist$' 30)
[ -n "$dialog" ] || die "the save dialog did not open"
shot "$dialog" save-dialog
# Close it through the window manager (Alt+F4), as its close box would.
timeout 10 xdotool windowactivate --sync "$dialog" >/dev/null 2>&1
xdotool key alt+F4
wait_no_window '^Save Wordlist$' 30 || die "the save dialog did not close"

# The tutorial library from its button in the tool band (592, 12, 97 x 33).
timeout 10 xdotool windowactivate --sync "$main" >/dev/null 2>&1
xdotool mousemove "$((panel_x + $(s 640)))" "$((panel_y + $(s 28)))" click 1
library=$(wait_window '^Vexo Tutorials$' 30)
[ -n "$library" ] || die "the tutorial library did not open"
set -- $(client_origin "$library")
# The first title of page 1 (the list starts at 16, 48).
xdotool mousemove "$(($1 + $(s 60)))" "$(($2 + $(s 56)))" click 1
xdotool mousemove 0 0
shot "$library" tutorials

xdotool key ctrl+x
wait "$program_pid"
program_pid=""
