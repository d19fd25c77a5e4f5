#!/bin/sh
# Runs the whole test suite again and again while every core is kept busy,
# to find the tests that pass on a quiet machine and fail on a loaded one.
#
#   tests/scripts/stress-suite.sh [RUNS [BUILD_DIR]] [-- CTEST_OPTIONS...]
#
# RUNS defaults to 10, BUILD_DIR to build/ in the repository; options after
# "--" go to every ctest run (for example -j1, or -LE writer). STRESS_LOOPS
# sets how many busy loops run (default: one a core). Prints each run's
# outcome and at the end how often which test failed; the exit status is 1
# when any run failed. Each run's full output is kept in a folder it names.
set -eu

root=$(cd "$(dirname "$0")/../.." && pwd)
runs=10
build=$root/build
if [ $# -gt 0 ] && [ "$1" != -- ]; then
    runs=$1
    shift
fi
if [ $# -gt 0 ] && [ "$1" != -- ]; then
    build=$1
    shift
fi
if [ $# -gt 0 ]; then
    if [ "$1" != -- ]; then
        echo "usage: $0 [RUNS [BUILD_DIR]] [-- CTEST_OPTIONS...]" >&2
        exit 2
    fi
    shift
fi
case $runs in
'' | *[!0-9]* | 0)
    echo "stress-suite: RUNS must be a positive number, not '$runs'" >&2
    exit 2
    ;;
esac
if [ ! -f "$build/CTestTestfile.cmake" ]; then
    echo "stress-suite: no test suite in $build: build it first (scripts/setup.sh)" >&2
    exit 2
fi

loops=${STRESS_LOOPS:-$(getconf _NPROCESSORS_ONLN 2>/dev/null || echo 2)}
logs=$(mktemp -d "${TMPDIR:-/tmp}/stress-suite.XXXXXX")
failures=$logs/failures

# The busy loops are this script's children; whatever way it ends, they end
# with it.
pids=""
stop_loops() {
    for pid in $pids; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in $pids; do
        wait "$pid" 2>/dev/null || true
    done
    pids=""
}
trap stop_loops EXIT
trap 'stop_loops; exit 130' INT
trap 'stop_loops; exit 143' TERM
i=0
while [ "$i" -lt "$loops" ]; do
    sh -c 'while :; do :; done' &
    pids="$pids $!"
    i=$((i + 1))
done

echo "stress-suite: $runs runs of the suite in $build with $loops busy loops; logs in $logs"
: >"$failures"
failed_runs=0
run=1
while [ "$run" -le "$runs" ]; do
    log=$logs/run-$run.log
    start=$(date +%s)
    if ctest --test-dir "$build" --output-on-failure "$@" >"$log" 2>&1; then
        echo "run $run/$runs: passed ($(($(date +%s) - start)) s)"
    else
        failed_runs=$((failed_runs + 1))
        # ctest lists them as "  12 - test_name (Failed)" at the end.
        names=$(sed -n '/The following tests FAILED:/,$p' "$log" |
            sed -n 's/^[[:space:]]*[0-9][0-9]* - \([^ ]*\).*/\1/p')
        [ -n "$names" ] || names="(no test named; see $log)"
        echo "run $run/$runs: FAILED ($(($(date +%s) - start)) s): $(echo "$names" | paste -sd ' ' -)"
        printf '%s\n' "$names" >>"$failures"
    fi
    run=$((run + 1))
done

stop_loops
echo "stress-suite: $failed_runs of $runs runs failed"
if [ "$failed_runs" -gt 0 ]; then
    sort "$failures" | uniq -c | sort -rn | while read -r count name; do
        echo "  $name: failed in $count of $runs runs"
    done
    exit 1
fi
