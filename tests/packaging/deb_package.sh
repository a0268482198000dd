#!/usr/bin/env bash
# Packs the built tree with CPack's DEB generator into a folder of its own, as
# `make deb` does, and checks the package: its name and control fields, the
# dependencies found in the programs, exactly the files it should hold with
# Debian's owners and modes, stripped programs, compressed manual pages, the
# change log of this version, and lintian's verdict when lintian is there.
#
# usage: deb_package.sh BUILD_DIR VERSION APP_ID SOURCE_DIR
set -euo pipefail

build=$1
version=$2
app_id=$3
source=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

for tool in dpkg-deb dpkg-shlibdeps cpack; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed (scripts/install-deps.sh test installs it)"
    exit 77
  fi
done

(cd "$build" && cpack -G DEB -B "$work/out") >"$work/cpack.log" 2>&1 || fail "cpack failed: $(cat "$work/cpack.log")"
package=$work/out/talevorn_${version}-1_$(dpkg --print-architecture).deb
[ -f "$package" ] || fail "no package $(basename "$package"); cpack made: $(ls "$work/out")"

field() { dpkg-deb --field "$package" "$1"; }
[ "$(field Package)" = talevorn ] || fail "the package is named $(field Package)"
[ "$(field Version)" = "$version-1" ] || fail "the package's version is $(field Version), not $version-1"
for name in Maintainer Section Priority Description; do
  [ -n "$(field "$name")" ] || fail "the package has no $name"
done
[ "$(field Description | wc -l)" -gt 2 ] || fail "the package's description has no long text"
depends=$(field Depends)
for library in libc6 libstdc++6 libqt6core6 libqt6widgets6 libhunspell-1.7-0 qt6-qpa-plugins fonts-liberation; do
  [[ ", $depends," == *", $library "* || ", $depends," == *", $library,"* ]] ||
    fail "the package does not depend on $library: $depends"
done
recommends=$(field Recommends)
[[ ", $recommends," == *", hunspell-pl,"* ]] || fail "the package does not recommend hunspell-pl: $recommends"

expected=(
  usr/bin/talevorn
  usr/bin/talevorn-cli
  "usr/share/applications/$app_id.desktop"
  usr/share/bash-completion/completions/talevorn-cli
  usr/share/doc/talevorn/changelog.Debian.gz
  usr/share/doc/talevorn/copyright
  usr/share/doc/talevorn/examples/las.gra
  usr/share/doc/talevorn/examples/las.prj
  usr/share/icons/hicolor/16x16/apps/talevorn.png
  usr/share/icons/hicolor/24x24/apps/talevorn.png
  usr/share/icons/hicolor/32x32/apps/talevorn.png
  usr/share/icons/hicolor/48x48/apps/talevorn.png
  usr/share/icons/hicolor/64x64/apps/talevorn.png
  usr/share/icons/hicolor/128x128/apps/talevorn.png
  usr/share/icons/hicolor/256x256/apps/talevorn.png
  usr/share/icons/hicolor/scalable/apps/talevorn.svg
  usr/share/man/man1/talevorn-cli.1.gz
  usr/share/man/man1/talevorn.1.gz
  "usr/share/metainfo/$app_id.metainfo.xml"
  usr/share/mime/packages/talevorn.xml
)
dpkg-deb --contents "$package" >"$work/contents"
files=$(awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' "$work/contents" | LC_ALL=C sort)
wanted=$(printf '%s\n' "${expected[@]}" | LC_ALL=C sort)
[ "$files" = "$wanted" ] ||
  fail "the package's files differ from the expected ones:$(diff <(echo "$wanted") <(echo "$files") | grep '^[<>]')"
while read -r mode owner _ _ _ path _; do
  [ "$owner" = root/root ] || fail "$path belongs to $owner"
  case $mode in
    d*) want=drwxr-xr-x ;;
    *) [[ $path == ./usr/bin/* ]] && want=-rwxr-xr-x || want=-rw-r--r-- ;;
  esac
  [ "$mode" = "$want" ] || fail "$path has the mode $mode, not $want"
done <"$work/contents"

dpkg-deb --extract "$package" "$work/root"
for program in talevorn talevorn-cli; do
  if readelf --sections "$work/root/usr/bin/$program" | grep -q '\.symtab'; then
    fail "usr/bin/$program is not stripped"
  fi
done
for compressed in usr/share/man/man1/talevorn.1.gz usr/share/man/man1/talevorn-cli.1.gz \
  usr/share/doc/talevorn/changelog.Debian.gz; do
  gzip --test "$work/root/$compressed" || fail "$compressed is no valid gzip file"
  # Bytes 4 to 7 of a gzip header hold a time stamp, which Debian wants empty.
  [ "$(od -An -tx1 -j4 -N4 "$work/root/$compressed" | tr -d ' ')" = 00000000 ] ||
    fail "$compressed carries a time stamp"
done
# The sample story as the sources hold it.
for sample in las.prj las.gra; do
  cmp --silent "$work/root/usr/share/doc/talevorn/examples/$sample" "$source/examples/$sample" ||
    fail "usr/share/doc/talevorn/examples/$sample is not examples/$sample"
done
top=$(gzip -dc "$work/root/usr/share/doc/talevorn/changelog.Debian.gz" | head -n1)
[[ $top == "talevorn ($version-1) "* ]] || fail "the change log's newest entry is not $version-1: $top"

if command -v lintian >/dev/null 2>&1; then
  lintian --fail-on error "$package" >"$work/lintian.log" 2>&1 || fail "lintian finds errors: $(cat "$work/lintian.log")"
  cat "$work/lintian.log"
else
  echo "SKIP: lintian is not installed, the package was not checked by it"
  exit 77
fi
echo PASS
