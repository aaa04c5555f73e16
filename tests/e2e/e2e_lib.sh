# Helpers of the end-to-end tests: a private X server with a window manager, the real program,
# pointer and keyboard input through xdotool, screenshots and pixel checks.
# Sourced by the test scripts; they set QUIB (the binary) and ARTIFACTS (a folder for screenshots),
# and for a run at a pixel ratio E2E_SCALE (2: the program at QT_SCALE_FACTOR=2, SKIN the skin drawn at
# that scale) and E2E_SCREEN (the X server's screen, large enough for the window).

set -euo pipefail

SCALE=${E2E_SCALE:-1}
SCREEN=${E2E_SCREEN:-1280x1024x24}

# No session bus for anything the tests start: where none is given, a Qt window autolaunches one
# (through dbus-launch, where dbus-x11 is installed), and that daemon outlives the test. Qt takes
# this address for a bus that cannot be had, and carries on without one. A test that runs in a
# session bus of its own (dbus-run-session, which ends it) says so with QUIB_OWN_SESSION_BUS.
[ -n "${QUIB_OWN_SESSION_BUS:-}" ] || export DBUS_SESSION_BUS_ADDRESS=disabled:

# Client-area geometry of the main window in pixels, from the dialog template (dialog units
# converted with the fixed base units x * 7 / 4 and y * 13 / 8). All coordinates below are the
# program's own (logical) pixels; the helpers that touch the screen multiply them by SCALE.
VIEW_LEFT=27            # viewRect.left
VIEW_TOP=94             # viewRect.top
BOARD_LEFT=$((VIEW_LEFT + 180))
BOARD_TOP=$((VIEW_TOP + 30))
CELL=75

fail() {
    echo "FAIL: $*" >&2
    if [ -n "${LAST_SHOT:-}" ]; then echo "screenshot: $LAST_SHOT" >&2; fi
    exit 1
}

start_display() {
    local display
    for display in $(seq 90 140); do
        if [ ! -e "/tmp/.X11-unix/X$display" ] && [ ! -e "/tmp/.X$display-lock" ]; then
            Xvfb ":$display" -screen 0 "$SCREEN" -nolisten tcp >/dev/null 2>&1 &
            XVFB_PID=$!
            export DISPLAY=":$display"
            for _ in $(seq 50); do
                if xdpyinfo >/dev/null 2>&1; then break; fi
                sleep 0.1
            done
            if xdpyinfo >/dev/null 2>&1; then
                openbox >/dev/null 2>&1 &
                WM_PID=$!
                sleep 0.5
                return 0
            fi
            kill "$XVFB_PID" 2>/dev/null || true
        fi
    done
    fail "no free X display"
}

stop_all() {
    [ -n "${QUIB_PID:-}" ] && kill "$QUIB_PID" 2>/dev/null || true
    [ -n "${WM_PID:-}" ] && kill "$WM_PID" 2>/dev/null || true
    [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null || true
    wait 2>/dev/null || true
}

start_quib() {   # arguments: quib's own
    export HOME="$E2E_HOME" XDG_CONFIG_HOME="$E2E_HOME/.config"
    unset QT_QPA_PLATFORM QT_SCREEN_SCALE_FACTORS
    if [ "$SCALE" = 1 ]; then unset QT_SCALE_FACTOR; else export QT_SCALE_FACTOR=$SCALE; fi
    "$QUIB" "$@" >"$ARTIFACTS/quib.log" 2>&1 &
    QUIB_PID=$!
    WID=$(timeout 20 xdotool search --sync --onlyvisible --name '^Trandel' | head -n 1) ||
        fail "the window did not appear"
    sleep 0.5
}

# shot NAME [WINDOW]: screenshot of the main window's client area (or of WINDOW) into
# $ARTIFACTS/NAME.png
shot() {
    LAST_SHOT="$ARTIFACTS/$1.png"
    xwd -id "${2:-$WID}" -silent | convert xwd:- "png:$LAST_SHOT"
}

# image_pixel FILE X Y: colour of the pixel at SCALE times (X, Y), as "r,g,b"
image_pixel() {
    local x=$(($2 * SCALE)) y=$(($3 * SCALE))
    convert "$1" -format '%[fx:int(255*p{'"$x,$y"'}.r)],%[fx:int(255*p{'"$x,$y"'}.g)],%[fx:int(255*p{'"$x,$y"'}.b)]' info:
}

# pixel X Y: colour of a client pixel of the last screenshot
pixel() { image_pixel "$LAST_SHOT" "$1" "$2"; }

# skin_pixel X Y: colour of a pixel of the skin bitmap (at its 1x place)
skin_pixel() { image_pixel "$SKIN" "$1" "$2"; }

click() {   # client x, y
    xdotool mousemove --window "$WID" $(($1 * SCALE)) $(($2 * SCALE)) click 1
    sleep 0.3
}

# drag X1 Y1 X2 Y2: press, move in small steps, release (client coordinates)
drag() {
    local x1=$(($1 * SCALE)) y1=$(($2 * SCALE)) x2=$(($3 * SCALE)) y2=$(($4 * SCALE)) i steps=8
    xdotool mousemove --window "$WID" "$x1" "$y1" mousedown 1
    sleep 0.1
    for i in $(seq 1 $steps); do
        xdotool mousemove --window "$WID" $((x1 + (x2 - x1) * i / steps)) $((y1 + (y2 - y1) * i / steps))
        sleep 0.06
    done
    sleep 0.1
    xdotool mouseup 1
    sleep 0.3
}

# The message box that is open besides the main window, or nothing.
message_box() {
    xdotool search --onlyvisible --name '^Trandel' 2>/dev/null | grep -vx "$WID" | head -n 1 || true
}

# wait_box SECONDS: waits for a message box and dismisses it with Enter.
dismiss_box() {
    local box="" i
    for i in $(seq $(($1 * 10))); do
        box=$(message_box)
        [ -n "$box" ] && break
        sleep 0.1
    done
    [ -n "$box" ] || fail "no message box within $1 s"
    shot_box "$box"
    xdotool windowactivate --sync "$box" key Return 2>/dev/null || xdotool key --window "$box" Return
    for i in $(seq 30); do   # up to 3 s: a loaded machine or a run under heaptrack is slow
        sleep 0.1
        [ -z "$(message_box)" ] && return 0
    done
    fail "the message box did not close"
}

shot_box() {
    xwd -id "$1" -silent | convert xwd:- "png:$ARTIFACTS/box-$(date +%s%N).png"
}

# The artifact folder made afresh and a scratch HOME; at exit E2E_CLEANUP (a script's own
# commands, if any) runs, then the servers stop and the HOME goes.
start_run() {
    rm -rf "$ARTIFACTS"
    mkdir -p "$ARTIFACTS"
    E2E_HOME=$(mktemp -d /tmp/quib-e2e-XXXXXX)
    trap 'eval "${E2E_CLEANUP:-}"; stop_all; rm -rf "$E2E_HOME"' EXIT
}

# The classic layout on the board of the last shot, checked at points 20 to 50 pixels into the
# images: the goal panel at B5, the vertical piece on A1, the big piece on B1-C2, the small piece
# on A5.
expect_classic_board() {
    [ "$(pixel $(($(cell_centre_x 1) + 10)) $(($(cell_centre_y 4) + 10)))" = "$(skin_pixel $((375 + 47)) $((75 + 47)))" ] ||
        fail "the goal panel does not show at B5"
    [ "$(pixel $((BOARD_LEFT + 20)) $((BOARD_TOP + 100)))" = "$(skin_pixel $((150 + 20)) 100)" ] ||
        fail "vertical piece A1 not drawn"
    [ "$(pixel $((BOARD_LEFT + 75 + 40)) $((BOARD_TOP + 50)))" = "$(skin_pixel 40 50)" ] || fail "big piece not drawn"
    [ "$(pixel $((BOARD_LEFT + 30)) $((BOARD_TOP + 300 + 30)))" = "$(skin_pixel $((225 + 30)) $((75 + 30)))" ] ||
        fail "small piece A5 not drawn"
}

# Closes the window as its close button does and waits up to 5 s for the program to end well.
close_and_wait() {
    wmctrl -i -c "$WID"
    for _ in $(seq 50); do
        kill -0 "$QUIB_PID" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$QUIB_PID" 2>/dev/null; then fail "the program did not end after the close"; fi
    wait "$QUIB_PID" || fail "the program ended with status $?"
    QUIB_PID=""
}

cell_centre_x() { echo $((BOARD_LEFT + CELL * $1 + CELL / 2)); }   # column 0..3
cell_centre_y() { echo $((BOARD_TOP + CELL * $1 + CELL / 2)); }    # row 0..4

# Skin regions (x, y) and a point inside a cell, 20 pixels in from their top-left corners.
SMALL_SKIN="$((225 + 20)) $((75 + 20))"
EMPTY_SKIN="$((300 + 20)) $((75 + 20))"
cell_point() { echo "$((BOARD_LEFT + CELL * $1 + 20)) $((BOARD_TOP + CELL * $2 + 20))"; }   # column row
goal_skin() { echo "$((375 + CELL * ($1 - 1) + 20)) $((CELL * ($2 - 3) + 20))"; }           # column row

# Controls' centres in client pixels, from the template (dialog units x * 7 / 4, y * 13 / 8).
EDIT_BUTTON="57 41"
PLAY_BUTTON="126 41"
SOLVE_BUTTON="194 41"
AUTO_BUTTON="437 66"
JPN_BOX="18 529"
UNDO_BUTTON="367 523"
COPY_BUTTON="689 523"

# same_colour NAME X Y SKIN_X SKIN_Y: the last screenshot's pixel equals the skin's pixel.
same_colour() {
    local seen wanted
    seen=$(pixel "$2" "$3")
    wanted=$(skin_pixel "$4" "$5")
    [ "$seen" = "$wanted" ] || fail "$1: pixel ($2, $3) is $seen, the skin has $wanted"
}

# wait_for_colour SECONDS NAME X Y SKIN_X SKIN_Y: takes screenshots until the pixel matches.
wait_for_colour() {
    local seconds=$1 i
    shift
    for i in $(seq $((seconds * 4))); do
        shot "waiting"
        [ "$(pixel "$2" "$3")" = "$(skin_pixel "$4" "$5")" ] && return 0
        sleep 0.25
    done
    same_colour "$@"
}
