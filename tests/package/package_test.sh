#!/usr/bin/env bash
# The Debian package: built by scripts/package in its own Release build folder, then its control
# data and contents listed and checked, and what it holds validated by the desktop's own tools.
# Leaves the unpacked package in BUILD_FOLDER/contents for the tests that run what it installs.
# Usage: package_test.sh SOURCE_FOLDER BUILD_FOLDER PROGRAM...   (the programs the package must hold)
set -euo pipefail
source_dir=$1
build=$2
shift 2
programs=()
for program in "$@"; do
    [ -n "$program" ] && programs+=("$program")
done
fail() { echo "FAIL: $*" >&2; exit 1; }

deb=$("$source_dir/scripts/package" "$build" | tail -n 1)
[ -f "$deb" ] || fail "scripts/package made no package"
echo "package: $deb"

# Control data.
control=$(dpkg-deb -I "$deb")
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = quib ] || fail "package name is '$(field Package)'"
[ "$(field Section)" = games ] || fail "section is '$(field Section)'"
[ -n "$(field Maintainer)" ] || fail "no maintainer"
changelog_version=$(sed -n '1s/^quib (\([^)]*\)).*/\1/p' "$source_dir/packaging/changelog")
[ "$(field Version)" = "$changelog_version" ] ||
    fail "version $(field Version), the changelog's newest entry is $changelog_version"
depends=$(field Depends)
for library in libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins fonts-ipafont-gothic libc6 libwayland-client0 qt6-base-abi; do
    [[ ", $depends," == *", $library "* || ", $depends," == *", $library,"* ]] ||
        fail "Depends does not name $library: $depends"
done
grep -q '^ Description: .\+' <<<"$control" || fail "no description"
[ "$(field Description | wc -l)" -ge 3 ] || fail "no long description"

# Contents: every file the installation promises, at Debian's places; each program with its manual
# page and, where it has one, its completion.
listing=$(dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|')
expect_file() { grep -qx "$1" <<<"$listing" || fail "the package lacks $1"; }
completions=$(pkg-config --variable=completionsdir bash-completion)
for program in "${programs[@]}"; do
    expect_file "/usr/games/$program"
    expect_file "/usr/share/man/man1/$program.1.gz"
    if [ -f "$source_dir/packaging/completions/$program" ]; then expect_file "$completions/$program"; fi
done
expect_file "$completions/quib-solve"
for size in 16 24 32 48 64 128 256; do
    expect_file "/usr/share/icons/hicolor/${size}x${size}/apps/quib.png"
done
for file in /usr/share/applications/quib.desktop /usr/share/mime/packages/quib.xml \
    /usr/share/metainfo/com.vorelin.quib.metainfo.xml /usr/share/doc/quib/copyright \
    /usr/share/doc/quib/changelog.Debian.gz; do
    expect_file "$file"
done
if grep -q '^/usr/share/bash-completion/completions/quib-analyse$' <<<"$listing" &&
    ! printf '%s\n' "${programs[@]}" | grep -qx quib-analyse; then
    fail "the completion of quib-analyse is installed without the program"
fi

contents="$build/contents"
rm -rf "$contents"
dpkg-deb -x "$deb" "$contents"

# Icons: each at the size its folder names, and each its own picture.
for size in 16 24 32 48 64 128 256; do
    icon="$contents/usr/share/icons/hicolor/${size}x${size}/apps/quib.png"
    [ "$(identify -format '%w x %h' "$icon")" = "$size x $size" ] || fail "the ${size}x$size icon has another size"
done
[ "$(md5sum "$contents"/usr/share/icons/hicolor/*/apps/quib.png | awk '{print $1}' | sort -u | wc -l)" = 7 ] ||
    fail "two icon sizes hold the same picture"

# The desktop entry opens a layout file in the window and names the layout type.
entry="$contents/usr/share/applications/quib.desktop"
desktop-file-validate "$entry" || fail "desktop-file-validate rejects the desktop entry"
grep -qx 'Exec=quib %f' "$entry" || fail "the desktop entry does not pass the file: $(grep '^Exec=' "$entry")"
grep -qx 'MimeType=application/x-quib-layout;' "$entry" || fail "the desktop entry names no layout type"

# The layout type, as shared-mime-info compiles it: *.quib, a kind of plain text.
mime="$build/mime-check"
rm -rf "$mime"
mkdir -p "$mime/mime/packages"
cp "$contents/usr/share/mime/packages/quib.xml" "$mime/mime/packages/"
messages=$(XDG_DATA_HOME="$mime" XDG_DATA_DIRS="$mime" update-mime-database "$mime/mime" 2>&1) || fail "update-mime-database failed: $messages"
[ -z "$messages" ] || fail "update-mime-database: $messages"
grep -q ':application/x-quib-layout:\*\.quib$' "$mime/mime/globs2" || fail "*.quib is not a layout file"
grep -qx 'application/x-quib-layout text/plain' "$mime/mime/subclasses" || fail "a layout file is not plain text"

# AppStream: valid, launching the desktop entry, providing every program, at this version.
metainfo="$contents/usr/share/metainfo/com.vorelin.quib.metainfo.xml"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects the metainfo"
grep -q '<launchable type="desktop-id">quib.desktop</launchable>' "$metainfo" || fail "metainfo launches no quib.desktop"
for program in "${programs[@]}"; do
    grep -q "<binary>$program</binary>" "$metainfo" || fail "metainfo does not provide $program"
done
grep -q "<release version=\"${changelog_version%-*}\" date=\"[0-9-]*\"" "$metainfo" ||
    fail "metainfo has no release ${changelog_version%-*}"

# Manual pages: no groff warnings, and every option of the program's --help explained.
for program in "${programs[@]}"; do
    page="$contents/usr/share/man/man1/$program.1.gz"
    warnings=$(zcat "$page" | groff -ww -man -z 2>&1)
    [ -z "$warnings" ] || fail "groff warns on $program(1): $warnings"
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man warns on $program(1): $warnings"
    text=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$page" 2>/dev/null)
    for section in NAME SYNOPSIS DESCRIPTION; do
        grep -qx "$section" <<<"$text" || fail "$program(1) has no $section"
    done
    for option in $("$contents/usr/games/$program" --help | grep -oE -- '(^|[^[:alnum:]-])--[a-z][a-z-]*' |
        sed 's/^[^-]*//' | sort -u); do
        grep -q -- "$option" <<<"$text" || fail "$program(1) does not mention $option"
    done
    # What every page tells: the Rule line, the one-line code, and the other programs under SEE ALSO.
    grep -qF 'Rule: X,Y' <<<"$text" || fail "$program(1) does not tell of the Rule line"
    grep -qF '|@@|/|@@|/|--|/|**|/*..*' <<<"$text" || fail "$program(1) does not show the one-line code"
    see_also=$(sed -n '/^SEE ALSO$/,/^[A-Z]/p' <<<"$text")
    for other in "${programs[@]}"; do
        [ "$other" = "$program" ] || grep -qF "$other(1)" <<<"$see_also" ||
            fail "$program(1) does not name $other(1) under SEE ALSO"
    done
done
grep -qx 'THE BOARD MENU' <<<"$(LC_ALL=C.UTF-8 man -l "$contents/usr/share/man/man1/quib.1.gz" 2>/dev/null)" ||
    fail "quib(1) has no section on the board menu"

# The packaged solver runs from where the package puts it.
"$contents/usr/games/quib-solve" | grep -qx 'Optimal: 81 Steps.' || fail "the packaged quib-solve does not solve"

# No errors from lintian (the package's own overrides say what it passes over, and why).
report=$(lintian --fail-on error "$deb" 2>&1) || { echo "$report" >&2; fail "lintian reports errors"; }
grep -v 'running with root privileges' <<<"$report" || true

echo "package: all checks passed"
