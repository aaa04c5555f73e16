#!/usr/bin/env bash
# The bash completions of the command-line programs, run as bash-completion runs them: the words
# typed so far in, the offered words out.
# Usage: completion_test.sh COMPLETIONS_FOLDER
set -euo pipefail
completions=$(cd "$1" && pwd)
work=$(mktemp -d /tmp/quib-completion-XXXXXX)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir "$work/files"
touch "$work/files/fourteen steps.quib" "$work/files/plot.svg" "$work/files/notes.txt"

# offered PROGRAM WORD...: what completing the last word offers, one per line, sorted.
offered() {
    local program=$1
    shift
    (
        cd "$work/files"
        # shellcheck disable=SC1091
        source /usr/share/bash-completion/bash_completion
        # shellcheck disable=SC1090
        source "$completions/$program"
        compopt() { :; }   # works only inside a completion that bash itself started
        COMP_WORDS=("$program" "$@")
        COMP_CWORD=$#
        # The line as typed: '=' joins its neighbours without spaces.
        COMP_LINE=$program
        local previous=$program word
        for word in "$@"; do
            if [ "$word" = "=" ] || [ "$previous" = "=" ]; then COMP_LINE+=$word; else COMP_LINE+=" $word"; fi
            previous=$word
        done
        COMP_POINT=${#COMP_LINE}
        "$(complete -p "$program" | sed 's/.*-F \([^ ]*\) .*/\1/')" "$program" "${COMP_WORDS[-1]}" "${COMP_WORDS[-2]}"
        printf '%s\n' "${COMPREPLY[@]}" | sort
    )
}

# expect PROGRAM 'OFFERED WORDS' WORD...: the words offered (space-separated, sorted) after the
# words typed, as bash splits them ('--push=n' is --push, =, n).
expect() {
    local program=$1 wanted=$2 seen
    shift 2
    seen=$(offered "$program" "$@" | paste -sd' ')
    [ "$seen" = "$wanted" ] || fail "$program $*: offered '$seen', expected '$wanted'"
}

for program in quib-solve quib-analyse; do
    expect "$program" "--push --push=" --pu
    expect "$program" "no yes" --push = ""
    expect "$program" "no" --continuous = n
    expect "$program" "fourteen steps.quib" four
    expect "$program" "fourteen steps.quib notes.txt plot.svg" --push ""
    expect "$program" "" -- --
    expect "$program" "fourteen steps.quib" --stats -- f
done
expect quib-solve "--stats" --st
expect quib-solve "--analyse-on-overflow" --an
expect quib-solve "--help" --h
expect quib-analyse "--hardest --help --histogram" --h
expect quib-analyse "--all-rules --all-sets" --all
expect quib-analyse "json text tsv" --format = ""
expect quib-analyse "--format=" --form
expect quib-analyse "plot.svg" --plot ""
expect quib-analyse "" --set ""
# The online processors, as the completion counts them: nproc would count only those this test may
# run on, fewer under taskset.
expect quib-analyse "$(seq 1 "$(getconf _NPROCESSORS_ONLN)" | grep '^1' | sort | paste -sd' ')" --jobs 1
echo "completion: all checks passed"
