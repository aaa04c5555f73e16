#!/usr/bin/env bash
# quib-analyse as a user runs it: the classic set's figures, the hardest pictures fed back to
# quib-solve, the tab-separated and JSON rows, a layout's rank, the plot rendered by rsvg-convert,
# progress on a terminal only, Ctrl-C and the error statuses.
#   quib_analyse_test.sh QUIB_ANALYSE QUIB_SOLVE
set -u
analyse=$1
solve=$2
source "$(dirname "$0")/../support/shell_checks.sh"

# expect_status WANT COMMAND...: runs COMMAND with stdout in $work/out, stderr in $work/err.
expect_status() {
  local want=$1
  shift
  "$@" >"$work/out" 2>"$work/err"
  local got=$?
  [ "$got" -eq "$want" ] || fail "'$*' exited $got, expected $want; stderr: $(head -c 300 "$work/err")"
}

expect_line() {   # expect_line FILE LINE: FILE holds LINE exactly
  grep -qxF -- "$2" "$1" || fail "no line '$2' in $1: $(head -c 600 "$1")"
}

# The classic set under all four rule combinations, with its hardest layouts.
expect_status 0 "$analyse" --all-rules --hardest
expect_line "$work/out" " 4  1  4  2  No    No        65,880      53,954      11,926       6,795  126        4      898"
expect_line "$work/out" " 4  1  4  2  No    Yes       65,880      53,954      11,926       6,795   83        6      898"
expect_line "$work/out" " 4  1  4  2  Yes   No        65,880      53,954      11,926       6,795   93        2      898"
expect_line "$work/out" " 4  1  4  2  Yes   Yes       65,880      53,954      11,926       6,795   65        6      898"
[ -s "$work/err" ] && fail "stderr of a run in a pipe: $(cat "$work/err")"
# Each combination's hardest pictures, with their Rule lines, as quib-solve reads them.
for rule in "No,No 126 4" "No,Yes 83 6" "Yes,No 93 2" "Yes,Yes 65 6"; do
  set -- $rule
  expect_line "$work/out" "Hardest under Rule: $1: $2 steps, $3 layouts"
  pictures=$(awk -v rule="Rule: $1" '/^$/ { block = ""; next } { block = block $0 "\n" } $0 == rule && block ~ /@/ { printf "%s", block; block = "" }' "$work/out")
  [ "$(grep -c "^Rule: $1\$" <<<"$pictures")" -eq "$3" ] || fail "not $3 pictures under $1"
  # The layout hardest under all four at once is among them.
  grep -qzF $'|@@.\n|@@*\n|--|\n|.||\n**|*\nRule: '"$1" <<<"$pictures" || fail "the layout hardest everywhere is not among those of $1"
  head -n 6 <<<"$pictures" | "$solve" - >"$work/solved"
  expect_line "$work/solved" "Optimal: $2 Steps."
done

# Tab-separated rows with the histogram.
expect_status 0 "$analyse" --set 4,1,4 --all-rules --histogram --format=tsv
expect_line "$work/out" "$(printf 'vertical\thorizontal\tsmall\tempty\tcontinuous\tpush\tlayouts\tsolvable\tunsolvable\tgoal\tmax\thardest\tgroups\thistogram')"
[ "$(wc -l <"$work/out")" -eq 5 ] || fail "tsv: not a header and four rows"
awk -F'\t' 'NR > 1 { n = split($14, h, ","); s = 0; for (i = 1; i <= n; ++i) s += h[i];
  if (s != 53954 || n != $11 + 1 || h[1] != 6795 || h[n] != $12) bad = 1 } END { exit bad }' "$work/out" ||
  fail "tsv histograms do not add up: $(cat "$work/out")"
grep -q "$(printf '^4\t1\t4\t2\tyes\tno\t65880\t53954\t11926\t6795\t93\t2\t898\t6795,')" "$work/out" || fail "tsv row of Yes,No"

# JSON: the same fields.
expect_status 0 "$analyse" --set 4,1,4 --push --hardest --format=json
for field in '"vertical": 4' '"horizontal": 1' '"small": 4' '"empty": 2' '"continuous": true' '"push": true' \
             '"layouts": 65880' '"solvable": 53954' '"unsolvable": 11926' '"goal": 6795' '"max": 65' '"hardest": 6' '"groups": 898'; do
  grep -qF -- "$field" "$work/out" || fail "json lacks $field"
done
grep -qF '"|@@.\n|@@*\n|--|\n|.||\n**|*\nRule: Yes,Yes\n"' "$work/out" || fail "json lacks the hardest picture"

# A layout from standard input: its Rule line chooses the rules, an option overrides it.
printf '|@@|\n|@@|\n|--|\n|**|\n*..*\nRule: No,Yes\n' >"$work/classic.txt"
expect_status 0 "$analyse" - <"$work/classic.txt"
grep -q "^The layout under Rule: No,Yes: 76 steps, harder than 99\.[0-9] % of the solvable layouts of its set; 12 layouts need as many\.$" "$work/out" ||
  fail "rank of the classic layout: $(cat "$work/out")"
expect_status 0 "$analyse" --continuous=yes "$work/classic.txt"
expect_line "$work/out" " 4  1  4  2  Yes   Yes       65,880      53,954      11,926       6,795   65        6      898"
grep -q "^The layout under Rule: Yes,Yes: 58 steps" "$work/out" || fail "--continuous does not override the Rule line"

# The histogram in text: a line per count from 0 to the hardest, adding up to the solvable layouts.
expect_status 0 "$analyse" --histogram
expect_line "$work/out" "Layouts by steps under Rule: Yes,No:"
expect_line "$work/out" "Steps     Layouts"
rows=$(awk '/^Steps +Layouts$/ { on = 1; next } on && /^ *[0-9]+ +[0-9,]+$/ { n++; gsub(",", "", $2); sum += $2; last = $1 } on && !/^ *[0-9]+ / { on = 0 } END { print n, sum, last }' "$work/out")
[ "$rows" = "94 53954 93" ] || fail "histogram lines (count, sum, last step): $rows"

# The plot: a panel of bars per combination asked for, as rsvg-convert renders it. Every title
# stays inside its panel: no ink in the title band near a panel's left or right edge, also with
# the largest set's long figures.
panel_ink() {   # panel_ink PNG GEOMETRY: the pixels in GEOMETRY that are not white
  convert "$1" -crop "$2" +repage -threshold 90% -format '%[fx:int((1-mean)*w*h)]' info:
}
for set in 4,1,4 1,1,6; do
  expect_status 0 "$analyse" --set "$set" --all-rules --plot "$work/plot.svg"
  if rsvg-convert -o "$work/plot.png" "$work/plot.svg"; then
    size=$(convert "$work/plot.png" -format '%wx%h' info:)
    [ "$size" = 1200x860 ] || fail "plot size $size"
    for left in 0 600; do
      for top in 60 460; do
        bars=$(convert "$work/plot.png" -crop "600x400+$left+$top" +repage -fill white +opaque '#3b6ea8' -fill black \
               -opaque '#3b6ea8' -format '%[fx:int((1-mean)*w*h)]' info:)
        [ "$bars" -gt 2000 ] || fail "set $set: panel at $left,$top shows $bars bar pixels"
        for edge in $left $((left + 592)); do
          ink=$(panel_ink "$work/plot.png" "8x56+$edge+$top")
          [ "$ink" -eq 0 ] || fail "set $set: a panel title at $left,$top reaches its edge ($ink pixels at x $edge)"
        done
      done
    done
    ink=$(panel_ink "$work/plot.png" "8x60+0+0")$(panel_ink "$work/plot.png" "8x60+1192+0")
    [ "$ink" = 00 ] || fail "set $set: the plot's title reaches its edges"
  else
    fail "rsvg-convert cannot render the plot"
  fi
done
# The goal layouts (0 steps) are left out of the bars and said so: the classic set under Rule:
# Yes,No has one bar for each count from 1 to 93, and only that combination's panel, the whole width.
expect_status 0 "$analyse" --plot "$work/plot.svg"
grep -qF 'Set 4 vertical, 1 horizontal, 4 small, 2 empty: 65,880 layouts, 53,954 solvable, 898 groups' "$work/plot.svg" ||
  fail "plot title"
[ "$(grep -c '>Rule: ' "$work/plot.svg")" -eq 1 ] || fail "not one panel for one combination"
grep -qF '>Rule: Yes,No (continuous, no push)<' "$work/plot.svg" || fail "the panel is not the combination asked for"
grep -qF 'the 6,795 goal layouts (0 steps) not drawn' "$work/plot.svg" || fail "the plot does not say the goal layouts are left out"
[ "$(grep -c '<rect x=' "$work/plot.svg")" -eq 93 ] || fail "bars: $(grep -c '<rect x=' "$work/plot.svg"), not 93"
rsvg-convert -o "$work/plot.png" "$work/plot.svg" || fail "rsvg-convert cannot render the one-panel plot"
right=$(convert "$work/plot.png" -crop "600x800+600+60" +repage -fill white +opaque '#3b6ea8' -fill black \
        -opaque '#3b6ea8' -format '%[fx:int((1-mean)*w*h)]' info:)
[ "$right" -gt 2000 ] || fail "the one panel does not take the plot's width ($right bar pixels in its right half)"
# A plot name that does not end in .svg is refused, in one line, and nothing is written.
expect_status 2 "$analyse" --plot "$work/plot.png.tmp"
[ "$(wc -l <"$work/err")" -eq 1 ] && grep -q "does not end in .svg" "$work/err" || fail "--plot x.png: $(cat "$work/err")"
[ -e "$work/plot.png.tmp" ] && fail "--plot x.png wrote a file"

# Errors: bad usage and bad layouts 2, with the line and column of the fault; write errors 4.
for args in "--bogus" "--set 9,9,9" "--set 4,1" "--set 4,x,4" "--jobs 0" "--format=xml" "--continuous=maybe" \
            "--set 4,1,4 --all-sets" "--plot" "$work/classic.txt --set 4,1,4" "$work/missing.txt"; do
  expect_status 2 "$analyse" $args
  [ -s "$work/err" ] || fail "no message for '$args'"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "not one line for '$args': $(cat "$work/err")"
done

# Options that contradict each other: one line naming both, status 2, nothing analysed or written.
# The same option again with the same meaning is taken.
while IFS='|' read -r args later earlier; do
  expect_status 2 "$analyse" $args
  expect_line "$work/err" "quib-analyse: '$later' contradicts '$earlier' (quib-analyse --help shows the usage)"
  [ -s "$work/out" ] && fail "output for '$args'"
done <<EOF2
--all-rules --continuous|--continuous|--all-rules
--push=no --all-rules|--push=no|--all-rules
--format=tsv --format=json|--format=json|--format=tsv
--plot $work/a.svg --plot $work/b.svg|--plot $work/b.svg|--plot $work/a.svg
--set 4,1,4 --set=4,1,3|--set=4,1,3|--set 4,1,4
--jobs 2 --jobs=3|--jobs=3|--jobs 2
--continuous=yes --continuous=NO|--continuous=NO|--continuous=yes
$work/classic.txt --all-sets|--all-sets|$work/classic.txt
--all-sets --set 4,1,4|--all-sets|--set 4,1,4
--set 4,1,4 $work/classic.txt|--set 4,1,4|$work/classic.txt
--format=tsv --hardest|--hardest|--format=tsv
EOF2
[ -e "$work/a.svg" ] || [ -e "$work/b.svg" ] && fail "a plot was written by a refused run"
expect_status 0 "$analyse" --set 4,1,4 --set=4,1,4 --format=tsv --format tsv --jobs 1 --jobs=1 --all-rules --all-rules \
  --plot "$work/same.svg" --plot="$work/same.svg"
[ "$(wc -l <"$work/out")" -eq 5 ] || fail "repeated options alike: $(cat "$work/out")"
expect_status 0 "$analyse" --push --push=YES --continuous=No
expect_line "$work/out" " 4  1  4  2  No    Yes       65,880      53,954      11,926       6,795   83        6      898"
printf '|@@|\n|@@|\n|-x|\n|**|\n*..*\n' | expect_status 2 "$analyse" -
expect_line "$work/err" "<stdin>:3:3: unknown symbol 'x', expected one of . * | - @"
"$analyse" --set 0,0,1 >/dev/full 2>"$work/err"
[ $? -eq 4 ] && grep -q "cannot write to standard output" "$work/err" || fail "write error: $(cat "$work/err")"
expect_status 4 "$analyse" --set 0,0,1 --plot "$work/no/such/folder/plot.svg"
grep -q "cannot write '$work/no/such/folder/plot.svg'" "$work/err" || fail "plot write error: $(cat "$work/err")"
# A plot onto a full disk (a tmpfs of 16 kB, mounted where the test may mount: as root) fails
# with 4 and leaves the old plot byte for byte, and no temporary file beside it.
mkdir "$work/small"
if [ "$(id -u)" -eq 0 ] && mount -t tmpfs -o size=16k tmpfs "$work/small" 2>/dev/null; then
  expect_status 0 "$analyse" --set 0,0,1 --plot "$work/small/plot.svg"
  cp "$work/small/plot.svg" "$work/old-plot.svg"
  head -c 8k /dev/zero >"$work/small/filler"
  expect_status 4 "$analyse" --plot "$work/small/plot.svg"
  grep -q "cannot write '$work/small/plot.svg': No space left on device" "$work/err" || fail "full disk: $(cat "$work/err")"
  cmp -s "$work/small/plot.svg" "$work/old-plot.svg" || fail "a failed plot changed the old one"
  [ "$(ls "$work/small")" = "$(printf 'filler\nplot.svg')" ] || fail "files left on the full disk: $(ls "$work/small")"
  umount "$work/small"
else
  echo "SKIP: a full disk needs a tmpfs mount (root)"
fi
# Temporary files of writes killed before their rename are removed by the next plot, when their
# process no longer runs; a running writer's file stays.
bash -c 'exit 0' &
dead=$!
wait "$dead"
: >"$work/plot.svg.$dead.0.new"
: >"$work/plot.svg.$$.3.new"
: >"$work/plot.svg.x.0.new"
expect_status 0 "$analyse" --set 0,0,1 --plot "$work/plot.svg"
[ -e "$work/plot.svg.$dead.0.new" ] && fail "a dead writer's temporary file stayed"
[ -e "$work/plot.svg.$$.3.new" ] && [ -e "$work/plot.svg.x.0.new" ] || fail "a running writer's or another file was removed"
expect_status 0 "$analyse" --help
grep -q "^usage: quib-analyse" "$work/out" || fail "--help"
expect_status 0 "$analyse" --version
grep -q "^quib-analyse (Trandel Solver) " "$work/out" || fail "--version"

# On a terminal a long run shows its progress; Ctrl-C (typed into the terminal) ends it with 130.
# The terminal's Ctrl-C reaches the shell that script starts too: bash waits for a program that
# handles it and then reports its status, dash (sh) dies with it, so the shell is named here.
SHELL=/bin/bash script -qfc "'$analyse' --all-sets --all-rules --jobs 2 >/dev/null; echo \"exit status \$?\"" /dev/null >"$work/tty" 2>&1 \
  < <(sleep 2.5; printf '\003'; sleep 1)
grep -q "exit status 130" "$work/tty" || fail "Ctrl-C on a terminal: $(tail -c 300 "$work/tty")"
grep -q "quib-analyse: [0-9]* of 203 sets, [0-9.]* s" "$work/tty" || fail "no progress on a terminal: $(head -c 300 "$work/tty")"

# In a pipe: no progress, and Ctrl-C still ends it with 130.
"$analyse" --all-sets --all-rules --jobs 2 >"$work/out" 2>"$work/err" &
run=$!
sleep 1.5
kill -INT "$run"
wait "$run"
status=$?
[ "$status" -eq 130 ] || fail "interrupted in a pipe: status $status"
[ -s "$work/err" ] && fail "stderr in a pipe: $(head -c 300 "$work/err")"
[ -s "$work/out" ] && fail "output of an interrupted run"

end_checks "quib-analyse"
