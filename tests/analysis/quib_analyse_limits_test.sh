#!/usr/bin/env bash
# quib-analyse and quib-solve under address-space limits (ulimit -v): every run either completes
# with the output of an unlimited run and status 0, or prints one line naming what ran out with
# status 5 and nothing on standard output; never an abort. 800 MB is enough for every set under
# every rule combination on all processors; 30 MB is not enough for any analysis. With fewer
# threads to be had than asked for (a limit on threads, THREAD_LIMIT_SHIM), the analysis runs on
# those it gets.
#   quib_analyse_limits_test.sh QUIB_ANALYSE QUIB_SOLVE THREAD_LIMIT_SHIM
set -u
analyse=$1
solve=$2
shim=$3
source "$(dirname "$0")/../support/shell_checks.sh"

# limited KB EXPECT COMMAND...: runs COMMAND under `ulimit -v KB`; EXPECT is 0 (must complete),
# 5 (must run out) or any (either, each done right).
limited() {
  local kb=$1 expect=$2
  shift 2
  (ulimit -v "$kb" && exec "$@") >"$work/out" 2>"$work/err"
  local got=$? run="ulimit -v $kb: $*"
  case "$got" in
    0) cmp -s "$work/out" "$work/reference" || fail "$run: status 0 with output unlike an unlimited run's" ;;
    5) [ "$(wc -l <"$work/err")" -eq 1 ] && grep -q ': out of memory\|: cannot start a thread\|: Out of memory\.$' "$work/err" ||
         fail "$run: status 5 without one line naming what ran out: $(head -c 300 "$work/err")"
       [ -s "$work/out" ] && fail "$run: status 5 after $(wc -c <"$work/out") bytes of output" ;;
    *) fail "$run: status $got: $(head -c 300 "$work/err")" ;;
  esac
  [ "$expect" = any ] || [ "$got" -eq "$expect" ] || fail "$run: status $got, expected $expect"
}

"$analyse" --all-sets --all-rules >"$work/reference" || fail "unlimited analysis"
for jobs in "" "--jobs 1"; do
  for case in "800000 0" "100000 any" "50000 any" "30000 5"; do
    set -- $case
    # shellcheck disable=SC2086
    limited "$1" "$2" "$analyse" --all-sets --all-rules $jobs
  done
done
# No thread beside the main one, or three, whatever --jobs asks for.
for most in 0 3; do
  for jobs in "" "--jobs 15"; do
    # shellcheck disable=SC2086
    limited unlimited 0 env QUIB_TEST_MAX_THREADS=$most LD_PRELOAD="$shim" "$analyse" --all-sets --all-rules $jobs
  done
done
# With the hardest layouts' pictures, 6 MB of output.
"$analyse" --all-sets --all-rules --hardest >"$work/reference" || fail "unlimited analysis with --hardest"
limited 800000 0 "$analyse" --all-sets --all-rules --hardest
limited 50000 any "$analyse" --all-sets --all-rules --hardest

"$solve" >"$work/reference" || fail "unlimited quib-solve"
for kb in 800000 30000 5000; do limited "$kb" any "$solve"; done
limited 5000 5 "$solve"

end_checks "quib-analyse and quib-solve at their limits"
