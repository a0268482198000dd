#pragma once

// Qt's offscreen platform, on which tests and benchmarks show the windows,
// warns at every raise() and size hint of a window; those lines would bury
// what a failing test has to say. Drops them and passes every other message on.
// Part of the test-only library.

namespace tk::testing {

void QuietOffscreenWarnings();

}  // namespace tk::testing
