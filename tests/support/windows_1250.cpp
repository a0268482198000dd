/*
 * Converts whole strings between UTF-8 and Windows-1250 with iconv, and throws if the conversion
 * is not available or the text does not fit it.
 */
#include "windows_1250.h"

#include <iconv.h>

#include <stdexcept>

namespace talevorn::testing {
namespace {

std::string Converted(const std::string& text, const char* from, const char* to) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error(std::string("no conversion to ") + to);
  // Three bytes for each byte of input are enough both ways: the euro sign is one byte in
  // Windows-1250 and three in UTF-8.
  std::string out(text.size() * 3, '\0');
  char* in = const_cast<char*>(text.data());
  char* dst = out.data();
  std::size_t inLeft = text.size(), outLeft = out.size();
  const std::size_t done = iconv(cd, &in, &inLeft, &dst, &outLeft);
  // Closed before the result is checked, so the throw below does not leak the descriptor.
  iconv_close(cd);
  if (done == static_cast<std::size_t>(-1)) throw std::runtime_error("not convertible: " + text);
  out.resize(out.size() - outLeft);
  return out;
}

}  // namespace

std::string Ansi(const std::string& utf8) { return Converted(utf8, "UTF-8", "WINDOWS-1250"); }

std::string Utf8(const std::string& ansi) { return Converted(ansi, "WINDOWS-1250", "UTF-8"); }

}  // namespace talevorn::testing
