#!/usr/bin/env bash
# The clipboard read on Wayland, natively, in a weston nested in Xvfb: an owner that never hands
# its text over is given up on after the one-second wait, as no answer (not as "no text"); a
# program that answers (wl-copy) gives its text.
# Usage: wayland_clipboard_e2e.sh PROBE ARTIFACTS (PROBE: the wayland_probe program)
set -u
PROBE=$1
ARTIFACTS=$2
HERE=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=weston_lib.sh
source "$HERE/weston_lib.sh"
export QT_QPA_PLATFORM=wayland
enter_weston

# click_colour COLOUR: a click at the middle of the window of that colour.
click_colour() {
  shot "$2"
  read -r w h x y <<<"$(colour_box "$1")"
  [ "$w" -gt 100 ] 2>/dev/null || fail "no $1 window"
  xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 1
}

# read_clipboard NAME: the reader's line once its window is clicked.
read_clipboard() {
  "$PROBE" read >"$ARTIFACTS/$1.out" 2>"$ARTIFACTS/$1.err" &
  local reader=$!
  PIDS+=($reader)
  sleep 1.5
  click_colour '#00ff00' "$1"
  for _ in $(seq 60); do kill -0 "$reader" 2>/dev/null || break; sleep 0.1; done
  cat "$ARTIFACTS/$1.out"
}

"$PROBE" own >"$ARTIFACTS/owner.out" 2>"$ARTIFACTS/owner.err" &
PIDS+=($!)
sleep 1.5
click_colour '#ff0000' owner
sleep 0.5
grep -q owned "$ARTIFACTS/owner.out" || fail "the owner did not take the clipboard"
line=$(read_clipboard silent)
read -r _ result _ ms _ <<<"$line"
[ "$result" = -1 ] || fail "a silent owner gave \"$line\", not no answer (-1)"
[ "$ms" -lt 1600 ] || fail "the read of a silent owner took $ms ms"
echo "silent owner: $line"

printf 'layout\n' | wl-copy --type text/plain 2>"$ARTIFACTS/wl-copy.log" &
PIDS+=($!)
sleep 0.5
line=$(read_clipboard answering)
read -r _ result _ ms _ <<<"$line"
[ "$result" = 7 ] || fail "wl-copy's text gave \"$line\", not its 7 bytes"
echo "answering owner: $line"
echo PASS
