#pragma once

#include <string>

namespace tk::detail {

// The application title (ApplicationTitleFor the running executable), for
// the application object and the message boxes alike; the application
// object must exist.
const std::string& ProgramTitle();

}  // namespace tk::detail
