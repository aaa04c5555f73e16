#!/usr/bin/env bash
# End to end: a layout brought into the real window, from the command line and from the clipboard.
# Usage: layout_e2e.sh QUIB_BINARY SKIN_BMP ARTIFACT_FOLDER
QUIB=$1
SKIN=$2
ARTIFACTS=$3
source "$(dirname "$0")/e2e_lib.sh"

CLIP_PID=""
# A stopped xclip ends only once continued.
E2E_CLEANUP='[ -n "$CLIP_PID" ] && { kill -CONT "$CLIP_PID"; kill "$CLIP_PID"; } 2>/dev/null'
start_run

VERTICAL_SKIN="$((150 + 20)) 20"
HORIZONTAL_SKIN="$((225 + 20)) 20"
BIG_SKIN="20 20"

start_display

# A saved report as the argument: its layout is on the board, not the classic one (which has a
# vertical piece on A1 and small pieces on B4 and C4).
layout_file="$E2E_HOME/fourteen steps.txt"
printf '*@@*\r\n*@@*\r\n|--|\r\n|..|\r\n*..*\r\nRule: Yes,No\r\nOptimal: 14 Steps.\r\n' >"$layout_file"
start_quib "$layout_file"
shot from-file
[ -z "$(message_box)" ] || fail "a message box came up for a valid layout file"
same_colour "small piece on A1" $(cell_point 0 0) $SMALL_SKIN
same_colour "big piece on B1" $(cell_point 1 0) $BIG_SKIN
same_colour "small piece on D1" $(cell_point 3 0) $SMALL_SKIN
same_colour "horizontal piece on B3" $(cell_point 1 2) $HORIZONTAL_SKIN
same_colour "B4 empty" $(cell_point 1 3) $(goal_skin 1 3)

# A bare picture on the clipboard, pasted with Ctrl+V: a new game on it.
printf '\n.|@@\n.|@@\n**--\n*..*\n*..*\n' | xclip -quiet -selection clipboard -i >/dev/null 2>&1 &
CLIP_PID=$!
sleep 0.3
xdotool windowactivate --sync "$WID" 2>/dev/null || true
xdotool key ctrl+v
wait_for_colour 5 "vertical piece on B1 after the paste" $(cell_point 1 0) $VERTICAL_SKIN
shot pasted
[ -z "$(message_box)" ] || fail "a message box came up for a valid picture"
same_colour "A1 empty" $(cell_point 0 0) $EMPTY_SKIN
same_colour "big piece on C1" $(cell_point 2 0) $BIG_SKIN
same_colour "horizontal piece on C3" $(cell_point 2 2) $HORIZONTAL_SKIN
same_colour "small piece on A4" $(cell_point 0 3) $SMALL_SKIN

# Something else on the clipboard: the reader's fault in a box, the board unchanged.
kill "$CLIP_PID" 2>/dev/null || true
printf 'no picture\n' | xclip -quiet -selection clipboard -i >/dev/null 2>&1 &
CLIP_PID=$!
sleep 0.3
xdotool key ctrl+v
dismiss_box 10
shot after-garbage
same_colour "big piece still on C1" $(cell_point 2 0) $BIG_SKIN

# A clipboard owner that never answers (an xclip stopped while it holds the clipboard): the window
# gives up after its bound of a second and says so, where a plain read would freeze it for 15 s.
kill "$CLIP_PID" 2>/dev/null || true
printf '|@@|/|@@|/|--|/|**|/*..*\n' | xclip -quiet -selection clipboard -i >/dev/null 2>&1 &
CLIP_PID=$!
sleep 0.3
kill -STOP "$CLIP_PID"
started=$(date +%s%N)
xdotool key ctrl+v
box=""
for _ in $(seq 200); do
    box=$(message_box)
    [ -n "$box" ] && break
    sleep 0.05
done
frozen=$((($(date +%s%N) - started) / 1000000))
[ -n "$box" ] || fail "no message box after a paste from a silent clipboard owner"
echo "silent clipboard owner: the message came after $frozen ms"
[ "$frozen" -lt 3000 ] || fail "the window waited $frozen ms for a clipboard owner that never answers"
dismiss_box 5
kill -CONT "$CLIP_PID" 2>/dev/null || true
kill "$CLIP_PID" 2>/dev/null || true
CLIP_PID=""
same_colour "big piece still on C1 after the silent clipboard" $(cell_point 2 0) $BIG_SKIN

# A one-line code with its Rule line, pasted: a new game on the classic layout.
printf '|@@| / |@@| / |--| / |**| / *..*\nRule: No,Yes\n' | xclip -quiet -selection clipboard -i >/dev/null 2>&1 &
CLIP_PID=$!
sleep 0.3
xdotool key ctrl+v
wait_for_colour 5 "the classic vertical piece on A1 after the one-line paste" $(cell_point 0 0) $VERTICAL_SKIN
[ -z "$(message_box)" ] || fail "a message box came up for a valid one-line code"

# A file that does not exist: its message comes first, then the window with the classic layout.
wmctrl -i -c "$WID"
wait "$QUIB_PID" || fail "the program ended with status $?"
"$QUIB" "$E2E_HOME/absent.txt" >>"$ARTIFACTS/quib.log" 2>&1 &
QUIB_PID=$!
box=$(timeout 20 xdotool search --sync --onlyvisible --name '^Trandel' | head -n 1) || fail "no message box at start"
shot_box "$box"
xdotool windowactivate --sync "$box" key Return 2>/dev/null || xdotool key --window "$box" Return
WID=""
for _ in $(seq 100); do
    WID=$(xdotool search --onlyvisible --name '^Trandel' 2>/dev/null | grep -vx "$box" | head -n 1 || true)
    [ -n "$WID" ] && break
    sleep 0.1
done
[ -n "$WID" ] || fail "the window did not appear after the message"
sleep 0.5
shot classic-after-fault
same_colour "the classic vertical piece on A1" $(cell_point 0 0) $VERTICAL_SKIN
same_colour "the classic small piece on B4" $(cell_point 1 3) $SMALL_SKIN

echo "layout end-to-end: all steps passed; screenshots in $ARTIFACTS"
