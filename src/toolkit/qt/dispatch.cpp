#include "toolkit/qt/dispatch.h"

#include <exception>
#include <functional>

#include "toolkit/messages.h"

namespace tk {

bool detail::RunHandler(const std::function<void()>& handler) noexcept {
  try {
    try {
      handler();
      return true;
    } catch (const std::exception& failure) {
      ShowErrorDisplay(failure.what());
    } catch (...) {
      ShowErrorDisplay("Unknown error");
    }
  } catch (...) {
    // Even the error display failed (out of memory): the message loop must go on.
  }
  return false;
}

void Dispatch(const std::function<void()>& handler) noexcept { detail::RunHandler(handler); }

}  // namespace tk
