#!/bin/sh
# Sets everything up, builds the programs and their data, and runs the whole
# test suite: first in the normal build, then in a second build under
# AddressSanitizer and UndefinedBehaviorSanitizer, where the fuzz targets
# also replay their corpora and explore for a short while.
#   BUILD_DIR           the normal build (default: build/ in the repository)
#   SANITIZE_BUILD_DIR  the sanitizer build (default: build-sanitize/)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
"$root/scripts/setup.sh"
ctest --test-dir "$build" --output-on-failure
"$root/scripts/run-sanitized-tests.sh"
