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

rm -rf "$ARTIFACTS"
mkdir -p "$ARTIFACTS"
E2E_HOME=$(mktemp -d /tmp/quib-e2e-XXXXXX)
trap 'stop_all; rm -rf "$E2E_HOME"' EXIT

start_display
start_quib

# The client area holds twice the pixels of the template's size each way.
width=$(xwininfo -id "$WID" | awk '/Width:/ {print $2}')
[ "$width" -ge 1400 ] || fail "window width $width: not drawn at 2x"
shot start
# Classic layout, checked at points 20 to 50 pixels into the images: the goal panel at B5, the
# vertical piece on A1, the big piece on B1-C2, the small piece on A5.
[ "$(pixel $(($(cell_centre_x 1) + 10)) $(($(cell_centre_y 4) + 10)))" = "$(skin_pixel $((375 + 47)) $((75 + 47)))" ] ||
    fail "the goal panel does not show at B5"
[ "$(pixel $((BOARD_LEFT + 20)) $((BOARD_TOP + 100)))" = "$(skin_pixel $((150 + 20)) 100)" ] || fail "vertical piece A1 not drawn"
[ "$(pixel $((BOARD_LEFT + 75 + 40)) $((BOARD_TOP + 50)))" = "$(skin_pixel 40 50)" ] || fail "big piece not drawn"
[ "$(pixel $((BOARD_LEFT + 30)) $((BOARD_TOP + 300 + 30)))" = "$(skin_pixel $((225 + 30)) $((75 + 30)))" ] ||
    fail "small piece A5 not drawn"

# Play: the small piece on D5 dragged one cell left onto C5.
SMALL_SKIN="$((225 + 20)) $((75 + 20))"
EMPTY_SKIN="$((300 + 20)) $((75 + 20))"
cell_point() { echo "$((BOARD_LEFT + CELL * $1 + 20)) $((BOARD_TOP + CELL * $2 + 20))"; }   # column row
drag $(cell_centre_x 3) $(cell_centre_y 4) $(($(cell_centre_x 3) - 85)) $(cell_centre_y 4)
shot played
same_colour "D5 left empty by the drag" $(cell_point 3 4) $EMPTY_SKIN
same_colour "the dragged piece on C5" $(cell_point 2 4) $SMALL_SKIN

wmctrl -i -c "$WID"
for _ in $(seq 50); do
    kill -0 "$QUIB_PID" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$QUIB_PID" 2>/dev/null; then fail "the program did not end after the close"; fi
wait "$QUIB_PID" || fail "the program ended with status $?"
QUIB_PID=""
echo "end-to-end at 2x: all steps passed; screenshots in $ARTIFACTS"
