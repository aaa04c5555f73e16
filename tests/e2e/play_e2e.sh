#!/usr/bin/env bash
# End to end, as a hand drags: paths of one-cell moves sent as xdotool relative motion (the
# program pulls the pointer onto the axis as it goes, and each relative move starts from there),
# each ending on its target with one recorded move per crossing, walked back with Ctrl+Z and
# forwards again with Redo. Then automatic playback, sampled at every step: the board, the
# counter and the report box's selected line show the same step.
# Usage: play_e2e.sh QUIB_BINARY SKIN_BMP ARTIFACT_FOLDER
QUIB=$1
SKIN=$2
ARTIFACTS=$3
source "$(dirname "$0")/e2e_lib.sh"

start_run
SETTINGS_DIR="$E2E_HOME/.config/vorelin"
mkdir -p "$SETTINGS_DIR"

# settings CONTINUOUS: the rules the next start reads (pushing off).
settings() { printf '[QUIB]\nLang=0\nRule1=%s\nRule2=0\n' "$1" >"$SETTINGS_DIR/vorelin_quib.ini"; }

# A lone small piece on B3 under the big piece (C1-D2).
lone="$E2E_HOME/lone small.txt"
printf '..@@\n..@@\n.*..\n....\n....\n' >"$lone"

# is_goal COL ROW: the cell lies on the goal panel (B4-C5).
is_goal() { [ "$1" -ge 1 ] && [ "$1" -le 2 ] && [ "$2" -ge 3 ]; }
free_skin() { if is_goal "$1" "$2"; then goal_skin "$1" "$2"; else echo "$EMPTY_SKIN"; fi; }

# hand SPEED DX DY LENGTH [DX DY LENGTH ...]: presses on the small piece at B3 and moves the hand
# along legs (unit direction, length in px) in relative events of at most SPEED px, the last of
# each leg landing on its corner; then releases where the pointer is.
hand() {
    local speed=$1 dx dy length part
    shift
    xdotool mousemove --window "$WID" "$(cell_centre_x 1)" "$(cell_centre_y 2)" mousedown 1
    sleep 0.1
    while [ $# -ge 3 ]; do
        dx=$1 dy=$2 length=$3
        shift 3
        while [ "$length" -gt 0 ]; do
            part=$((length < speed ? length : speed))
            xdotool mousemove_relative -- $((dx * part)) $((dy * part))
            sleep 0.04
            length=$((length - part))
        done
    done
    sleep 0.1
    xdotool mouseup 1
    sleep 0.3
}

# path NAME SPEED "LEGS" "CELLS": the drag ends with the piece on the last of CELLS ("col,row"
# from B3 on), the others free; each Ctrl+Z then takes one move back (continuous movement off:
# a move is a step), each Redo (Ctrl+Shift+Z, then Ctrl+Y in turn) makes it again.
path() {
    local name=$1 speed=$2 legs=$3 cells=($4) k col row redo
    # shellcheck disable=SC2086
    hand "$speed" $legs
    shot "$name"
    for k in "${!cells[@]}"; do
        IFS=, read -r col row <<<"${cells[$k]}"
        if [ "$k" -eq $((${#cells[@]} - 1)) ]; then
            same_colour "$name ($speed px per event): the piece on its target" $(cell_point "$col" "$row") $SMALL_SKIN
        else
            same_colour "$name ($speed px per event): cell $k of the path free" $(cell_point "$col" "$row") $(free_skin "$col" "$row")
        fi
    done
    for ((k = ${#cells[@]} - 2; k >= 0; k--)); do
        xdotool key ctrl+z
        IFS=, read -r col row <<<"${cells[$k]}"
        wait_for_colour 5 "$name: Ctrl+Z back to cell $k" $(cell_point "$col" "$row") $SMALL_SKIN
    done
    redo=ctrl+shift+z
    for ((k = 1; k < ${#cells[@]}; k++)); do
        xdotool key "$redo"
        IFS=, read -r col row <<<"${cells[$k]}"
        wait_for_colour 5 "$name: $redo on to cell $k" $(cell_point "$col" "$row") $SMALL_SKIN
        redo=$([ "$redo" = ctrl+y ] && echo ctrl+shift+z || echo ctrl+y)
    done
    for ((k = ${#cells[@]} - 2; k >= 0; k--)); do xdotool key ctrl+z; sleep 0.3; done
    wait_for_colour 5 "$name: back on B3" $(cell_point 1 2) $SMALL_SKIN
}

start_display
settings 0
start_quib "$lone"
shot lone
same_colour "the small piece on B3" $(cell_point 1 2) $SMALL_SKIN

path l-turn 5 "0 1 75 -1 0 75" "1,2 1,3 0,3"
path zigzag 10 "0 1 75 1 0 75 0 1 75 1 0 75" "1,2 1,3 2,3 2,4 3,4"
path l-turn-150 150 "1 0 150 0 1 75" "1,2 2,2 3,2 3,3"
path straight-150 150 "0 1 150" "1,2 1,3 1,4"
path straight-75 75 "0 1 150" "1,2 1,3 1,4"
path short-leg-then-sideways 7 "0 1 70 -1 0 75" "1,2 1,3 0,3"
close_and_wait

# Automatic playback sampled at every step. The reference: each step reached with Redo (the
# counter and the report line are then in step); during Auto every screen at rest on a step's
# board must show that step's counter and report box.
BOARD_AREA="300x375+$BOARD_LEFT+$BOARD_TOP"
COUNTER_AREA="63x13+278+62"
REPORT_AREA="191x410+534+96"
TOP_BUTTON="297 37"
REDO_BUTTON="437 37"
# sample: the hashes of the board, the counter and the report box on the screen now.
sample() {
    xwd -id "$WID" -silent | convert xwd:- -write mpr:w +delete \
        \( mpr:w -crop "$BOARD_AREA" +repage -format '%#\n' -write info:- \) \
        \( mpr:w -crop "$COUNTER_AREA" +repage -format '%#\n' -write info:- \) \
        \( mpr:w -crop "$REPORT_AREA" +repage -format '%#\n' -write info:- \) null: | tr '\n' ' '
}
steady_sample() {   # the same sample twice in a row: nothing was moving
    local a b
    a=$(sample)
    for _ in $(seq 40); do
        sleep 0.1
        b=$(sample)
        [ "$a" = "$b" ] && { echo "$a"; return 0; }
        a=$b
    done
    fail "the window did not come to rest"
}

fourteen="$E2E_HOME/fourteen steps.txt"
printf '*@@*\n*@@*\n|--|\n|..|\n*..*\n' >"$fourteen"
settings 1
start_quib "$fourteen"
click $SOLVE_BUTTON
dismiss_box 60
click $COPY_BUTTON
dismiss_box 10
steps=$(xclip -o -selection clipboard | sed -n 's/^Optimal: \([0-9]*\) Steps\.$/\1/p')
[ -n "$steps" ] && [ "$steps" -gt 5 ] || fail "no solution of more than five steps: '$steps'"
declare -A step_of_board
declare -a ref_counter ref_report
for k in $(seq 1 "$steps"); do
    click $REDO_BUTTON
    read -r board counter report <<<"$(steady_sample)"
    step_of_board[$board]=$k
    ref_counter[$k]=$counter
    ref_report[$k]=$report
done
[ "${#step_of_board[@]}" -eq "$steps" ] || fail "the Redo walk did not show $steps different boards"
shot redo-walk-end
# Auto from the top, sampled as it runs: every board seen at rest must show its own counter and
# report line. A loaded machine can sample too slowly to catch a short rest, so a step missed in
# one run is looked for in another (at most three); being out of step fails at once.
declare -A seen
auto_run() {
    local previous="" now board counter report k
    click $TOP_BUTTON
    read -r x y <<<"$AUTO_BUTTON"
    xdotool mousemove --window "$WID" "$x" "$y" click 1   # sampling starts at once
    for _ in $(seq 2000); do
        now=$(sample)
        if [ "$now" = "$previous" ]; then   # at rest between two samples
            read -r board counter report <<<"$now"
            k=${step_of_board[$board]:-}
            if [ -n "$k" ]; then
                if [ "$counter" != "${ref_counter[$k]}" ] || [ "$report" != "${ref_report[$k]}" ]; then
                    shot auto-out-of-step
                    [ "$counter" = "${ref_counter[$k]}" ] || fail "Auto: the board at step $k, the counter not"
                    fail "Auto: the board and the counter at step $k, the report line not"
                fi
                seen[$k]=1
                [ "$k" -eq "$steps" ] && break
            fi
        fi
        previous=$now
    done
}
missed_steps() {
    local k
    for k in $(seq 1 "$steps"); do [ -n "${seen[$k]:-}" ] || printf '%s ' "$k"; done
}
for run in 1 2 3; do
    auto_run
    [ -z "$(missed_steps)" ] && break
    echo "Auto run $run missed steps: $(missed_steps)"
    steady_sample >/dev/null
done
shot auto-end
[ -z "$(missed_steps)" ] || fail "Auto: steps never seen at rest in three runs: $(missed_steps)(seen: ${!seen[*]})"
close_and_wait
echo "play end-to-end: all steps passed; screenshots in $ARTIFACTS"
