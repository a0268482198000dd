#!/usr/bin/env bash
# Installs the programs into an empty prefix, as a user does with
# `cmake --install build --prefix ~/.local --strip`, and checks that a desktop
# and its user find everything: the two programs, stripped, answering --help
# and --version without a display; the menu entry; the
# icons at every size, the small ones as drawn, the large ones smooth; the
# story file types as a desktop resolves them; the metainfo; the manual pages
# as man shows them; the shell completion; and nothing else.
# Checks that need a tool which is not installed are left out, and the test
# then ends as skipped.
#
# usage: install_layout.sh BUILD_DIR SOURCE_DIR VERSION APP_ID
set -euo pipefail

build=$1
source=$2
version=$3
app_id=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

skipped=()
have() {
  command -v "$1" >/dev/null 2>&1 && return 0
  skipped+=("$1")
  return 1
}

cmake --install "$build" --prefix "$prefix" --component talevorn --strip >/dev/null

# Every file in place, and nothing else (no test program, no build file).
expected=(
  bin/talevorn
  bin/talevorn-cli
  "share/applications/$app_id.desktop"
  share/bash-completion/completions/talevorn-cli
  share/doc/talevorn/copyright
  share/doc/talevorn/examples/las.gra
  share/doc/talevorn/examples/las.prj
  share/icons/hicolor/16x16/apps/talevorn.png
  share/icons/hicolor/24x24/apps/talevorn.png
  share/icons/hicolor/32x32/apps/talevorn.png
  share/icons/hicolor/48x48/apps/talevorn.png
  share/icons/hicolor/64x64/apps/talevorn.png
  share/icons/hicolor/128x128/apps/talevorn.png
  share/icons/hicolor/256x256/apps/talevorn.png
  share/icons/hicolor/scalable/apps/talevorn.svg
  share/man/man1/talevorn-cli.1.gz
  share/man/man1/talevorn.1.gz
  "share/metainfo/$app_id.metainfo.xml"
  share/mime/packages/talevorn.xml
)
installed=$(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)
wanted=$(printf '%s\n' "${expected[@]}" | LC_ALL=C sort)
[ "$installed" = "$wanted" ] ||
  fail "the installed files differ from the expected ones:$(diff <(echo "$wanted") <(echo "$installed") | grep '^[<>]')"

# The programs.
for program in talevorn talevorn-cli; do
  [ -x "$prefix/bin/$program" ] || fail "bin/$program is not executable"
  if readelf --sections "$prefix/bin/$program" | grep -q '\.symtab'; then
    fail "bin/$program is not stripped"
  fi
done
# The sample story is the sources' and opens in the installed program: the
# check reads the project and finds nothing wrong (exit 0), the play reads
# the game to its end.
for sample in las.prj las.gra; do
  cmp --silent "$prefix/share/doc/talevorn/examples/$sample" "$source/examples/$sample" ||
    fail "share/doc/talevorn/examples/$sample is not examples/$sample"
done
status=0
"$prefix/bin/talevorn-cli" check --project "$prefix/share/doc/talevorn/examples/las.prj" >/dev/null || status=$?
[ "$status" = 0 ] || fail "the installed sample project did not check with exit 0 but $status"
echo q | "$prefix/bin/talevorn-cli" play "$prefix/share/doc/talevorn/examples/las.gra" >/dev/null ||
  fail "the installed sample game does not play"
# Without any display, and without Qt's platform chosen for them.
headless() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@"; }
help=$(headless "$prefix/bin/talevorn-cli" --help) || fail "talevorn-cli --help failed"
for program in talevorn talevorn-cli; do
  shown=$(headless "$prefix/bin/$program" --version) || fail "$program --version failed without a display"
  [ "$shown" = "$program $version" ] || fail "$program --version printed '$shown', not '$program $version'"
done
window_help=$(headless "$prefix/bin/talevorn" --help) || fail "talevorn --help failed without a display"
[[ $window_help == "Użycie: talevorn "* ]] || fail "talevorn --help printed: $window_help"
status=0
headless "$prefix/bin/talevorn" --open las.prj >"$work/out" 2>"$work/err" || status=$?
[ "$status" = 2 ] || fail "talevorn with an unknown option ended with $status, not 2"
[ ! -s "$work/out" ] || fail "talevorn wrote to standard output for an unknown option"
grep -q "^talevorn: unrecognized option '--open'$" "$work/err" || fail "talevorn did not name the option: $(cat "$work/err")"
grep -q "^Użycie: talevorn " "$work/err" || fail "talevorn printed no usage line: $(cat "$work/err")"

# The menu entry.
entry=$prefix/share/applications/$app_id.desktop
value() { sed -n "s/^$1=//p" "$entry"; }
[ "$(head -n1 "$entry")" = "[Desktop Entry]" ] || fail "the entry does not start with its group"
[ "$(value Type)" = Application ] || fail "the entry is not an application"
[ "$(value Exec)" = "talevorn %f" ] || fail "the entry does not start the installed program with the file opened"
[ "$(value Icon)" = talevorn ] || fail "the entry does not name the installed icon"
for key in Name Comment 'Comment\[pl\]' Categories; do
  [ -n "$(value "$key")" ] || fail "the entry has no $key"
done
for type in application/x-talevorn-project application/x-talevorn-game; do
  [[ ";$(value MimeType)" == *";$type;"* ]] || fail "the entry does not name $type"
done
# A saved state loads only inside its game: the program does not open it.
[[ ";$(value MimeType)" != *";application/x-talevorn-state;"* ]] || fail "the entry offers to open saved states"
if have desktop-file-validate; then
  desktop-file-validate "$entry" || fail "desktop-file-validate refuses the entry"
fi

# The metainfo names the menu entry by its file name, under the same id.
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
grep -q "<id>$app_id</id>" "$metainfo" || fail "the metainfo's id is not $app_id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch $app_id.desktop"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release $version"
if have appstreamcli; then
  appstreamcli validate --no-net "$metainfo" >"$work/appstream.log" 2>&1 ||
    fail "appstreamcli refuses the metainfo: $(cat "$work/appstream.log")"
fi

# The icons. 16, 24 and 32 are the pictures drawn for their size; the larger
# ones are the SVG drawing rendered smooth, showing the window icon's picture.
icons=$prefix/share/icons/hicolor
if have identify && have compare && have convert; then
  for size in 16 24 32 48 64 128 256; do
    icon=$icons/${size}x$size/apps/talevorn.png
    [ "$(identify -format '%wx%h' "$icon")" = "${size}x$size" ] || fail "the ${size}x$size icon has another size"
  done
  for drawn in 16:talevorn-16.xpm 24:talevorn-24.xpm 32:talevorn.xpm; do
    size=${drawn%%:*}
    differing=$(compare -metric AE "$source/data/icons/${drawn#*:}" "$icons/${size}x$size/apps/talevorn.png" null: 2>&1) ||
      true
    [ "$differing" = 0 ] || fail "the ${size}x$size icon differs from ${drawn#*:} in $differing pixels"
  done
  for size in 48 64 128 256; do
    icon=$icons/${size}x$size/apps/talevorn.png
    # A picture enlarged pixel by pixel keeps the drawing's 9 colours; a smooth
    # rendering has the blends of its edges.
    colours=$(identify -format '%k' "$icon")
    ((colours > 16)) || fail "the ${size}x$size icon has only $colours colours: it is not rendered smooth"
    distance=$(convert "$icon" -resize 32x32 png:- | compare -metric RMSE - "$source/data/icons/talevorn.xpm" null: 2>&1 |
      sed 's/.*(\(.*\))/\1/') || true
    awk -v d="$distance" 'BEGIN { exit !(d < 0.15) }' ||
      fail "the ${size}x$size icon, reduced to 32 x 32, is not the window icon's picture (distance $distance)"
    if have rsvg-convert; then
      rsvg-convert --width "$size" --height "$size" --output "$work/rendered.png" "$icons/scalable/apps/talevorn.svg"
      differing=$(compare -metric AE -fuzz 1% "$work/rendered.png" "$icon" null: 2>&1) || true
      [ "$differing" = 0 ] ||
        fail "the ${size}x$size icon is not the SVG as rendered now ($differing pixels): run data/icons/render.sh"
    fi
  done
fi

# The story file types, as a desktop resolves them once the installed package
# has joined the system's own types in one database, as a system-wide install
# does.
if have update-mime-database && have gio; then
  data=$work/data
  mkdir -p "$data/mime/packages" "$work/mime-home" "$work/files"
  cp "$prefix/share/mime/packages/talevorn.xml" "$data/mime/packages/"
  system_types=/usr/share/mime/packages/freedesktop.org.xml
  [ ! -f "$system_types" ] || cp "$system_types" "$data/mime/packages/"
  XDG_DATA_DIRS=$data update-mime-database "$data/mime"
  cp "$source/examples/las.prj" "$work/files/las.prj"
  cp "$source/examples/las.gra" "$work/files/las.gra"
  cp "$source/examples/las.gra" "$work/files/las-game"
  cp "$source/examples/las.prj" "$work/files/las-project"
  printf 'las\r\n1\r\n1\r\n' >"$work/files/las.sav"
  rows=(
    "project by name|las.prj|application/x-talevorn-project"
    "game by name|las.gra|application/x-talevorn-game"
    "state by name|las.sav|application/x-talevorn-state"
    "game by its first lines|las-game|application/x-talevorn-game"
  )
  if [ -f "$system_types" ]; then
    # The system's types that share an extension keep the files that are theirs.
    printf '$FL2@(#) SPSS DATA FILE\0\0\0\0' >"$work/files/data.sav"
    printf 'graph\r\n' >"$work/files/plot.gra"
    rows+=(
      "project without its name is text|las-project|text/plain"
      "statistics data of the same extension|data.sav|application/x-spss-sav"
      "graph of the same extension|plot.gra|application/x-graphite"
    )
  fi
  for row in "${rows[@]}"; do
    IFS='|' read -r name file want <<<"$row"
    got=$(cd "$work/files" && XDG_DATA_HOME=$work/mime-home XDG_DATA_DIRS=$data \
      gio info -a standard::content-type "$file" | sed -n 's/^ *standard::content-type: //p')
    [ "$got" = "$want" ] || fail "$name: $file is $got, not $want"
  done
fi

# The manual pages as man shows them, each naming the release, the
# talevorn-cli page describing every command that its --help lists, and each
# page every option that its program's --help names.
pages=$prefix/share/man/man1
if have man; then
  for page in talevorn talevorn-cli; do
    shown=$(MANWIDTH=80 man --warnings -l "$pages/$page.1.gz" 2>"$work/man.log") ||
      fail "man cannot show $page.1"
    [ ! -s "$work/man.log" ] || fail "man warns about $page.1: $(cat "$work/man.log")"
    grep -q "^NAME" <<<"$shown" || fail "$page.1 has no NAME section"
    grep -q "Talevorn $version" <<<"$shown" || fail "$page.1 does not name Talevorn $version"
  done
  commands=$(sed -n 's/^  \([a-z]\+\) .*/\1/p' <<<"$help")
  [ -n "$commands" ] || fail "talevorn-cli --help lists no command"
  shown=$(MANWIDTH=80 man -l "$pages/talevorn-cli.1.gz")
  for command in $commands; do
    grep -q "^       $command " <<<"$shown" || fail "talevorn-cli.1 does not describe the command $command"
  done
  for program in talevorn talevorn-cli; do
    shown=$(MANWIDTH=80 man -l "$pages/$program.1.gz")
    options=$(headless "$prefix/bin/$program" --help | grep -o -- '--[a-z][a-z-]*' | sort -u)
    [ -n "$options" ] || fail "$program --help names no option"
    for option in $options; do
      grep -q -e "^       $option\b" -e "^       -[a-z], $option\b" <<<"$shown" ||
        fail "$program.1 does not describe the option $option"
    done
  done
fi
if have mandoc; then
  for page in talevorn talevorn-cli; do
    lint=$(mandoc -T lint "$pages/$page.1.gz" 2>&1) || true
    [ -z "$lint" ] || fail "mandoc finds faults in $page.1: $lint"
  done
fi

bash -n "$prefix/share/bash-completion/completions/talevorn-cli" || fail "the completion is no valid bash"

if [ ${#skipped[@]} -gt 0 ]; then
  echo "SKIP: not installed, so their checks were left out: $(printf '%s\n' "${skipped[@]}" | sort -u | xargs)"
  exit 77
fi
echo PASS
