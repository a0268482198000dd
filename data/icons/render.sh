#!/usr/bin/env bash
# Renders the PNG icons that desktops look up; run it after changing a
# picture and commit the results, so that building needs no renderer.
# The small sizes are drawn pixel by pixel for their size (16, 24) or are the
# window icon itself (32); the large ones are the SVG drawing, rendered smooth.
# Needs ImageMagick's convert and rsvg-convert (Debian: librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")"
convert talevorn-16.xpm -strip talevorn-16.png
convert talevorn-24.xpm -strip talevorn-24.png
convert talevorn.xpm -strip talevorn-32.png
for size in 48 64 128 256; do
  rsvg-convert --width "$size" --height "$size" --output "talevorn-$size.png" talevorn.svg
done
