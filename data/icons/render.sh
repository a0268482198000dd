#!/usr/bin/env bash
# Renders the PNG icons that desktops look up from the drawn 32 x 32 picture;
# run it after changing talevorn.xpm and commit the results.
set -euo pipefail
cd "$(dirname "$0")"
for size in 32 256; do
  convert talevorn.xpm -filter point -resize "${size}x${size}" -strip "talevorn-${size}.png"
done
