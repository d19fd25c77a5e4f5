#!/bin/sh
# Puts the Quran text (qurantext-simple.def) and the page and juz tables
# (quran.sty) of Debian's texlive-lang-arabic into DESTDIR, from the package
# file that scripts/setup.sh fetched or from the installed package's folder.
# Nothing here reaches the network. The data builder checks the text's SHA-256.
#   unpack-quran-source.sh PACKAGE.deb|FOLDER DESTDIR
set -eu
from=${1:?usage: unpack-quran-source.sh PACKAGE.deb|FOLDER DESTDIR}
dest=${2:?usage: unpack-quran-source.sh PACKAGE.deb|FOLDER DESTDIR}
mkdir -p "$dest"
if [ -d "$from" ]; then
    cp "$from/qurantext-simple.def" "$from/quran.sty" "$dest/"
    exit 0
fi
inner=./usr/share/texlive/texmf-dist/tex/latex/quran
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-deb --fsys-tarfile "$from" | tar -x -C "$work" "$inner/qurantext-simple.def" "$inner/quran.sty"
cp "$work/$inner/qurantext-simple.def" "$work/$inner/quran.sty" "$dest/"
