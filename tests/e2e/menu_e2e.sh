#!/usr/bin/env bash
# End to end: the board's context menu opened with a real right click, a screenshot of it, and one
# of its commands chosen from the keyboard as a person would.
# Usage: menu_e2e.sh QUIB_BINARY SKIN_BMP ARTIFACT_FOLDER
QUIB=$1
SKIN=$2
ARTIFACTS=$3
source "$(dirname "$0")/e2e_lib.sh"

start_run
start_display
start_quib
shot start
expect_classic_board

# The menu is a window of its own over the main one, named after the program, not the window.
popup_menu() {
    xdotool search --onlyvisible --class quib 2>/dev/null | grep -vx "$WID" | while read -r window; do
        case "$(xdotool getwindowname "$window" 2>/dev/null)" in Trandel*) ;; *) echo "$window" ;; esac
    done | head -n 1 || true
}
wait_for_menu() {
    local i
    for i in $(seq 50); do
        MENU=$(popup_menu)
        [ -n "$MENU" ] && return 0
        sleep 0.1
    done
    fail "no menu at the right click"
}
at_x=$(cell_centre_x 1) at_y=$(cell_centre_y 3)   # the small piece on B4

# The menu's items top to bottom as the English window names them (the keyboard passes over the
# separators); choose_item picks one by its text with the arrow keys, as a person reading it would.
MENU_ITEMS=("Open layout..." "Save layout..." "Copy layout" "Paste layout" "How hard is this?"
    "Hardest layout of these pieces" "A random layout of these pieces" "Keys and how to play")
choose_item() {
    local i
    for i in "${!MENU_ITEMS[@]}"; do
        if [ "${MENU_ITEMS[$i]}" = "$1" ]; then
            # shellcheck disable=SC2046
            xdotool key $(for _ in $(seq $((i + 1))); do echo Down; done) Return
            return 0
        fi
    done
    fail "no menu item '$1'"
}

xdotool mousemove --window "$WID" "$at_x" "$at_y" click 3
wait_for_menu
sleep 0.3
shot menu "$MENU"
shot window-under-menu
# The menu's top-left corner is at the pointer.
eval "$(xdotool getwindowgeometry --shell "$MENU")"
menu_x=$X menu_y=$Y
eval "$(xdotool getmouselocation --shell)"
[ $((menu_x - X)) -ge -2 ] && [ $((menu_x - X)) -le 2 ] && [ $((menu_y - Y)) -ge -2 ] && [ $((menu_y - Y)) -le 2 ] ||
    fail "the menu is at ($menu_x, $menu_y), the pointer at ($X, $Y)"
[ -z "$(message_box)" ] || fail "a message box came up with the menu"

# Copy layout: the one-line code of the board on the clipboard, and its message.
choose_item "Copy layout"
dismiss_box 10
code=$(timeout 5 xclip -o -selection clipboard)
[ "$code" = "|@@|/|@@|/|--|/|**|/*..*" ] || fail "the clipboard holds '$code'"
[ -z "$(popup_menu)" ] || fail "the menu stayed open after its command"

# Keys and how to play: the keys in a message box, as F1 shows them.
xdotool mousemove --window "$WID" "$at_x" "$at_y" click 3
wait_for_menu
choose_item "Keys and how to play"
for _ in $(seq 50); do [ -n "$(message_box)" ] && break; sleep 0.1; done
[ -n "$(message_box)" ] || fail "Keys and how to play showed no box"
shot_box "$(message_box)"
dismiss_box 10

# Escape closes the menu without a command.
xdotool mousemove --window "$WID" "$at_x" "$at_y" click 3
wait_for_menu
xdotool key Escape
sleep 0.5
[ -z "$(popup_menu)" ] || fail "Escape did not close the menu"
[ -z "$(message_box)" ] || fail "Escape gave a command"

# From the keyboard, once the board has the focus (a click on the empty B5 gives it): Menu, and
# Shift+F10.
click "$(cell_centre_x 1)" "$(cell_centre_y 4)"
for key in Menu shift+F10; do
    xdotool key "$key"
    wait_for_menu
    shot "menu-from-$key" "$MENU"
    xdotool key Escape
    sleep 0.5
    [ -z "$(popup_menu)" ] || fail "Escape did not close the menu opened with $key"
done

close_and_wait
echo "menu end-to-end: all steps passed; screenshots in $ARTIFACTS"
