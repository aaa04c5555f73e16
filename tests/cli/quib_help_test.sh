#!/usr/bin/env bash
# `quib --help` and `quib --version` answer on standard output and exit without a window: with no
# display to open, a window would end in "cannot open a display" instead.
set -u
quib="$1"
version="$2"
fail() { echo "FAIL: $*" >&2; exit 1; }
export QT_QPA_PLATFORM=xcb
unset DISPLAY WAYLAND_DISPLAY

out=$(timeout 20 "$quib" --version) || fail "--version exited with $?"
[ "$out" = "quib (Trandel Solver) $version" ] || fail "--version printed '$out'"

out=$(timeout 20 "$quib" --help) || fail "--help exited with $?"
for words in "usage: quib [LAYOUT]" "quib --help | --version" "LAYOUT" "|@@|/|@@|/|--|/|**|/*..*" "Exit status"; do
  grep -qF -- "$words" <<<"$out" || fail "--help lacks '$words'"
done

# An unknown option is echoed on one line, its control characters as '?'.
err=$(QT_QPA_PLATFORM=offscreen timeout 20 "$quib" $'--a\nb\e[31m' 2>&1 >/dev/null)
grep -qxF "quib: unknown option '--a?b?[31m'" <<<"$err" || fail "an unknown option was echoed as '$err'"
[[ "$err" != *$'\e'* ]] || fail "an escape reached the terminal"

timeout 20 "$quib" --help >/dev/full 2>/dev/null
status=$?
[ "$status" = 4 ] || fail "--help into a full device exited with $status"
echo "ok"
