# Helpers of the Wayland end-to-end tests: a weston of their own nested in Xvfb (nested_lib.sh),
# whose input is given with xdotool on the X side and handed on by weston to its clients.
# Sourced by the test scripts; they set ARTIFACTS (a folder for screenshots and logs) first.
# shellcheck source=nested_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/nested_lib.sh"
SOCKET=quib-nested-$$
weston --backend=x11-backend.so --socket="$SOCKET" --width=1000 --height=800 --idle-time=0 \
  >"$ARTIFACTS/weston.log" 2>&1 &
PIDS+=($!)
for _ in $(seq 50); do [ -S "$XDG_RUNTIME_DIR/$SOCKET" ] && break; sleep 0.1; done
[ -S "$XDG_RUNTIME_DIR/$SOCKET" ] || fail "weston did not start: $(tail -3 "$ARTIFACTS/weston.log")"
export WAYLAND_DISPLAY=$SOCKET

# Weston's X backend moves its pointer by the motion since the pointer entered its window: the
# pointer enters it from outside first, so that weston's pointer is where the X pointer is.
enter_weston() {
  xdotool mousemove 1270 1015
  sleep 0.3
}
