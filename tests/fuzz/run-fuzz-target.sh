#!/bin/sh
# Runs one fuzz target for CTest, writing only below WORKDIR in the build
# tree: its crash and leak inputs go to WORKDIR/artifacts.
#   run-fuzz-target.sh TARGET CORPUS WORKDIR replay
#       every input of the corpus once
#   run-fuzz-target.sh TARGET CORPUS WORKDIR explore SECONDS
#       new inputs for so many seconds, starting from a copy of the corpus
set -eu
target=$1 corpus=$2 work=$3 mode=$4 seconds=${5:-20}
rm -rf "$work"
mkdir -p "$work/corpus" "$work/artifacts"
set -- -rss_limit_mb=2048 -timeout=30 -artifact_prefix="$work/artifacts/"
case $mode in
replay)
    # The first folder takes what libFuzzer writes; the corpus is only read.
    exec "$target" "$@" -runs=0 "$work/corpus" "$corpus" ;;
explore)
    cp "$corpus"/* "$work/corpus/"
    exec "$target" "$@" -max_total_time="$seconds" -print_final_stats=1 "$work/corpus" ;;
*)
    echo "unknown mode $mode" >&2
    exit 2 ;;
esac
