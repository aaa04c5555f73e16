#!/usr/bin/env bash
# The window on a real AT-SPI bus (a D-Bus session of its own, accessibility switched on as a
# screen reader switches it on): the board's 20 cells named by their square, the radios with
# their question, the report box named, the focus cell and a move reported as events. Skipped
# (status 77) where the bus or its Python client is not installed.
# Usage: atspi_e2e.sh QUIB ARTIFACTS
HERE=$(cd "$(dirname "$0")" && pwd)
for tool in dbus-run-session gdbus xdotool /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool is not installed"; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "SKIP: python3-pyatspi is not installed"; exit 77; }
if [ -z "${QUIB_ATSPI_SESSION:-}" ]; then
    # A runtime folder of its own: the accessibility bus's socket goes there, not into a folder
    # that another test's bus would share.
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
    trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
    dbus-run-session -- env QUIB_ATSPI_SESSION=1 QUIB_OWN_SESSION_BUS=1 bash "$0" "$@"
    exit $?
fi

QUIB=$1
ARTIFACTS=$2
# shellcheck source=e2e_lib.sh
source "$HERE/e2e_lib.sh"
start_run
start_display
gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
    --method org.freedesktop.DBus.Properties.Set org.a11y.Status IsEnabled '<true>' >/dev/null ||
    fail "accessibility could not be switched on"
start_quib
# The board holds the focus from the start, its frame on A1: to B4, pick up, down, put down.
/usr/bin/python3 "$HERE/atspi_probe.py" quib Down Down Down Right space Down space \
    >"$ARTIFACTS/bus.txt" 2>&1 || fail "$(cat "$ARTIFACTS/bus.txt")"
cat "$ARTIFACTS/bus.txt"
close_and_wait
echo PASS
