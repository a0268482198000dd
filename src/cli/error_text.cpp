/*
 * Completes failure messages; an empty one stays empty, having no last character.
 */
#include "cli/error_text.h"

namespace talevorn::cli {

std::string ErrorDisplayText(std::string message) {
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') message += '.';
  return message;
}

}  // namespace talevorn::cli
