#!/usr/bin/env bash
# The window's memory over a long session in a real X server (Xvfb, openbox, xdotool): ROUNDS rounds
# of paste, a move, four hints, Solver (its box dismissed), Copy (its box dismissed) and Play; the
# resident size (kB) after each round is printed as "ROUND RSS".
# Usage: bench/memory_rounds.sh QUIB ROUNDS
#   HEAPTRACK=FILE  runs quib under heaptrack into FILE and kills it after the last round, so that
#                   "leaked" in heaptrack_print is the heap alive at that moment; two runs of
#                   different length compared with heaptrack_print -d show what a round leaves.
QUIB_BINARY=$1
ROUNDS=$2
ARTIFACTS=$(mktemp -d /tmp/quib-memory-XXXXXX)
source "$(dirname "$0")/../tests/e2e/e2e_lib.sh"
E2E_CLEANUP='rm -rf "$ARTIFACTS"'

start_run
if [ -n "${HEAPTRACK:-}" ]; then
    QUIB="$ARTIFACTS/quib-under-heaptrack"
    printf '#!/bin/sh\nexec heaptrack -o "%s" "%s" "$@"\n' "$HEAPTRACK" "$QUIB_BINARY" >"$QUIB"
    chmod +x "$QUIB"
else
    QUIB=$QUIB_BINARY
fi
layout="$ARTIFACTS/nine.txt"
printf '.|@@\n.|@@\n**--\n*..*\n*..*\n' >"$layout"
start_display
start_quib
sleep 1
pid=$QUIB_PID
[ -z "${HEAPTRACK:-}" ] || pid=$(pgrep -P "$QUIB_PID" -x quib)

for round in $(seq 1 "$ROUNDS"); do
    xclip -selection clipboard <"$layout"
    xdotool key --window "$WID" ctrl+v
    sleep 0.2
    drag "$(cell_centre_x 0)" "$(cell_centre_y 4)" $(($(cell_centre_x 0) + 45)) "$(cell_centre_y 4)"
    for _ in 1 2 3 4; do xdotool key --window "$WID" h; sleep 0.15; done
    click $SOLVE_BUTTON
    dismiss_box 60
    click $COPY_BUTTON
    dismiss_box 10
    click $PLAY_BUTTON
    echo "$round $(awk '/VmRSS/ {print $2}' "/proc/$pid/status")"
done
if [ -n "${HEAPTRACK:-}" ]; then
    kill -9 "$pid"
    sleep 8   # heaptrack writes its file
else
    close_and_wait
fi
