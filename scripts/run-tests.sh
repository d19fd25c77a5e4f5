#!/bin/sh
# Sets everything up, builds the programs and their data, and runs the whole
# test suite: first in the normal build, then in a second build under
# AddressSanitizer and UndefinedBehaviorSanitizer, where the fuzz targets
# also replay their corpora and explore for a short while. The tests work in
# throw-away homes inside the build folders: the user's own LibreOffice
# profile, menu and files are left alone. Run through sudo, only the
# installation of Debian packages runs as root.
#   BUILD_DIR           the normal build (default: build/ in the repository)
#   SANITIZE_BUILD_DIR  the sanitizer build (default: build-sanitize/)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
. "$root/scripts/invoker.sh"
"$root/scripts/setup.sh"
as_invoker ctest --test-dir "$build" --output-on-failure
as_invoker "$root/scripts/run-sanitized-tests.sh"
