#!/usr/bin/env bash
# End to end, as a user would: the real program in a real X server, driven with the pointer.
# Usage: window_e2e.sh QUIB_BINARY SKIN_BMP ARTIFACT_FOLDER
QUIB=$1
SKIN=$2
ARTIFACTS=$3
source "$(dirname "$0")/e2e_lib.sh"

start_run

start_display
start_quib

# The window appears with its caption and the board of the classic layout drawn with the skin.
[ "$(xdotool getwindowname "$WID")" = "Trandel Solver" ] || fail "caption: $(xdotool getwindowname "$WID")"
shot start
expect_classic_board

# The keyboard: the board holds the focus from the start and takes the arrows at once; its frame
# (a dark blue core inside a white line) shows only once the keyboard is used: none at first
# sight, on B1 after Right, none again after a click. Tab walks the window's seven other stops (the
# report, JPN, Copy, Edit / Play, Solve and the two rule groups; Undo is off with no step made)
# back to the board; Shift+Tab goes the other way.
FRAME_CORE="20,20,140"
frame_on() { [ "$(pixel $((BOARD_LEFT + CELL * $1 + 1)) $((BOARD_TOP + CELL * $2 + 40)))" = "$FRAME_CORE" ]; }
if frame_on 0 0; then fail "a focus frame at first sight"; fi
xdotool key Right
sleep 0.3
shot key-right
frame_on 1 0 || fail "Right at start did not show the frame on B1"
xdotool key Tab
sleep 0.3
shot tab-away
if frame_on 1 0; then fail "the frame stayed after Tab"; fi
for _ in $(seq 7); do xdotool key Tab; sleep 0.1; done
sleep 0.3
shot tab-round
frame_on 1 0 || fail "eight presses of Tab did not come back to the board"
xdotool key shift+Tab
sleep 0.3
shot backtab
if frame_on 1 0; then fail "the frame stayed after Shift+Tab"; fi
xdotool key Tab
sleep 0.3
shot tab-back
frame_on 1 0 || fail "Tab after Shift+Tab did not come back to the board"
click $((VIEW_LEFT + 300)) $((VIEW_TOP + 10))   # the label strip: the board keeps the focus
sleep 0.3
shot click-after-keys
if frame_on 1 0; then fail "the frame stayed after a click"; fi

# The fixed-size window tells the window manager it cannot be resized or maximised: Motif
# functions without resize (0x2) and maximise (0x10), decorations without the resize handle (0x4)
# and the maximise button (0x40); equal minimum and maximum sizes.
motif=$(xprop -id "$WID" _MOTIF_WM_HINTS | sed 's/.*= //')
IFS=', ' read -r _ functions decorations _ <<<"$motif"
[ $((functions & 0x12)) -eq 0 ] || fail "Motif hints still offer resizing or maximising: $motif"
[ $((decorations & 0x44)) -eq 0 ] || fail "Motif hints still ask for a resize handle or maximise button: $motif"
sizes=$(xprop -id "$WID" WM_NORMAL_HINTS)
[ "$(grep -o 'minimum size: .*' <<<"$sizes" | cut -d: -f2)" = "$(grep -o 'maximum size: .*' <<<"$sizes" | cut -d: -f2)" ] ||
    fail "minimum and maximum size differ: $sizes"
if xprop -id "$WID" _NET_WM_ALLOWED_ACTIONS | grep -Eq 'ACTION_(MAXIMIZE|RESIZE)'; then
    fail "the window manager allows maximising or resizing"
fi

# A fast drag with relative pointer motion, 12 px per event as a quick hand gives: the small piece
# on B4 goes down to B5 and on to C5 in one drag.
xdotool mousemove --window "$WID" "$(cell_centre_x 1)" "$(cell_centre_y 3)" mousedown 1
sleep 0.1
for _ in $(seq 9); do xdotool mousemove_relative -- 0 12; sleep 0.03; done
for _ in $(seq 9); do xdotool mousemove_relative -- 12 0; sleep 0.03; done
sleep 0.1
xdotool mouseup 1
sleep 0.3
shot fast-drag
same_colour "the fast drag ends on C5" $(cell_point 2 4) $SMALL_SKIN
same_colour "B4 left by the fast drag" $(cell_point 1 3) $(goal_skin 1 3)
same_colour "B5 passed over by the fast drag" $(cell_point 1 4) $(goal_skin 1 4)
# The press put the focus cell on B4, its frame hidden by the mouse input until a key (Space on
# the now empty cell picks nothing up) shows it.
if frame_on 1 3; then fail "a focus frame on B4 after the press"; fi
xdotool key space
sleep 0.3
shot space-on-b4
frame_on 1 3 || fail "no focus frame on B4 after Space"
# Ctrl+Z takes the step back (continuous movement: both cells in one step).
xdotool key ctrl+z
wait_for_colour 5 "the piece back on B4 after Ctrl+Z" $(cell_point 1 3) $SMALL_SKIN

# H: the hint line changes from the drag instruction to the hint.
hint_line() { convert "$LAST_SHOT" -crop 219x18+88+518 +repage -format '%#' info:; }
shot before-hint
before=$(hint_line)
xdotool key h
for _ in $(seq 40); do
    sleep 0.25
    shot hint
    [ "$(hint_line)" != "$before" ] && break
done
[ "$(hint_line)" != "$before" ] || fail "the hint line did not change after H"

# The hint's marks (an amber core with dark edges) on the screen: the line through the centre of
# every square of the solution's first step (as quib-solve gives it from this position), and
# the outline of the piece inside the square where it stops. The first step's piece is small.
HINT_CORE="255,190,0"
hint_pixels() {
    convert "$LAST_SHOT" -crop $((4 * CELL * SCALE))x$((5 * CELL * SCALE))+$((BOARD_LEFT * SCALE))+$((BOARD_TOP * SCALE)) \
        +repage -fill black +opaque "rgb($HINT_CORE)" -fill white -opaque "rgb($HINT_CORE)" -format '%[fx:int(mean*w*h+0.5)]' info:
}
square_column() { echo $(($(printf '%d' "'${1:0:1}") - 65)); }
square_row() { echo $((${1:1:1} - 1)); }
first_step=$("$(dirname "$QUIB")/quib-solve" | sed -n 's/^ *1: //p')
[ -n "$first_step" ] || fail "quib-solve gave no first step"
for square in $first_step; do
    [ "$(pixel "$(cell_centre_x "$(square_column "$square")")" "$(cell_centre_y "$(square_row "$square")")")" = "$HINT_CORE" ] ||
        fail "no hint mark at the centre of $square (first step: $first_step)"
done
stop=${first_step##* }
[ "$(pixel $((BOARD_LEFT + CELL * $(square_column "$stop") + 8)) $((BOARD_TOP + CELL * $(square_row "$stop") + 26)))" = "$HINT_CORE" ] ||
    fail "no outline of the piece on $stop"
[ "$(hint_pixels)" -gt 0 ] || fail "no hint mark on the board"

# From the keyboard: Space picks up the piece under the frame (B4), Down moves it to B5, Space puts
# it down; Ctrl+Z takes it back.
xdotool key space Down space
sleep 0.3
shot keyboard-move
[ "$(hint_pixels)" -eq 0 ] || fail "the hint's marks stayed after the move"
same_colour "the keyboard moved the piece to B5" $(cell_point 1 4) $SMALL_SKIN
same_colour "B4 left by the keyboard move" $(cell_point 1 3) $(goal_skin 1 3)
xdotool key ctrl+z
wait_for_colour 5 "the piece back on B4 after the second Ctrl+Z" $(cell_point 1 3) $SMALL_SKIN

# Solve: the result box appears and is dismissed; the report reaches the clipboard.
click $SOLVE_BUTTON
dismiss_box 60
shot solved
click $COPY_BUTTON
dismiss_box 10
report=$(xclip -o -selection clipboard)
echo "$report" >"$ARTIFACTS/report.txt"
grep -qx 'Optimal: 81 Steps.' <<<"$report" || fail "the copied report lacks 'Optimal: 81 Steps.'"
grep -qx 'Rule: Yes,No' <<<"$report" || fail "the copied report lacks the rule line"

# Auto plays the solution to the goal: the big piece ends on B4-C5.
click $AUTO_BUTTON
wait_for_colour 90 "big piece on the goal" $(cell_point 1 4) 20 $((CELL + 20))
shot goal

# Japanese captions.
click $JPN_BOX
[ "$(xdotool getwindowname "$WID")" = "Trandelソルバー" ] || fail "caption after JPN: $(xdotool getwindowname "$WID")"
shot japanese

# Edit: a small piece from the palette onto B5, then the small piece on A5 off onto the palette.
click $EDIT_BUTTON
shot edit
drag $((VIEW_LEFT + 75)) $((VIEW_TOP + 350)) $(cell_centre_x 1) $(cell_centre_y 4)
shot edit-added
same_colour "palette piece dropped on B5" $(cell_point 1 4) $SMALL_SKIN
drag $(cell_centre_x 0) $(cell_centre_y 4) $((VIEW_LEFT + 90)) $((VIEW_TOP + 250))
shot edit-removed
same_colour "A5 emptied by dropping its piece on the palette" $(cell_point 0 4) $EMPTY_SKIN

# Play: the small piece on D5 is dragged one cell left onto C5, then taken back with Undo.
click $PLAY_BUTTON
drag $(cell_centre_x 3) $(cell_centre_y 4) $(($(cell_centre_x 3) - 85)) $(cell_centre_y 4)
shot played
same_colour "D5 left empty by the drag" $(cell_point 3 4) $EMPTY_SKIN
same_colour "the dragged piece on C5" $(cell_point 2 4) $SMALL_SKIN
click $UNDO_BUTTON
wait_for_colour 5 "the piece back on D5 after Undo" $(cell_point 3 4) $SMALL_SKIN
same_colour "C5 free again after Undo" $(cell_point 2 4) $(goal_skin 2 4)
shot undone

# Close through the window manager; the settings hold the language and the rules.
close_and_wait
settings="$E2E_HOME/.config/vorelin/vorelin_quib.ini"
[ -f "$settings" ] || fail "no settings file after the close"
cp "$settings" "$ARTIFACTS/"
grep -q '^\[QUIB\]' "$settings" || fail "settings: no [QUIB] section"
for expected in Lang=1 Rule1=1 Rule2=0; do
    grep -qx "$expected" "$settings" || fail "settings: $expected missing: $(tr '\n' ' ' <"$settings")"
done
echo "end-to-end: all steps passed; screenshots in $ARTIFACTS"
