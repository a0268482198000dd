#!/usr/bin/env bash
# Builds the whole program and its tests in build-asan with AddressSanitizer
# and UndefinedBehaviorSanitizer, and runs the whole test suite there. The
# first error stops the test that made it; leaks inside Qt and the system
# libraries are suppressed by scripts/lsan.supp.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build-asan
jobs=${JOBS:-$(nproc)}

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALEVORN_SANITIZE=ON >/dev/null
cmake --build "$build" -j "$jobs"

# strndup is not checked: libxkbcommon-x11, which Qt uses under an X server,
# reads past the end of the string it copies (its length comes from the X
# reply), and no code of the program calls strndup.
export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1:intercept_strndup=0
export UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0
cd "$build"
ctest --output-on-failure -j "$jobs"
