#!/usr/bin/env bash
# Installs the program into an empty prefix, as a user does with
# `cmake --install build --prefix ~/.local`, and checks that a desktop finds
# it: the program, its menu entry naming both, and the icon at both sizes,
# drawn from the one 32 x 32 picture.
#
# usage: install_layout.sh BUILD_DIR SOURCE_DIR
set -euo pipefail

build=$1
source=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cmake --install "$build" --prefix "$prefix" --component talevorn >/dev/null

[ -x "$prefix/bin/talevorn" ] || fail "no program at bin/talevorn"

entry=$prefix/share/applications/talevorn.desktop
[ -f "$entry" ] || fail "no menu entry at share/applications/talevorn.desktop"
value() { sed -n "s/^$1=//p" "$entry"; }
[ "$(head -n1 "$entry")" = "[Desktop Entry]" ] || fail "the entry does not start with its group"
[ "$(value Type)" = Application ] || fail "the entry is not an application"
[ "$(value Exec)" = talevorn ] || fail "the entry does not start the installed program"
[ "$(value Icon)" = talevorn ] || fail "the entry does not name the installed icon"
for key in Name Comment 'Comment\[pl\]' Categories; do
  [ -n "$(value "$key")" ] || fail "the entry has no $key"
done

if ! command -v compare >/dev/null 2>&1; then
  echo "SKIP: ImageMagick is not installed, the icons are not compared"
  exit 77
fi
for size in 32 256; do
  icon=$prefix/share/icons/hicolor/${size}x$size/apps/talevorn.png
  [ -f "$icon" ] || fail "no ${size}x$size icon"
  [ "$(identify -format '%wx%h' "$icon")" = "${size}x$size" ] || fail "the ${size}x$size icon has another size"
  # The drawn picture, enlarged pixel for pixel, is what the file holds.
  differing=$(convert "$source/data/icons/talevorn.xpm" -filter point -resize "${size}x$size" png:- |
    compare -metric AE - "$icon" null: 2>&1) || true
  [ "$differing" = 0 ] || fail "the ${size}x$size icon differs from talevorn.xpm in $differing pixels"
done
echo PASS
