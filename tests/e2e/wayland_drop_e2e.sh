#!/usr/bin/env bash
# A layout file dragged from a Wayland program (the probe's drag source, offering the file's URL
# as a copy or a move, the move first, as a file manager does) and dropped on the board of quib,
# natively on Wayland, opens there, taken as a copy.
# Usage: wayland_drop_e2e.sh QUIB PROBE ARTIFACTS
set -u
QUIB=$1
PROBE=$2
ARTIFACTS=$3
HERE=$(cd "$(dirname "$0")" && pwd)
QUIB_PID=
# shellcheck source=weston_lib.sh
source "$HERE/weston_lib.sh"

printf '.@@|\n.@@|\n|--*\n|**.\n*..*\n' >"$WORK/dropped.quib"
env -u DISPLAY -u QT_QPA_PLATFORM "$QUIB" >"$ARTIFACTS/quib.out" 2>&1 &
QUIB_PID=$!
sleep 3
shot before
read -r qw qh qx qy <<<"$(colour_box '#efefef')"
[ "$qw" -gt 600 ] 2>/dev/null || fail "no quib window"
# The source after the window, so that it is on top of it.
QT_QPA_PLATFORM=wayland "$PROBE" drag "$WORK/dropped.quib" >"$ARTIFACTS/source.out" 2>&1 &
SOURCE_PID=$!
PIDS+=($SOURCE_PID)
sleep 2
shot source
read -r sw sh sx sy <<<"$(colour_box '#0000ff')"
[ "$sw" -gt 100 ] 2>/dev/null || fail "no drag source"
# The client area: 3 px in and 30 px down in the title bar Qt draws.
cx=$((qx + 3)) cy=$((qy + 30))
a1_x=$((cx + 27 + 180 + 37)) a1_y=$((cy + 94 + 30 + 37))
# The drop on the last of the board's cells that the source does not cover.
read -r target_x target_y <<<"$(uncovered_cell "$cx" "$cy" "$sx" "$sy" "$sw" "$sh")"
[ -n "$target_x" ] || fail "the source covers the whole board"
enter_weston
drag_to $((sx + sw / 2)) $((sy + sh / 2)) "$target_x" "$target_y"
sleep 1.5
kill "$SOURCE_PID" 2>/dev/null
sleep 0.5
shot after
before=$(convert "$ARTIFACTS/before.png" -format "%[hex:p{$a1_x,$a1_y}]" info:)
after=$(convert "$SHOT" -format "%[hex:p{$a1_x,$a1_y}]" info:)
[ "$before" != "$after" ] || fail "the dropped layout did not open (A1 still $after; source: $(cat "$ARTIFACTS/source.out"))"
# The source learns the action taken: 1, Qt's CopyAction.
grep -q '^dropped 1$' "$ARTIFACTS/source.out" || fail "the drop was not taken as a copy: $(cat "$ARTIFACTS/source.out")"
echo "dropped from a Wayland program: the layout opened, taken as a copy"
echo PASS
