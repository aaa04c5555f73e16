#!/usr/bin/env bash
# The real quib binary natively on Wayland, under a headless weston of its own: it starts there
# (not through X), runs 4 s with no protocol error, declares its one size (its geometry, the frame
# Qt draws included) as both its minimum and its maximum and keeps its surface at that size; and with a stale WAYLAND_DISPLAY and no X display
# it ends with one line and status 1.
# Usage: wayland_e2e.sh QUIB ARTIFACTS
set -u
QUIB=$1
ARTIFACTS=$2
mkdir -p "$ARTIFACTS"
WORK=$(mktemp -d)
export XDG_RUNTIME_DIR=$WORK/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
export HOME=$WORK/home XDG_CONFIG_HOME=$WORK/home
mkdir -p "$HOME"
SOCKET=quib-e2e-$$
WESTON_PID=
QUIB_PID=
cleanup() {
  [ -n "$QUIB_PID" ] && kill "$QUIB_PID" 2>/dev/null
  [ -n "$WESTON_PID" ] && kill "$WESTON_PID" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$WORK"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

weston --backend=headless-backend.so --socket="$SOCKET" --width=1024 --height=768 \
  > "$ARTIFACTS/weston.log" 2>&1 &
WESTON_PID=$!
for _ in $(seq 50); do [ -S "$XDG_RUNTIME_DIR/$SOCKET" ] && break; sleep 0.1; done
[ -S "$XDG_RUNTIME_DIR/$SOCKET" ] || fail "weston did not start: $(tail -3 "$ARTIFACTS/weston.log")"

# Natively: no X display in reach, the protocol traced.
env -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY="$SOCKET" WAYLAND_DEBUG=1 "$QUIB" \
  > "$ARTIFACTS/quib.out" 2> "$ARTIFACTS/quib.trace" &
QUIB_PID=$!
sleep 4
kill -0 "$QUIB_PID" 2>/dev/null || fail "quib ended within 4 s: $(grep -v '^\[' "$ARTIFACTS/quib.trace" | tail -3)"
grep -q 'xdg_toplevel@[0-9]*\.set_title' "$ARTIFACTS/quib.trace" || fail "no xdg_toplevel: not on Wayland"
if grep -qiE 'protocol error|fatal error|wl_display@1\.error' "$ARTIFACTS/quib.trace"; then
  fail "a protocol error: $(grep -iE 'protocol error|fatal error|wl_display@1\.error' "$ARTIFACTS/quib.trace" | head -1)"
fi
# The last size hints: Qt's own come first, without the frame and with no maximum.
mins=$(grep -o 'set_min_size([0-9]*, [0-9]*)' "$ARTIFACTS/quib.trace" | sed 's/set_min_size//' | tail -1)
maxs=$(grep -o 'set_max_size([0-9]*, [0-9]*)' "$ARTIFACTS/quib.trace" | sed 's/set_max_size//' | tail -1)
geometries=$(grep -o 'set_window_geometry([0-9]*, [0-9]*, [0-9]*, [0-9]*)' "$ARTIFACTS/quib.trace" | sort -u)
[ "$mins" = "(743, 581)" ] || fail "not the one size as the minimum: $mins"
[ "$maxs" = "(743, 581)" ] || fail "not the one size as the maximum: $maxs"
# The surface: the client area and the 3 px sides and 30 px title bar Qt draws around it.
[ "$geometries" = "set_window_geometry(0, 0, 743, 581)" ] || fail "the surface changed size: $geometries"
echo "one size declared as minimum and maximum: $mins $maxs; the surface stays $geometries"
kill "$QUIB_PID"
wait "$QUIB_PID" 2>/dev/null
QUIB_PID=

# A stale WAYLAND_DISPLAY (no compositor behind it) and no X display: one line, status 1.
out=$(env -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY=quib-gone-$$ "$QUIB" 2>&1)
status=$?
[ "$status" -eq 1 ] || fail "a stale WAYLAND_DISPLAY ended with $status: $out"
[ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] && [ -n "$out" ] || fail "not one line: $out"
echo "stale WAYLAND_DISPLAY: status 1, \"$out\""
echo "PASS"
