#!/usr/bin/env bash
# A settings write killed at its rename (strace injects SIGKILL into the rename) leaves the old
# file whole and its temporary file beside it; the next write removes that file, so that only the
# settings file and its lock remain.
#   killed_write_test.sh INI_WRITE_PROBE
set -u
probe=$1
source "$(dirname "$0")/../support/shell_checks.sh"
if ! strace -qq -o /dev/null true 2>/dev/null; then
  echo "SKIP: strace cannot trace here"
  exit 0
fi

file=$work/vorelin_quib.ini
printf '[QUIB]\nLang=0\n' >"$file"
strace -qq -f -o /dev/null -e trace=rename,renameat,renameat2 -e inject=rename,renameat,renameat2:signal=KILL \
  "$probe" "$file" 1
status=$?
[ "$status" -eq 137 ] || fail "the write was not killed at its rename (status $status)"
[ "$(cat "$file")" = "$(printf '[QUIB]\nLang=0')" ] || fail "the killed write changed the file: $(cat "$file")"
ls "$work" | grep -q '^vorelin_quib\.ini\.[0-9]*\.0\.new$' || fail "no temporary file of the killed write: $(ls "$work")"

"$probe" "$file" 1 || fail "the clean write failed"
[ "$(ls -A "$work" | tr '\n' ' ')" = "vorelin_quib.ini vorelin_quib.ini.lock " ] ||
  fail "files beside the settings after a clean write: $(ls -A "$work" | tr '\n' ' ')"
grep -qx 'Lang=1' "$file" || fail "the clean write did not write: $(cat "$file")"

end_checks "killed write"
