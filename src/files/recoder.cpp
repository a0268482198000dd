/*
 * Converts text by one of three routes, chosen in the constructor. Equal sets are copied, a source
 * other than UTF-8 is taken as one byte per character and looked up in a table filled beforehand,
 * and UTF-8 goes through iconv on each call. That last route changes the state of cd_ even in
 * const methods, so threads must not share such an object.
 */
#include "files/recoder.h"

#include <strings.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

namespace talevorn {
namespace {

bool SameCodeset(const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) == 0; }

// A UTF-8 sequence that cannot be converted is skipped whole, not byte by byte.
std::size_t SequenceLength(unsigned char lead) {
  // For example, 0xE2 gives 3, while a stray continuation byte such as 0x82 gives 1.
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

Recoder::Recoder(const std::string& from, const std::string& to, Unconvertible rule)
    : rule_(rule),
      cd_(reinterpret_cast<iconv_t>(-1)),
      identity_(SameCodeset(from, to)),
      singleByte_(!SameCodeset(from, kUtf8)) {
  if (identity_) return;
  cd_ = iconv_open(to.c_str(), from.c_str());
  // The destructor does not run after this throw, so the invalid descriptor is never closed.
  if (cd_ == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("no conversion from " + from + " to " + to);
  if (!singleByte_) return;
  for (int b = 0; b < 256; ++b) {
    const char byte = static_cast<char>(b);
    std::string& form = byteForms_[static_cast<std::size_t>(b)];
    // Under Question a failing byte gets "?" as its form; only Fail leaves it empty, which Append
    // tests for.
    if (!Convert(form, std::string_view(&byte, 1))) form.clear();
  }
}

Recoder::~Recoder() {
  if (!identity_) iconv_close(cd_);
}

std::optional<std::string> Recoder::operator()(std::string_view text) const {
  std::string out;
  if (!Append(out, text)) return std::nullopt;
  return out;
}

bool Recoder::Append(std::string& out, std::string_view text) const {
  if (identity_) {
    out += text;
    return true;
  }
  if (!singleByte_) {
    const std::size_t before = out.size();
    if (Convert(out, text)) return true;
    // Convert may have appended earlier pieces before it failed.
    out.resize(before);
    return false;
  }
  // Looked through before anything is appended, so a failure needs no undoing.
  if (rule_ == Unconvertible::Fail &&
      std::any_of(text.begin(), text.end(), [&](char c) { return byteForms_[static_cast<unsigned char>(c)].empty(); })) {
    return false;
  }
  for (const char c : text) {
    const std::string& form = byteForms_[static_cast<unsigned char>(c)];
    if (form.size() == 1) {
      out += form[0];
    } else {
      out += form;
    }
  }
  return true;
}

// The whole text; false at the first unconvertible character under Fail,
// with out holding what came before it.
bool Recoder::Convert(std::string& out, std::string_view text) const {
  char* in = const_cast<char*>(text.data());
  std::size_t inLeft = text.size();
  char buffer[1024];
  // Back to the initial shift state, whatever an earlier conversion left.
  iconv(cd_, nullptr, nullptr, nullptr, nullptr);
  while (inLeft > 0) {
    char* dst = buffer;
    std::size_t dstLeft = sizeof buffer;
    const std::size_t done = iconv(cd_, &in, &inLeft, &dst, &dstLeft);
    out.append(buffer, static_cast<std::size_t>(dst - buffer));
    // E2BIG only means the buffer is full: 3000 ASCII bytes into a single-byte set take rounds of
    // 1024, 1024 and 952.
    if (done != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
    // EILSEQ or EINVAL: an unconvertible character or a cut-off sequence.
    if (rule_ == Unconvertible::Fail) return false;
    // The minimum keeps a cut-off sequence within the text: 0xE2 as the last byte skips 1, not 3.
    const std::size_t skip = singleByte_ ? 1 : std::min(SequenceLength(static_cast<unsigned char>(*in)), inLeft);
    in += skip;
    inLeft -= skip;
    out += '?';
  }
  char* dst = buffer;
  std::size_t dstLeft = sizeof buffer;
  // A target set with shift states may need closing bytes here.
  if (iconv(cd_, nullptr, nullptr, &dst, &dstLeft) == static_cast<std::size_t>(-1) && rule_ == Unconvertible::Fail) {
    return false;
  }
  out.append(buffer, static_cast<std::size_t>(dst - buffer));
  return true;
}

}  // namespace talevorn
