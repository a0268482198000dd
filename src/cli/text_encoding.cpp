/*
 * Chooses the character set for printed text and sets up the converters towards it; codeset names
 * are compared without regard to case.
 */
#include "cli/text_encoding.h"

#include <langinfo.h>
#include <strings.h>

namespace talevorn::cli {
namespace {

bool SameCodeset(const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) == 0; }

}  // namespace

// A target such as ISO-8859-2 becomes ISO-8859-2//TRANSLIT, while UTF-8, or a target equal to the
// source, is passed on without the suffix.
ReplacingRecoder::ReplacingRecoder(const std::string& from, const std::string& to)
    : recoder_(from, SameCodeset(to, kUtf8) || SameCodeset(to, from) ? to : to + "//TRANSLIT",
               Unconvertible::Question) {}

std::string ReplacingRecoder::operator()(std::string_view text) const {
  std::string out;
  Append(out, text);
  return out;
}

void ReplacingRecoder::Append(std::string& out, std::string_view text) const {
  // Under Unconvertible::Question nothing fails.
  recoder_.Append(out, text);
}

std::string TerminalCodeset() {
  const std::string codeset = nl_langinfo(CODESET);
  for (const char* ascii : {"ANSI_X3.4-1968", "ASCII", "US-ASCII", ""}) {
    if (SameCodeset(codeset, ascii)) return kUtf8;
  }
  return codeset;
}

}  // namespace talevorn::cli
