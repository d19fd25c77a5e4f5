#!/bin/sh
# Sets up, builds the programs and their data (offline, once scripts/setup.sh
# has fetched the Quran text), and makes the Debian package from the build:
# build/package/orvanta_<version>_<architecture>.deb. Install it with
#   sudo apt install ./build/package/orvanta_*.deb
#   BUILD_DIR  the build folder (default: build/ in the repository)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
. "$root/scripts/invoker.sh"
"$root/scripts/setup.sh"
as_invoker sh -c 'cd "$1" && cpack --config CPackConfig.cmake' build-package "$build"
ls "$build"/package/orvanta_*.deb
