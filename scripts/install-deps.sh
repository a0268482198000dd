#!/usr/bin/env bash
# Installs the Debian packages that one use of the project needs and that are
# not there yet:
#   install-deps.sh run    build and run the program (make run)
#   install-deps.sh deb    that, and make the Debian package (make deb)
#   install-deps.sh test   all of that, and every test, fuzzer and benchmark
# The first two install no recommended packages, since building and running
# needs none of them.
set -euo pipefail

# Building and running: the compiler, CMake, Qt's widgets with the platform
# plugins that show them, the X client library the captions are written with,
# Qt's own Polish texts, the font of the windows, and Hunspell with its Polish
# dictionary for the spelling (the program runs without the dictionary too),
# and zlib, which compresses a web page's game and checks the kept story's
# journal.
run=(
  cmake make g++ pkg-config
  qt6-base-dev qt6-qpa-plugins qt6-translations-l10n libxcb1-dev fonts-liberation
  libhunspell-dev hunspell-pl zlib1g-dev
)
# dpkg-shlibdeps finds the package's dependencies; CPack looks for the
# programs with file.
deb=(dpkg-dev file)
# The tests: GoogleTest, Benchmark, clang for the fuzzers, an X server with a
# window manager and input tools, ImageMagick for screenshots and icons, the
# checkers of the installed files and the package, for the web player
# Node, headless Chromium and the HTML checker tidy, and Graphviz, whose dot
# the benchmarks run on a story's map.
test=(
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  xvfb xdotool openbox x11-apps x11-utils imagemagick
  desktop-file-utils appstream shared-mime-info libglib2.0-bin librsvg2-bin
  man-db mandoc bash-completion lintian strace graphviz
  nodejs chromium tidy
)

apt_options=(--no-install-recommends)
case ${1:-} in
  run) packages=("${run[@]}") ;;
  deb) packages=("${run[@]}" "${deb[@]}") ;;
  test)
    packages=("${run[@]}" "${deb[@]}" "${test[@]}")
    apt_options=()
    ;;
  *)
    echo "usage: $0 run|deb|test" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1; then
  sudo=(sudo)
else
  echo "Missing packages. Run as root:" >&2
  echo "  apt-get update && apt-get install -y ${apt_options[*]} ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq "${apt_options[@]}" "${missing[@]}"
