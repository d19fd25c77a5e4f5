#!/bin/sh
# Sets up a Debian 12 machine for the two programs and builds them with their
# data. Safe to run again: it installs only what is missing and rebuilds only
# what changed. Only the installation of missing Debian packages needs root:
# an ordinary user is asked for it by sudo; run as root through sudo, the
# rest is done as the user who called sudo (see scripts/invoker.sh). Nothing
# of the user's own files is touched: that is the start command's part.
#   BUILD_DIR  where to build (default: build/ in the repository)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
. "$root/scripts/invoker.sh"

packages="
    cmake ninja-build g++ pkg-config dpkg-dev file
    qt6-base-dev qt6-qpa-plugins qt6-multimedia-dev libgl-dev libx11-dev
    gstreamer1.0-plugins-base gstreamer1.0-plugins-good
    fonts-hosny-amiri fonts-noto-core fonts-dejavu-core
    qt6-translations-l10n
    xvfb xauth xdg-utils
    libreoffice-writer libreoffice-dev
    desktop-file-utils hicolor-icon-theme appstream
    clang libfuzzer-14-dev libclang-rt-14-dev
"

missing=""
for p in $packages; do
    dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q '^install ok installed$' ||
        missing="$missing $p"
done
if [ -n "$missing" ]; then
    echo "setup: installing$missing"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
fi

# A build folder (or the fetched package) left by an earlier run as root:
# through sudo it is handed to the user; without root it cannot be used.
for folder in "$build" "${SANITIZE_BUILD_DIR:-$root/build-sanitize}" "$root/downloads"; do
    [ -e "$folder" ] || continue
    if [ -n "$invoker" ] && [ "$(stat -c %U "$folder")" != "$invoker" ]; then
        echo "setup: $folder is handed to $invoker"
        chown -R "$invoker:" "$folder"
    elif [ -z "$invoker" ] && [ ! -w "$folder" ]; then
        echo "setup: $folder belongs to $(stat -c %U "$folder"); run this once through sudo" \
            "to take it over, or remove it" >&2
        exit 1
    fi
done

# The Quran text comes from Debian's texlive-lang-arabic: the installed
# package, or its package file, fetched here once so that the build itself
# needs no network.
quran=/usr/share/texlive/texmf-dist/tex/latex/quran/qurantext-simple.def
if [ ! -f "$quran" ] && ! ls "$root"/downloads/texlive-lang-arabic_*.deb >/dev/null 2>&1; then
    echo "setup: fetching texlive-lang-arabic into downloads/"
    fetch() { as_invoker sh -c 'mkdir -p "$1" && cd "$1" && apt-get download -q texlive-lang-arabic' \
        fetch "$root/downloads"; }
    # A fresh machine may not have read the archive's package lists yet.
    fetch 2>/dev/null || { as_root apt-get update -qq && fetch; }
fi

as_invoker cmake -S "$root" -B "$build" -G Ninja
as_invoker cmake --build "$build"
