#!/usr/bin/env bash
# The real quib binary natively on Wayland, driven as a person would: a weston of its own nested
# in Xvfb, its input given with xdotool on the X side, which weston hands to the window. Checks:
# 4 s without a protocol error; one size declared as both minimum and maximum; a maximise request
# from the title bar Qt draws is withdrawn at once and leaves the window at its size and working
# for 4 s (a drag moves a piece after it); a maximise and a full screen that weston imposes (its
# Super+Shift+M and F) are undone, the window back at its size and working 4 s on; Ctrl+V pastes a layout put on the
# Wayland clipboard; the title bar's close button ends the program with status 0; and, started on
# a layout file, a press off a piece's centre with 1 px of motion moves nothing.
# Usage: wayland_window_e2e.sh QUIB ARTIFACTS [window|offset-press]: the first run, or the press.
set -u
QUIB=$1
ARTIFACTS=$2
MODE=${3:-window}
HERE=$(cd "$(dirname "$0")" && pwd)
QUIB_PID=
# shellcheck source=weston_lib.sh
source "$HERE/weston_lib.sh"

# The window's face (#efefef), decoration and client: "W H X Y" (eroded by 2 px, so that the
# antialiased text of weston's panel drops out, then grown back).
window_box() { colour_box '#efefef'; }
pixel() { convert "$SHOT" -format "%[hex:p{$1,$2}]" info:; }
# Qt's own title bar: 3 px sides, 30 px on top; its buttons 18 px, 5 px apart, 8 px from the right.
locate() {
  read -r BOX_W BOX_H BOX_X BOX_Y <<<"$(window_box)"
  CLIENT_X=$((BOX_X + 3))
  CLIENT_Y=$((BOX_Y + 30))
  CLOSE_X=$((BOX_X + BOX_W - 8 - 9)) MAXIMISE_X=$((BOX_X + BOX_W - 8 - 18 - 5 - 9)) BUTTON_Y=$((BOX_Y + 15))
}
# Client coordinates of the board's cells (the view at 27, 94; the board 180, 30 into it; 75 px cells).
cell_x() { echo $((CLIENT_X + 27 + 180 + 75 * $1 + 37)); }
cell_y() { echo $((CLIENT_Y + 94 + 30 + 75 * $1 + 37)); }
trace_errors() { grep -iE 'protocol error|fatal error|wl_display@1\.error' "$ARTIFACTS/quib.trace"; }

if [ "$MODE" = window ]; then
  env -u QT_QPA_PLATFORM -u DISPLAY WAYLAND_DEBUG=1 "$QUIB" >"$ARTIFACTS/quib.out" 2>"$ARTIFACTS/quib.trace" &
  QUIB_PID=$!
  sleep 4
  kill -0 "$QUIB_PID" 2>/dev/null || fail "quib ended within 4 s: $(grep -v '^\[' "$ARTIFACTS/quib.trace" | tail -3)"
  trace_errors && fail "a protocol error"
  grep -q 'xdg_toplevel@[0-9]*\.set_title' "$ARTIFACTS/quib.trace" || fail "not on Wayland"
  shot start
  locate
  [ "$BOX_W" = 743 ] && [ "$BOX_H" = 581 ] || fail "the window is ${BOX_W}x${BOX_H}, not 737x548 in Qt's title bar"
  echo "window at $CLIENT_X,$CLIENT_Y"
  # The last size hints (Qt's own first, then the window's): the window's geometry, frame included.
  declared="$(grep -oE 'set_min_size\([0-9, ]+\)' "$ARTIFACTS/quib.trace" | tail -1) $(grep -oE 'set_max_size\([0-9, ]+\)' "$ARTIFACTS/quib.trace" | tail -1)"
  [ "$declared" = "set_min_size(743, 581) set_max_size(743, 581)" ] || fail "not one size declared: $declared"
  echo "declared: $declared"

  enter_weston
  xdotool mousemove "$MAXIMISE_X" "$BUTTON_Y"
  sleep 0.3
  xdotool click 1
  sleep 4
  kill -0 "$QUIB_PID" 2>/dev/null || fail "quib ended after the maximise request: $(trace_errors | head -1)"
  trace_errors && fail "a protocol error after the maximise request"
  shot maximise
  read -r w h _ _ <<<"$(window_box)"
  [ "$w $h" = "743 581" ] || fail "the maximise request resized the window to ${w}x${h}"
  # The request went out (the click reached the button) and its withdrawal right behind it, in
  # the same batch; the compositor asked for no size at any time.
  requests=$(grep -E '^\[[0-9. ]+\]  -> ' "$ARTIFACTS/quib.trace" | grep -A1 -E 'xdg_toplevel@[0-9]+\.set_maximized\(\)' |
    grep -oE 'xdg_toplevel@[0-9]+\.[a-z_]+' | sed 's/@[0-9]*//' | tr '\n' ' ')
  [ "$requests" = "xdg_toplevel.set_maximized xdg_toplevel.unset_maximized " ] ||
    fail "not a maximise request withdrawn at once: $requests"
  sized=$(grep -oE 'xdg_toplevel@[0-9]+\.configure\([0-9]+, [0-9]+' "$ARTIFACTS/quib.trace" | grep -vE '\(0, 0$')
  [ -z "$sized" ] || fail "the compositor configured a size: $sized"
  geometries=$(grep -oE 'set_window_geometry\([0-9, ]+\)' "$ARTIFACTS/quib.trace" | sort -u)
  [ "$geometries" = "set_window_geometry(0, 0, 743, 581)" ] || fail "the surface changed size: $geometries"
  # A drag after it: the small piece on B4 down onto B5.
  before=$(pixel "$(cell_x 1)" "$(cell_y 4)")
  xdotool mousemove "$(cell_x 1)" "$(cell_y 3)" mousedown 1
  for step in $(seq 1 15); do xdotool mousemove "$(cell_x 1)" $(($(cell_y 3) + 5 * step)); sleep 0.02; done
  xdotool mouseup 1
  sleep 1
  kill -0 "$QUIB_PID" 2>/dev/null || fail "quib ended at the drag after the maximise request"
  trace_errors && fail "a protocol error after the maximise request"
  shot drag
  [ "$(pixel "$(cell_x 1)" "$(cell_y 4)")" != "$before" ] || fail "the drag after the maximise request moved nothing"
  echo "maximise request: withdrawn ($requests), no size configured, 4 s alive at 737x548, a drag moves the piece"

  # A maximise and a full screen imposed by weston (its Super+Shift+M and F; the window has the
  # keyboard since the drag): the screen's size configured, taken for a frame, the restore asked
  # for; the window back at its size, working.
  count() { grep -cE -e "$1" "$ARTIFACTS/quib.trace"; }
  for imposed in m:maximized f:fullscreen; do
    key=${imposed%%:*} state=${imposed#*:}
    sized=$(count 'xdg_toplevel@[0-9]+\.configure\([1-9]') restores=$(count "-> xdg_toplevel@[0-9]+\.unset_$state\(\)")
    xdotool key "super+shift+$key"
    sleep 4
    kill -0 "$QUIB_PID" 2>/dev/null || fail "quib ended after the imposed $state: $(trace_errors | head -1)"
    trace_errors && fail "a protocol error after the imposed $state"
    [ "$(count 'xdg_toplevel@[0-9]+\.configure\([1-9]')" -gt "$sized" ] || fail "weston imposed no $state"
    [ "$(count "-> xdg_toplevel@[0-9]+\.unset_$state\(\)")" -gt "$restores" ] || fail "no restore asked for after the imposed $state"
    last_geometry=$(grep -oE 'set_window_geometry\([0-9, ]+\)' "$ARTIFACTS/quib.trace" | tail -1)
    [ "$last_geometry" = "set_window_geometry(0, 0, 743, 581)" ] || fail "the surface stays at $last_geometry"
    shot "imposed-$state"
    locate
    [ "$BOX_W $BOX_H" = "743 581" ] || fail "the imposed $state left the window at ${BOX_W}x${BOX_H}"
    echo "imposed $state: taken for a frame and undone, 4 s alive at 737x548"
  done

  # A paste: a layout with an empty A1 put on the Wayland clipboard.
  printf '.@@|\n.@@|\n|--*\n|**.\n*..*\n' | wl-copy --type text/plain 2>"$ARTIFACTS/wl-copy.log" &
  PIDS+=($!)
  sleep 0.5
  a1_before=$(pixel "$(cell_x 0)" "$(cell_y 0)")
  xdotool mousemove "$(cell_x 2)" $((CLIENT_Y + 94 + 10)) click 1   # the label strip: focus, no piece
  xdotool key ctrl+v
  sleep 1.5
  shot paste
  [ "$(pixel "$(cell_x 0)" "$(cell_y 0)")" != "$a1_before" ] || fail "Ctrl+V did not paste the layout"
  echo "paste: the layout from the Wayland clipboard is on the board"

  xdotool mousemove "$CLOSE_X" "$BUTTON_Y" click 1
  for _ in $(seq 50); do kill -0 "$QUIB_PID" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$QUIB_PID" 2>/dev/null && fail "the program did not end after the close"
  wait "$QUIB_PID"
  status=$?
  QUIB_PID=
  [ "$status" -eq 0 ] || fail "the program ended with status $status"
  trace_errors && fail "a protocol error"
fi

if [ "$MODE" = offset-press ]; then
  # Started on a layout file: |@@|/|@@|/|..|/|--|/****. A press 6 px above the big piece's bottom
  # edge, 1 px of motion up and a release move nothing (the piece follows the hand's offset from
  # where it was pressed; Wayland cannot place the pointer on the piece's centre).
  printf '|@@|\n|@@|\n|..|\n|--|\n****\n' >"$WORK/offset.quib"
  env -u QT_QPA_PLATFORM -u DISPLAY WAYLAND_DEBUG=1 "$QUIB" "$WORK/offset.quib" >"$ARTIFACTS/quib.out" 2>"$ARTIFACTS/quib-offset.trace" &
  QUIB_PID=$!
  sleep 3
  shot offset-before
  locate
  enter_weston
  b3=$(pixel "$(cell_x 1)" "$(cell_y 2)")
  press_y=$((CLIENT_Y + 94 + 30 + 150 - 6))
  xdotool mousemove "$(cell_x 1)" "$press_y" mousedown 1
  sleep 0.2
  xdotool mousemove "$(cell_x 1)" $((press_y - 1))
  sleep 0.2
  xdotool mouseup 1
  sleep 1
  shot offset-after
  [ "$(pixel "$(cell_x 1)" "$(cell_y 2)")" = "$b3" ] || fail "a press off the centre moved the big piece"
  echo "a press off the centre moves nothing"
  xdotool mousemove "$CLOSE_X" "$BUTTON_Y" click 1
  for _ in $(seq 50); do kill -0 "$QUIB_PID" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$QUIB_PID" 2>/dev/null && fail "the second window did not end after the close"
  QUIB_PID=
fi
echo PASS
