#pragma once

#include <functional>

namespace tk::detail {

// Runs a handler as Dispatch does; false when it failed (and the failure was shown).
bool RunHandler(const std::function<void()>& handler) noexcept;

}  // namespace tk::detail
