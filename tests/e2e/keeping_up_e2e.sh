#!/usr/bin/env bash
# End to end: the window keeps up with its user. A rule switch clears the hint's marks, two
# Spaces on Undo take back two steps, the arrows on the mode buttons keep the game, and a paste
# after a finished game leaves nothing old for Copy.
# Usage: keeping_up_e2e.sh QUIB_BINARY SKIN_BMP ARTIFACT_FOLDER
QUIB=$1
SKIN=$2
ARTIFACTS=$3
source "$(dirname "$0")/e2e_lib.sh"

E2E_CLEANUP='[ -n "${CLIP_PID:-}" ] && kill "$CLIP_PID" 2>/dev/null'
start_run
start_display
start_quib
shot start
expect_classic_board

RULE1_NO="654 37"   # the "No" radio of Continuous Movement, from the template
HINT_CORE="255,190,0"
hint_pixels() {
    convert "$LAST_SHOT" -crop $((4 * CELL))x$((5 * CELL))+$BOARD_LEFT+$BOARD_TOP +repage \
        -fill black +opaque "rgb($HINT_CORE)" -fill white -opaque "rgb($HINT_CORE)" -format '%[fx:int(mean*w*h+0.5)]' info:
}
# Puts text on the clipboard, held by an xclip of its own.
clipboard() {
    [ -n "${CLIP_PID:-}" ] && kill "$CLIP_PID" 2>/dev/null
    printf '%s' "$1" | xclip -quiet -selection clipboard -i >/dev/null 2>&1 &
    CLIP_PID=$!
    sleep 0.3
}

# A rule switch takes the hint's marks off the board.
xdotool key h
for _ in $(seq 40); do
    sleep 0.25
    shot hint
    [ "$(hint_pixels)" -gt 0 ] && break
done
[ "$(hint_pixels)" -gt 0 ] || fail "no hint marks after H"
click $RULE1_NO
sleep 0.3
shot rule-switched
[ "$(hint_pixels)" -eq 0 ] || fail "the hint's marks stayed after a rule switch"

# Two steps (B4 down, then C4 down), Tab to Undo, two Spaces: both steps go back.
drag $(cell_centre_x 1) $(cell_centre_y 3) $(cell_centre_x 1) $(($(cell_centre_y 3) + 85))
drag $(cell_centre_x 2) $(cell_centre_y 3) $(cell_centre_x 2) $(($(cell_centre_y 3) + 85))
shot two-steps
same_colour "B4 left by the first step" $(cell_point 1 3) $(goal_skin 1 3)
same_colour "C4 left by the second step" $(cell_point 2 3) $(goal_skin 2 3)
xdotool key Tab Tab Tab   # the report, JPN, Undo
sleep 0.2
xdotool key space
sleep 0.05
xdotool key space
wait_for_colour 5 "the piece back on C4 after the first Space" $(cell_point 2 3) $SMALL_SKIN
wait_for_colour 5 "the piece back on B4 after the second Space" $(cell_point 1 3) $SMALL_SKIN
shot two-undos

# A move, Tab to the mode buttons, Left and Right: the focus moves, the game stays.
drag $(cell_centre_x 1) $(cell_centre_y 3) $(cell_centre_x 1) $(($(cell_centre_y 3) + 85))
xdotool key Tab Tab Tab Tab Tab   # the report, JPN, Undo, Copy, Play
sleep 0.2
xdotool key Left
sleep 0.3
xdotool key Right
sleep 0.5
shot mode-arrows
same_colour "the move kept after Left and Right on the mode buttons" $(cell_point 1 4) $SMALL_SKIN
same_colour "B4 still empty after Left and Right" $(cell_point 1 3) $(goal_skin 1 3)

# A finished game, then a paste: Copy has nothing old to hand out.
clipboard $'*...\n....\n.@@.\n.@@.\n....\n'
xdotool key ctrl+v
sleep 0.5
drag $(cell_centre_x 1) $(cell_centre_y 2) $(cell_centre_x 1) $(($(cell_centre_y 2) + 85))
dismiss_box 10   # the congratulations
PASTED=$'|@@|\n|@@|\n|--|\n|**|\n*..*\n'
clipboard "$PASTED"
xdotool key ctrl+v
sleep 0.5
click $COPY_BUTTON
for _ in $(seq 50); do [ -n "$(message_box)" ] && break; sleep 0.1; done
box=$(message_box)
[ -n "$box" ] || fail "Copy after the paste showed no box"
shot_box "$box"
dismiss_box 5
held=$(timeout 5 xclip -o -selection clipboard)
[ "$held" = "${PASTED%$'\n'}" ] || fail "Copy after the paste put something on the clipboard: '$held'"

close_and_wait
echo "keeping-up end-to-end: all steps passed; screenshots in $ARTIFACTS"
