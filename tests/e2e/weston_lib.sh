# Helpers of the Wayland end-to-end tests: a weston of their own nested in Xvfb (the first free
# display from :150; the tests share a lock and run one at a time), whose input is
# given with xdotool on the X side and handed on by weston to its clients, and screenshots.
# Sourced by the test scripts; they set ARTIFACTS (a folder for screenshots and logs) first.
rm -rf "$ARTIFACTS"
mkdir -p "$ARTIFACTS"
WORK=$(mktemp -d)
export XDG_RUNTIME_DIR=$WORK/runtime HOME=$WORK/home XDG_CONFIG_HOME=$WORK/home
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir -p "$HOME"
SOCKET=quib-nested-$$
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
weston --backend=x11-backend.so --socket="$SOCKET" --width=1000 --height=800 --idle-time=0 \
  >"$ARTIFACTS/weston.log" 2>&1 &
PIDS+=($!)
for _ in $(seq 50); do [ -S "$XDG_RUNTIME_DIR/$SOCKET" ] && break; sleep 0.1; done
[ -S "$XDG_RUNTIME_DIR/$SOCKET" ] || fail "weston did not start: $(tail -3 "$ARTIFACTS/weston.log")"
export WAYLAND_DISPLAY=$SOCKET

# shot NAME: the X screen (weston's window and quib in it) into $ARTIFACTS/NAME.png
shot() { SHOT="$ARTIFACTS/$1.png"; xwd -root -silent | convert xwd:- "$SHOT"; }
# Weston's X backend moves its pointer by the motion since the pointer entered its window: the
# pointer enters it from outside first, so that weston's pointer is where the X pointer is.
enter_weston() {
  xdotool mousemove 1270 1015
  sleep 0.3
}
# colour_box COLOUR: where the last shot shows a region of that colour, "W H X Y".
colour_box() {
  convert "$SHOT" -fill black +opaque "$1" -fill white -opaque "$1" -morphology Erode Square:2 -trim \
    -format '%w %h %X %Y' info: | { read -r w h x y; echo $((w + 4)) $((h + 4)) $((x - 2)) $((y - 2)); }
}
