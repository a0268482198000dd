/*
 * Converts text between character sets for output and picks the set the terminal expects. A
 * Recoder takes one of three paths, fixed at construction: equal sets are copied, single-byte
 * sources go through a table, and UTF-8 sources run through iconv on each call.
 */
#include "cli/text_encoding.h"

#include <langinfo.h>
#include <strings.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

namespace talevorn::cli {
namespace {

bool SameCodeset(const std::string& a, const std::string& b) {
  return strcasecmp(a.c_str(), b.c_str()) == 0;
}

// A UTF-8 sequence that cannot be converted is skipped whole, not byte by byte.
std::size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

Recoder::Recoder(const std::string& from, const std::string& to)
    : cd_(reinterpret_cast<iconv_t>(-1)),
      identity_(SameCodeset(from, to)),
      singleByte_(!SameCodeset(from, kUtf8)) {
  if (identity_) return;
  // Transliteration lets iconv replace a character the target lacks with a similar one; UTF-8
  // lacks none.
  const std::string target = SameCodeset(to, kUtf8) ? to : to + "//TRANSLIT";
  cd_ = iconv_open(target.c_str(), from.c_str());
  if (cd_ == reinterpret_cast<iconv_t>(-1)) {
    throw std::runtime_error("iconv cannot convert " + from + " to " + to);
  }
  if (!singleByte_) return;
  // Needs the open descriptor, since each table entry comes from Convert.
  for (int b = 0; b < 256; ++b) {
    const char byte = static_cast<char>(b);
    Convert(byteForms_[b], std::string_view(&byte, 1));
  }
}

Recoder::~Recoder() {
  if (!identity_) iconv_close(cd_);
}

std::string Recoder::operator()(std::string_view text) const {
  std::string out;
  Append(out, text);
  return out;
}

void Recoder::Append(std::string& out, std::string_view text) const {
  if (identity_) {
    out += text;
  } else if (singleByte_) {
    for (char c : text) {
      const std::string& form = byteForms_[static_cast<unsigned char>(c)];
      if (form.size() == 1) {
        out += form[0];
      } else {
        out += form;
      }
    }
  } else {
    Convert(out, text);
  }
}

void Recoder::Convert(std::string& out, std::string_view text) const {
  char* in = const_cast<char*>(text.data());
  std::size_t inLeft = text.size();
  char buffer[1024];
  // Returns the shared descriptor to its initial state, so nothing from the previous text affects
  // this one.
  iconv(cd_, nullptr, nullptr, nullptr, nullptr);
  while (inLeft > 0) {
    char* dst = buffer;
    std::size_t dstLeft = sizeof buffer;
    const std::size_t done = iconv(cd_, &in, &inLeft, &dst, &dstLeft);
    out.append(buffer, dst - buffer);
    // E2BIG only means the buffer is full; the converted part is already appended and in has moved
    // on.
    if (done != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
    // EILSEQ or EINVAL: an unconvertible character or a cut-off sequence.
    const std::size_t skip =
        singleByte_ ? 1 : std::min(SequenceLength(static_cast<unsigned char>(*in)), inLeft);
    in += skip;
    // At least one byte is skipped, so the loop ends; an unconvertible three-byte character gives
    // one "?", not three.
    inLeft -= skip;
    out += '?';
  }
  char* dst = buffer;
  std::size_t dstLeft = sizeof buffer;
  // Writes the closing shift sequence that a stateful target set may need.
  iconv(cd_, nullptr, nullptr, &dst, &dstLeft);
  out.append(buffer, dst - buffer);
}

std::string TerminalCodeset() {
  const std::string codeset = nl_langinfo(CODESET);
  for (const char* ascii : {"ANSI_X3.4-1968", "ASCII", "US-ASCII", ""}) {
    if (SameCodeset(codeset, ascii)) return kUtf8;
  }
  return codeset;
}

}  // namespace talevorn::cli
