/*
 * Closes error messages with a full stop, comparing the last byte as unsigned.
 */
#include "toolkit/error_text.h"

namespace tk {

std::string WithFinalStop(const std::string& message) {
  if (!message.empty() && static_cast<unsigned char>(message.back()) > static_cast<unsigned char>('.'))
    return message + ".";
  return message;
}

}  // namespace tk
