#!/usr/bin/env bash
# End to end: a layout whose search runs out of room, solved in the real window from the layout
# analysis of its pieces: the run ends in Solution with the 11-step solution, which Auto plays to
# the goal, and whose copied report says so.
# Usage: overflow_e2e.sh QUIB_BINARY SKIN_BMP ARTIFACT_FOLDER
QUIB=$1
SKIN=$2
ARTIFACTS=$3
source "$(dirname "$0")/e2e_lib.sh"

start_run
start_display
# Its Rule line sets both rules.
layout_file="$E2E_HOME/overflowing.quib"
printf '*@@*/*@@*/|..|/|..|/*--*\nRule: Yes,Yes\n' >"$layout_file"
start_quib "$layout_file"
shot start

# Solve: the search fills its store, the analysis answers; one result box.
click $SOLVE_BUTTON
dismiss_box 120
shot solved
click $COPY_BUTTON
dismiss_box 10
report=$(xclip -o -selection clipboard)
echo "$report" >"$ARTIFACTS/report.txt"
grep -qx 'Rule: Yes,Yes' <<<"$report" || fail "the copied report lacks the rule line: $report"
grep -qx 'Optimal: 11 Steps.' <<<"$report" || fail "the copied report lacks 'Optimal: 11 Steps.': $report"
[ "$(grep -cE '^ *[0-9]+: ' <<<"$report")" -eq 11 ] || fail "the report does not list 11 steps: $report"

# Auto plays the solution to the goal, as it plays only in Solution mode: the big piece ends on B4-C5.
click $AUTO_BUTTON
wait_for_colour 60 "big piece on the goal" $(cell_point 1 4) 20 $((CELL + 20))
shot goal
close_and_wait
echo "overflow end to end: all checks passed"
