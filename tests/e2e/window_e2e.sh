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
