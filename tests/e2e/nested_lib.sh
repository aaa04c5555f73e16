# Helpers of the end-to-end tests that nest a Wayland compositor in Xvfb (the first free display
# from :150; the tests share a lock and run one at a time): the compositor's input is given with
# xdotool on the X side, and screenshots are taken of the X screen. Sourced by weston_lib.sh and
# the test scripts; they set ARTIFACTS (a folder for screenshots and logs) first.
rm -rf "$ARTIFACTS"
mkdir -p "$ARTIFACTS"
WORK=$(mktemp -d)
export XDG_RUNTIME_DIR=$WORK/runtime HOME=$WORK/home XDG_CONFIG_HOME=$WORK/home
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir -p "$HOME"
PIDS=()
cleanup() {
  [ -n "${QUIB_PID:-}" ] && kill "$QUIB_PID" 2>/dev/null
  for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$WORK"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; [ -n "${SHOT:-}" ] && echo "screenshot: $SHOT"; exit 1; }

for display in $(seq 150 190); do
  [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ] && continue
  Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  PIDS+=($!)
  export DISPLAY=":$display"
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  xdpyinfo >/dev/null 2>&1 && break
done
xdpyinfo >/dev/null 2>&1 || fail "no X server"

# shot NAME: the X screen (the compositor's window and the clients in it) into $ARTIFACTS/NAME.png
shot() { SHOT="$ARTIFACTS/$1.png"; xwd -root -silent | convert xwd:- "$SHOT"; }
# colour_box COLOUR: where the last shot shows a region of that colour, "W H X Y".
colour_box() {
  convert "$SHOT" -fill black +opaque "$1" -fill white -opaque "$1" -morphology Erode Square:2 -trim \
    -format '%w %h %X %Y' info: | { read -r w h x y; echo $((w + 4)) $((h + 4)) $((x - 2)) $((y - 2)); }
}
# uncovered_cell CX CY SX SY SW SH: the centre "X Y" of the last of the board's cells (the client
# area at CX, CY) that a window at SX, SY, SW x SH (and its title bar) leaves uncovered, or nothing.
uncovered_cell() {
  local cell x y
  for cell in $(seq 19 -1 0); do
    x=$(($1 + 27 + 180 + 75 * (cell % 4) + 37)) y=$(($2 + 94 + 30 + 75 * (cell / 4) + 37))
    if [ $x -lt $(($3 - 20)) ] || [ $x -gt $(($3 + $5 + 20)) ] || [ $y -lt $(($4 - 40)) ] || [ $y -gt $(($4 + $6 + 20)) ]; then
      echo "$x $y"
      return
    fi
  done
}
# drag_to X1 Y1 X2 Y2: a press at X1, Y1, the pointer carried to X2, Y2 in 20 steps, a release.
drag_to() {
  local step
  xdotool mousemove "$1" "$2" mousedown 1
  sleep 0.3
  for step in $(seq 1 20); do
    xdotool mousemove $(($1 + ($3 - $1) * step / 20)) $(($2 + ($4 - $2) * step / 20))
    sleep 0.05
  done
  sleep 0.5
  xdotool mouseup 1
}
