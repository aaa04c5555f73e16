#!/usr/bin/env bash
# A layout file dragged from a native Wayland program (the probe's drag source) and dropped on the
# board of quib running through XWayland, as on a Wayland desktop where both X and Wayland answer
# (quib then goes through X), opens there. The compositor is sway nested in Xvfb (its X11 backend,
# the pointer driven with xdotool on the X side): its XWayland hands a Wayland drag on to X
# windows, weston's does not. sway refuses to run as root, so as root the compositor and both
# programs run as nobody.
# Usage: xwayland_drop_e2e.sh QUIB PROBE ARTIFACTS
set -u
QUIB=$1
PROBE=$2
ARTIFACTS=$3
HERE=$(cd "$(dirname "$0")" && pwd)
QUIB_PID=
# shellcheck source=nested_lib.sh
source "$HERE/nested_lib.sh"

AS=()
if [ "$(id -u)" -eq 0 ]; then
  AS=(setpriv --reuid="$(id -u nobody)" --regid="$(id -g nobody)" --clear-groups)
  chmod 711 "$WORK"
  chown "$(id -u nobody):$(id -g nobody)" "$XDG_RUNTIME_DIR" "$HOME"
  # The build folder may be out of nobody's reach: the programs run from copies of their own.
  mkdir -m 755 "$WORK/bin"
  cp "$QUIB" "$PROBE" "$WORK/bin/"
  QUIB=$WORK/bin/$(basename "$QUIB") PROBE=$WORK/bin/$(basename "$PROBE")
fi
# Every window floats where it opens, without borders: quib's client area is its #efefef box.
cat >"$WORK/sway.config" <<'CONFIG'
output * resolution 1200x900
xwayland enable
default_border none
default_floating_border none
for_window [app_id=".*"] floating enable
for_window [class=".*"] floating enable
CONFIG
export SWAYSOCK=$XDG_RUNTIME_DIR/sway.sock
env -u WAYLAND_DISPLAY WLR_BACKENDS=x11 WLR_X11_OUTPUTS=1 WLR_RENDERER=pixman \
  "${AS[@]}" sway -d -c "$WORK/sway.config" >"$ARTIFACTS/sway.log" 2>&1 &
PIDS+=($!)
for _ in $(seq 50); do [ -S "$SWAYSOCK" ] && break; sleep 0.1; done
[ -S "$SWAYSOCK" ] || fail "sway did not start: $(grep -m3 ERROR "$ARTIFACTS/sway.log")"
socket=$(cd "$XDG_RUNTIME_DIR" && ls wayland-* 2>/dev/null | grep -v '\.lock$' | head -1)
[ -n "$socket" ] || fail "sway has no Wayland socket"
# XWayland's display, as sway gives it to what it starts.
swaymsg 'exec printenv DISPLAY >"$HOME/display"' >/dev/null
for _ in $(seq 50); do [ -s "$HOME/display" ] && break; sleep 0.1; done
xwayland=$(cat "$HOME/display" 2>/dev/null)
[ -n "$xwayland" ] || fail "sway started no XWayland"

printf '.@@|\n.@@|\n|--*\n|**.\n*..*\n' >"$HOME/dropped.quib"
[ ${#AS[@]} -eq 0 ] || chown "$(id -u nobody)" "$HOME/dropped.quib"
env -u QT_QPA_PLATFORM DISPLAY="$xwayland" WAYLAND_DISPLAY="$socket" "${AS[@]}" "$QUIB" >"$ARTIFACTS/quib.out" 2>&1 &
QUIB_PID=$!
sleep 3
shells=$(swaymsg -t get_tree | python3 -c '
import json, sys
def walk(node):
    if node.get("pid"): print(node.get("name"), node.get("shell"))
    for child in node.get("nodes", []) + node.get("floating_nodes", []): walk(child)
walk(json.load(sys.stdin))')
grep -qx 'Trandel Solver xwayland' <<<"$shells" || fail "quib is not on XWayland: $shells"
# The source after the window, so that it is on top of it.
env -u DISPLAY WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland "${AS[@]}" "$PROBE" drag "$HOME/dropped.quib" \
  >"$ARTIFACTS/source.out" 2>&1 &
PIDS+=($!)
sleep 2
shot before
read -r qw qh cx cy <<<"$(colour_box '#efefef')"
[ "$qw" = 737 ] && [ "$qh" = 548 ] || fail "no quib window of 737x548: ${qw}x${qh}"
read -r sw sh sx sy <<<"$(colour_box '#0000ff')"
[ "$sw" -gt 100 ] 2>/dev/null || fail "no drag source"
a1_x=$((cx + 27 + 180 + 37)) a1_y=$((cy + 94 + 30 + 37))
read -r target_x target_y <<<"$(uncovered_cell "$cx" "$cy" "$sx" "$sy" "$sw" "$sh")"
[ -n "$target_x" ] || fail "the source covers the whole board"
drag_to $((sx + sw / 2)) $((sy + sh / 2)) "$target_x" "$target_y"
sleep 1.5
shot after
before=$(convert "$ARTIFACTS/before.png" -format "%[hex:p{$a1_x,$a1_y}]" info:)
after=$(convert "$SHOT" -format "%[hex:p{$a1_x,$a1_y}]" info:)
[ "$before" != "$after" ] ||
  fail "the dropped layout did not open (A1 still $after; sway: $(grep -m1 -o 'Wayland drag dropped over an Xwayland window' "$ARTIFACTS/sway.log"))"
echo "dropped from a Wayland program on quib in XWayland ($xwayland): the layout opened"
echo PASS
