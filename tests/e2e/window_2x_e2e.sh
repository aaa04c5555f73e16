#!/usr/bin/env bash
# End to end on a dense screen: the real program at QT_SCALE_FACTOR=2 in an X server large enough
# for its window. The board must show the 2x skin pixel for pixel at twice its places, and a drag
# must move the piece under the pointer.
# Usage: window_2x_e2e.sh QUIB_BINARY SKIN_2X_BMP ARTIFACT_FOLDER
QUIB=$1
SKIN=$2
ARTIFACTS=$3
E2E_SCALE=2
E2E_SCREEN=2560x1600x24
source "$(dirname "$0")/e2e_lib.sh"

start_run

start_display
start_quib

# The client area holds twice the pixels of the template's size each way.
width=$(xwininfo -id "$WID" | awk '/Width:/ {print $2}')
[ "$width" -ge 1400 ] || fail "window width $width: not drawn at 2x"
shot start
expect_classic_board

# Play: the small piece on D5 dragged one cell left onto C5.
drag $(cell_centre_x 3) $(cell_centre_y 4) $(($(cell_centre_x 3) - 85)) $(cell_centre_y 4)
shot played
same_colour "D5 left empty by the drag" $(cell_point 3 4) $EMPTY_SKIN
same_colour "the dragged piece on C5" $(cell_point 2 4) $SMALL_SKIN

close_and_wait
echo "end-to-end at 2x: all steps passed; screenshots in $ARTIFACTS"
