#!/usr/bin/env bash
# "Open with" from the desktop: the unpacked package's desktop entry run as a desktop runs it, with
# its %f replaced by a layout file's path and its program found on the PATH, under a real X server.
# The window must start on that file's layout.
# Usage: open_with_e2e.sh PACKAGE_CONTENTS SKIN_BMP ARTIFACT_FOLDER
contents=$1
SKIN=$2
ARTIFACTS=$3
source "$(dirname "$0")/../e2e/e2e_lib.sh"
start_run
start_display

entry="$contents/usr/share/applications/quib.desktop"
[ -f "$entry" ] || fail "no desktop entry in $contents (the package test unpacks it)"
exec_line=$(sed -n 's/^Exec=//p' "$entry")

# A file name with a space: the desktop passes it as one argument.
layout="$E2E_HOME/fourteen steps.quib"
printf '*@@*\n*@@*\n|--|\n|..|\n*..*\n' >"$layout"
read -r -a command <<<"$exec_line"
arguments=()
for word in "${command[@]:1}"; do
    case $word in
        %f) arguments+=("$layout") ;;
        %*) fail "the entry uses the field code $word" ;;
        *) arguments+=("$word") ;;
    esac
done
[ ${#arguments[@]} = 1 ] || fail "the entry passes more than the file: $exec_line"
QUIB=$(PATH="$contents/usr/games:$contents/usr/bin:$PATH" command -v "${command[0]}") ||
    fail "'${command[0]}' of the entry is not among the packaged programs"
[[ $QUIB == "$contents"/* ]] || fail "'${command[0]}' runs $QUIB, not the packaged program"

start_quib "${arguments[@]}"
shot opened
[ -z "$(message_box)" ] || fail "a message box came up for the layout file"
BIG_SKIN="20 20"
HORIZONTAL_SKIN="$((225 + 20)) 20"
same_colour "small piece on A1" $(cell_point 0 0) $SMALL_SKIN
same_colour "big piece on B1" $(cell_point 1 0) $BIG_SKIN
same_colour "horizontal piece on B3" $(cell_point 1 2) $HORIZONTAL_SKIN
same_colour "B4 empty" $(cell_point 1 3) $(goal_skin 1 3)
close_and_wait
echo "open with: the desktop entry opened the layout file; screenshots in $ARTIFACTS"
