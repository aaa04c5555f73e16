#!/usr/bin/env bash
# Installation: `cmake --install` puts the three programs into bin/ and the menu entry and its icon into
# share/, and the installed programs run from there.
# Usage: install_test.sh BUILD_FOLDER
set -euo pipefail
build=$1
prefix=$(mktemp -d /tmp/quib-install-XXXXXX)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
for program in quib quib-solve quib-analyse; do
    [ -x "$prefix/bin/$program" ] || fail "bin/$program not installed"
done
entry="$prefix/share/applications/quib.desktop"
[ -f "$entry" ] || fail "no desktop entry"
for line in "Type=Application" "Name=Trandel Solver" "Exec=quib" "Icon=quib"; do
    grep -qx "$line" "$entry" || fail "desktop entry lacks '$line'"
done
icon="$prefix/share/icons/hicolor/48x48/apps/quib.png"
[ -f "$icon" ] || fail "no icon"
[ "$(convert "$icon" -format '%w x %h' info:)" = "48 x 48" ] || fail "icon is not 48 x 48"
"$prefix/bin/quib-solve" | grep -qx 'Optimal: 81 Steps.' || fail "the installed quib-solve does not solve"
"$prefix/bin/quib-analyse" --format=tsv | grep -q "$(printf '^4\t1\t4\t2\tyes\tno\t65880\t')" ||
    fail "the installed quib-analyse does not analyse"
echo "install: all checks passed"
