#!/usr/bin/env bash
# Installation: `cmake --install` puts the three programs into bin/, and into share/ the menu entry
# (opening a layout file), the icon at every size of the icon theme, the layout file type, the
# metainfo, the manual pages and the completion; the installed programs run from there.
# Usage: install_test.sh BUILD_FOLDER
set -euo pipefail
build=$1
prefix=$(mktemp -d /tmp/quib-install-XXXXXX)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
for program in quib quib-solve quib-analyse; do
    [ -x "$prefix/bin/$program" ] || fail "bin/$program not installed"
    [ -f "$prefix/share/man/man1/$program.1.gz" ] || fail "no manual page of $program"
done
entry="$prefix/share/applications/quib.desktop"
[ -f "$entry" ] || fail "no desktop entry"
for line in "Type=Application" "Name=Trandel Solver" "Exec=quib %f" "Icon=quib" \
    "MimeType=application/x-quib-layout;"; do
    grep -qx "$line" "$entry" || fail "desktop entry lacks '$line'"
done
for size in 16 24 32 48 64 128 256; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/quib.png"
    [ -f "$icon" ] || fail "no ${size}x$size icon"
    [ "$(convert "$icon" -format '%w x %h' info:)" = "$size x $size" ] || fail "icon is not $size x $size"
done
for file in share/mime/packages/quib.xml share/metainfo/com.vorelin.quib.metainfo.xml \
    share/bash-completion/completions/quib-solve; do
    [ -f "$prefix/$file" ] || fail "$file not installed"
done
# Debian's own documents come with the package alone.
[ ! -e "$prefix/share/doc/quib/changelog.Debian.gz" ] || fail "a Debian changelog in a plain installation"
"$prefix/bin/quib-solve" | grep -qx 'Optimal: 81 Steps.' || fail "the installed quib-solve does not solve"
"$prefix/bin/quib-analyse" --format=tsv | grep -q "$(printf '^4\t1\t4\t2\tyes\tno\t65880\t')" ||
    fail "the installed quib-analyse does not analyse"
echo "install: all checks passed"
