#!/bin/sh
# Imports the two tafsirs into Orvanta's verse file:
#   scripts/import-tafsir.sh --tafsir1 JALALAYN.txt --tafsir2 MUYASSAR.txt
# Each file holds "sura|aya|text" lines in UTF-8, every verse exactly once.
# Either option may be left out. A refused file changes nothing; an accepted
# one is kept with the build, so later builds keep the tafsir.
# The installed programs' importer, orvanta-import-tafsir, runs this script
# on the installed files, naming them in the environment:
#   ORVANTA_DATA_BUILDER  the data builder (qurandata)
#   ORVANTA_QURAN_SOURCE  the folder of the Quran text it reads
#   ORVANTA_PROGRAM_DIR   the folder of the data files it writes
#   ORVANTA_TAFSIR_DIR    where the accepted tafsir files are kept
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
builder=${ORVANTA_DATA_BUILDER:-$build/tools/qurandata/qurandata}
t1="" t2=""
while [ $# -gt 0 ]; do
    case $1 in
        --tafsir1) t1=${2:?--tafsir1 needs a file}; shift 2 ;;
        --tafsir2) t2=${2:?--tafsir2 needs a file}; shift 2 ;;
        *) echo "usage: import-tafsir.sh [--tafsir1 FILE] [--tafsir2 FILE]" >&2; exit 2 ;;
    esac
done
[ -n "$t1$t2" ] || { echo "import-tafsir: give --tafsir1 and/or --tafsir2" >&2; exit 2; }
[ -x "$builder" ] || [ -n "${ORVANTA_DATA_BUILDER:-}" ] || "$root/scripts/setup.sh"

kept=${ORVANTA_TAFSIR_DIR:-$build/tafsir}
# Keep the tafsir already imported for the one not given now.
[ -z "$t1" ] && [ -f "$kept/tafsir1.txt" ] && t1=$kept/tafsir1.txt
[ -z "$t2" ] && [ -f "$kept/tafsir2.txt" ] && t2=$kept/tafsir2.txt

# The files given now are copied beside their place in the build before the
# data files change: a copy that fails then leaves everything as it was, and
# once the data files carry the new tafsir only renames are left to do.
trap 'rm -f "$kept/tafsir1.txt.new" "$kept/tafsir2.txt.new"' EXIT
staged=""
stage() { # FILE N
    [ -n "$1" ] && [ "$1" != "$kept/tafsir$2.txt" ] || return 0
    { mkdir -p "$kept" && cp "$1" "$kept/tafsir$2.txt.new"; } || {
        echo "import-tafsir: cannot keep a copy of $1 in $kept; nothing was changed" >&2
        exit 1
    }
    staged="$staged $2"
}
stage "$t1" 1
stage "$t2" 2

set -- --source "${ORVANTA_QURAN_SOURCE:-$build/quran-source}" --out "${ORVANTA_PROGRAM_DIR:-$build/bin}"
[ -n "$t1" ] && set -- "$@" --tafsir1 "$t1"
[ -n "$t2" ] && set -- "$@" --tafsir2 "$t2"
"$builder" "$@"

for n in $staged; do
    mv -f "$kept/tafsir$n.txt.new" "$kept/tafsir$n.txt" || {
        echo "import-tafsir: the data files carry the new tafsir $n, but it could not be kept" \
            "as $kept/tafsir$n.txt: the next build or upgrade would go back to the old one" >&2
        exit 1
    }
done
echo "import-tafsir: done"
