# shellcheck shell=bash
# Sourced by the end-to-end tests: the editor's file dialogs, driven by keys.
# The dialog opens with the focus in its file-name field; Tab from the empty
# field reaches the file-type list, and Alt+P ("Nazwa &pliku:") returns to the
# field. The dialogs speak Polish, as the program does.

# Clicks the editor's button at x y and waits for the dialog named like $4.
open_dialog() {
  local dialog
  click_at "$1" "$2" "$3"
  dialog=$(wait_window "$4")
  # Keys go to the window that has the focus, or without a window manager to
  # the one under the pointer: see to both.
  xdotool mousemove --window "$dialog" 20 20
  xdotool windowfocus "$dialog"
}

# In the open dialog: the file type Projekt (first) or Gra (last), the path,
# then Return.
choose_in_dialog() {
  local type=$1 path=$2
  xdotool key Tab
  if [ "$type" = Projekt ]; then xdotool key Home; else xdotool key End; fi
  xdotool key alt+p
  xdotool type --delay 10 "$path"
  xdotool key Return
}

# "Zapisz" with the type and a path typed without extension.
save_as() {
  open_dialog "$1" 540 140 '^Zachowaj jako$'
  choose_in_dialog "$2" "$3"
  wait_gone '^Zachowaj jako$'
}

# "Otwórz" with the type and a path.
open_as() {
  open_dialog "$1" 484 140 '^Otwórz$'
  choose_in_dialog "$2" "$3"
  wait_gone '^Otwórz$'
}
