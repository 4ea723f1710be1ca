# The main window's client panel on the private desktop, for the scripts that
# drive it (sourced after desktop_session.sh). find_panel WINDOW sets panel_x
# and panel_y, the screen position of the panel's top left corner.

find_panel() {
  set -- $(client_origin "$1") $(client_size "$1")
  # The panel fills the window below the menu bar and is 360 high.
  panel_x=$1
  panel_y=$(($2 + $4 - 360))
}

# grab_panel_region FILE LEFT TOP WIDTH HEIGHT: that part of the panel as a PNG.
grab_panel_region() {
  import -window root -crop "$4x$5+$((panel_x + $2))+$((panel_y + $3))" +repage "$1"
}

# generate_until_changed FOLDER: clicks the generate button (272, 232, 161 x 33)
# until the result panel Shape2 (192, 184, 321 x 41) changes, five times at
# the most; fails when it never does. A draw of 0 or past the list leaves a
# result pane as it was; a person would simply click again.
generate_until_changed() {
  grab_panel_region "$1/result-before.png" 192 184 321 41
  for _gc_attempt in 1 2 3 4 5; do
    xdotool mousemove "$((panel_x + 352))" "$((panel_y + 248))" click 1
    sleep 0.5
    grab_panel_region "$1/result-after.png" 192 184 321 41
    _gc_differing=$(compare -metric AE "$1/result-before.png" "$1/result-after.png" null: 2>&1)
    echo "click $_gc_attempt: $_gc_differing pixels of the result panel changed"
    case $_gc_differing in
      0|*[!0-9]*) ;;
      *) return 0 ;;
    esac
  done
  return 1
}
