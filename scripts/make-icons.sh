#!/usr/bin/env bash
# Renders an SVG icon into the PNG sizes the programs ship (256 .. 16, 32-bit
# with alpha) and, with ImageMagick, a Windows .ico holding all six.
# Usage: make-icons.sh SVG OUTPUT_PREFIX   (writes PREFIX-256.png ... PREFIX.ico)
set -euo pipefail
svg=$1
prefix=$2
pngs=()
for size in 256 128 64 48 32 16; do
    rsvg-convert -w "$size" -h "$size" "$svg" -o "$prefix-$size.png"
    pngs+=("$prefix-$size.png")
done
if [ -x /usr/bin/convert ]; then
    /usr/bin/convert "${pngs[@]}" "$prefix.ico"
fi
