#!/usr/bin/env bash
# Builds the Debian package in build-deb: a Release build of the programs
# without the tests, with Debian's hardening flags, packed by CPack. The last
# line printed is the package's path.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build-deb
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DTALEVORN_TESTS=OFF \
  -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc)}"
(cd "$build" && cpack -G DEB) | tee "$build/cpack.log"
package=$(sed -n 's/^CPack: - package: \(.*\.deb\) generated\.$/\1/p' "$build/cpack.log")
[ -n "$package" ] || { echo "CPack made no package" >&2; exit 1; }
echo "$package"
