/*
 * Wraps one iconv conversion for repeated use; each call first resets its shift state, so a text
 * that failed halfway leaves nothing behind for the next.
 */
#include "spelling/recoder.h"

#include <stdexcept>

namespace talevorn::spelling {

Recoder::Recoder(const std::string& from, const std::string& to) : conversion_(::iconv_open(to.c_str(), from.c_str())) {
  if (conversion_ == reinterpret_cast<iconv_t>(-1))
    throw std::runtime_error("no conversion from " + from + " to " + to);
}

Recoder::~Recoder() { ::iconv_close(conversion_); }

std::optional<std::string> Recoder::operator()(std::string_view text) {
  ::iconv(conversion_, nullptr, nullptr, nullptr, nullptr);
  // UTF-8 takes at most four bytes a character; the sets used here take at most that.
  std::string out(text.size() * 4 + 4, '\0');
  char* in = const_cast<char*>(text.data());
  std::size_t inLeft = text.size();
  char* next = out.data();
  std::size_t outLeft = out.size();
  if (::iconv(conversion_, &in, &inLeft, &next, &outLeft) == static_cast<std::size_t>(-1)) return std::nullopt;
  // A call without input writes out what a stateful target set still needs to end in its initial
  // state.
  if (::iconv(conversion_, nullptr, nullptr, &next, &outLeft) == static_cast<std::size_t>(-1)) return std::nullopt;
  // One byte that becomes two: 8 reserved, 6 left, so 2 are kept.
  out.resize(out.size() - outLeft);
  return out;
}

}  // namespace talevorn::spelling
