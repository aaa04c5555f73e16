# The shell tests' shared frame: a work folder removed at exit, fail (counts and names a failure,
# the test goes on) and end_checks NAME (the summary line and the status: 1 after any failure).
# Sourced by the script, after its arguments are read.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

end_checks() {
  [ "$failures" -eq 0 ] && echo "$1: all checks passed"
  exit $((failures > 0))
}
