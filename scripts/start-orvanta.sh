#!/bin/sh
# Sets everything up, builds the programs and their data, puts both programs
# in the desktop's menu, makes the user's LibreOffice open Velisar's pipe,
# and starts Orvanta. Run through sudo, all of that but the installation of
# Debian packages is done for, and as, the user who called sudo.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
. "$root/scripts/invoker.sh"
"$root/scripts/setup.sh"
if [ ! -x "$build/bin/orvanta" ]; then
    echo "start-orvanta: the build did not produce $build/bin/orvanta" >&2
    exit 1
fi

# Velisar reaches the user's Writer on a pipe that Writer opens only when its
# configuration says so. A running office would overwrite the setting: then
# say so and carry on, the user can run the script later.
as_invoker "$root/scripts/writer-listen.sh" ||
    echo "start-orvanta: Writer does not listen for Velisar yet; close LibreOffice and run" \
        "scripts/writer-listen.sh" >&2
# Both programs in the desktop's menu, with their icons, and web archives
# such as the help handed to the help viewer.
as_invoker "$root/scripts/desktop-entries.sh" --build "$build"

[ -n "$invoker" ] || exec "$build/bin/orvanta"
as_invoker "$build/bin/orvanta"
