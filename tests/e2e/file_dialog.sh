# The program's file dialogs on the private desktop (sourced after
# desktop_session.sh).

# type_into_name_box DIALOG TOP TEXT: clicks the name box of the dialog window
# DIALOG (left 216, top TOP, 177 x 21 within it; the open dialog's controls lie
# 16 pixels lower than the others') and types TEXT over what it holds. Ctrl+A
# is a menu command of the program, so the text is selected with the cursor
# keys.
type_into_name_box() {
  set -- "$1" "$2" "$3" $(client_origin "$1")
  xdotool mousemove "$(($4 + 216 + 88))" "$(($5 + $2 + 10))" click 1
  sleep 0.3
  xdotool key End shift+Home
  xdotool type --delay 40 "$3"
}
