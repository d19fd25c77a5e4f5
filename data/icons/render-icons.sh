#!/bin/sh
# Renders the two programs' icons from their SVG drawings at the sizes of the
# desktop's icon theme, and Orvanta's window icon (64 pixels, and 128 for a
# screen at twice the scale) into its pictures. Not part of the build: the
# PNGs are kept in the repository beside the drawings, so building needs no
# SVG renderer. Run it again after changing a drawing (needs librsvg2-bin).
set -eu
cd "$(dirname "$0")"
for name in orvanta velisar; do
    for size in 16 22 24 32 48 64 128 256; do
        mkdir -p "${size}x${size}"
        rsvg-convert -w "$size" -h "$size" "$name.svg" -o "${size}x${size}/$name.png"
    done
done
pictures=../../orvanta/shell/pictures
rsvg-convert -w 64 -h 64 orvanta.svg -o "$pictures/orvanta.png"
rsvg-convert -w 128 -h 128 orvanta.svg -o "$pictures/orvanta@2x.png"
