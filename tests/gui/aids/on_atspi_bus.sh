#!/usr/bin/env bash
# Runs a GUI test program on a real accessibility bus: a D-Bus session of its own, an X server
# with a window manager (which gives the dialog the keyboard), accessibility switched on as a screen reader switches it on, Qt on X11 (whose bridge serves the
# bus). Skipped (status 77) where the bus is not installed.
# Usage: on_atspi_bus.sh PROGRAM [ARGUMENTS...]
for tool in dbus-run-session gdbus Xvfb xdpyinfo openbox /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool is not installed"; exit 77; }
done
if [ -z "${SCREEN_READER_BUS:-}" ]; then
    # A runtime folder of its own: the accessibility bus's socket goes there, not into a folder
    # that another test's bus would share.
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
    trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
    dbus-run-session -- env SCREEN_READER_BUS=1 QUIB_OWN_SESSION_BUS=1 bash "$0" "$@"
    exit $?
fi
for display in $(seq 191 230); do
    [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ] && continue
    Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    XVFB_PID=$!
    trap 'kill $WM_PID $XVFB_PID 2>/dev/null' EXIT
    export DISPLAY=":$display"
    for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
    xdpyinfo >/dev/null 2>&1 && break
done
xdpyinfo >/dev/null 2>&1 || { echo "no X server"; exit 1; }
openbox >/dev/null 2>&1 &
WM_PID=$!
sleep 0.5
gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
    --method org.freedesktop.DBus.Properties.Set org.a11y.Status IsEnabled '<true>' >/dev/null || exit 1
HOME=$(mktemp -d) QT_QPA_PLATFORM=xcb "$@"
