#!/usr/bin/env bash
# End to end, as a user would: the real program in a real X server, driven with the pointer.
# Usage: window_e2e.sh QUIB_BINARY SKIN_BMP ARTIFACT_FOLDER
QUIB=$1
SKIN=$2
ARTIFACTS=$3
source "$(dirname "$0")/e2e_lib.sh"

rm -rf "$ARTIFACTS"
mkdir -p "$ARTIFACTS"
E2E_HOME=$(mktemp -d /tmp/quib-e2e-XXXXXX)
trap 'stop_all; rm -rf "$E2E_HOME"' EXIT

start_display
start_quib

# The window appears with its caption and the board of the classic layout drawn with the skin.
[ "$(xdotool getwindowname "$WID")" = "Trandel Solver" ] || fail "caption: $(xdotool getwindowname "$WID")"
shot start
# B5 is empty: the goal panel (skin region 375,0) shows there; D1 is drawn but A1's cells are a
# vertical piece (skin region 150,0).
[ "$(pixel $(($(cell_centre_x 1) + 10)) $(($(cell_centre_y 4) + 10)))" = "$(skin_pixel $((375 + 47)) $((75 + 47)))" ] ||
    fail "the goal panel does not show at B5"
[ "$(pixel $((BOARD_LEFT + 20)) $((BOARD_TOP + 100)))" = "$(skin_pixel $((150 + 20)) 100)" ] || fail "vertical piece A1 not drawn"
# The big piece at B1-C2 (skin region 0,0), a small piece at A5 (skin 225,75)
[ "$(pixel $((BOARD_LEFT + 75 + 40)) $((BOARD_TOP + 50)))" = "$(skin_pixel 40 50)" ] || fail "big piece not drawn"
[ "$(pixel $((BOARD_LEFT + 30)) $((BOARD_TOP + 300 + 30)))" = "$(skin_pixel $((225 + 30)) $((75 + 30)))" ] ||
    fail "small piece A5 not drawn"

# Skin regions (x, y) and a point inside a cell, 20 pixels in from its top-left corner.
SMALL_SKIN="$((225 + 20)) $((75 + 20))"
EMPTY_SKIN="$((300 + 20)) $((75 + 20))"
cell_point() { echo "$((BOARD_LEFT + CELL * $1 + 20)) $((BOARD_TOP + CELL * $2 + 20))"; }   # column row
goal_skin() { echo "$((375 + CELL * ($1 - 1) + 20)) $((CELL * ($2 - 3) + 20))"; }           # column row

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
wmctrl -i -c "$WID"
for _ in $(seq 50); do
    kill -0 "$QUIB_PID" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$QUIB_PID" 2>/dev/null; then fail "the program did not end after the close"; fi
wait "$QUIB_PID" || fail "the program ended with status $?"
QUIB_PID=""
settings="$E2E_HOME/.config/vorelin/vorelin_quib.ini"
[ -f "$settings" ] || fail "no settings file after the close"
cp "$settings" "$ARTIFACTS/"
grep -q '^\[QUIB\]' "$settings" || fail "settings: no [QUIB] section"
for expected in Lang=1 Rule1=1 Rule2=0; do
    grep -qx "$expected" "$settings" || fail "settings: $expected missing: $(tr '\n' ' ' <"$settings")"
done
echo "end-to-end: all steps passed; screenshots in $ARTIFACTS"
