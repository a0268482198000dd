#include "cli/deflate.h"

#include <zlib.h>

#include <limits>
#include <new>
#include <stdexcept>

namespace talevorn::cli {
namespace {

// The fastest level: 7 MB of story in about 70 ms at a fifth of its size;
// the default level saves a third more bytes in five times the time.
constexpr int kLevel = 1;
constexpr int kRawWindowBits = -15;  // negative: no zlib header or trailer
constexpr int kMemoryLevel = 8;

}  // namespace

std::string RawDeflate(std::string_view bytes) {
  if (bytes.size() > std::numeric_limits<uInt>::max()) throw std::length_error("too many bytes to compress");
  z_stream stream{};
  if (deflateInit2(&stream, kLevel, Z_DEFLATED, kRawWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::bad_alloc();
  }
  std::string out(deflateBound(&stream, static_cast<uLong>(bytes.size())), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  // The bound holds all of it, so one call finishes.
  const int result = deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  if (result != Z_STREAM_END) throw std::runtime_error("compressing the page's game failed");
  return out;
}

}  // namespace talevorn::cli
