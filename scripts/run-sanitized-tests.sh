#!/bin/sh
# Builds a second tree with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer, with the fuzz targets, and runs the whole suite
# there: every sanitizer report fails its test, and the fuzz targets replay
# their corpora and then explore for a short while. Run scripts/setup.sh
# first (scripts/run-tests.sh does both).
#   SANITIZE_BUILD_DIR  where to build (default: build-sanitize/ in the repository)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${SANITIZE_BUILD_DIR:-$root/build-sanitize}

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSANITIZE=ON -DFUZZING=ON
cmake --build "$build"
ctest --test-dir "$build" --output-on-failure
