#include "cli/deflate.h"

#include <zlib.h>

#include <algorithm>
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
constexpr std::size_t kOutSlice = std::size_t{1} << 16;

}  // namespace

std::string RawDeflate(const std::vector<std::string>& pieces) {
  z_stream stream{};
  if (deflateInit2(&stream, kLevel, Z_DEFLATED, kRawWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::bad_alloc();
  }
  std::string out;
  char slice[kOutSlice];
  int result = Z_OK;
  // Each piece in runs zlib can count, the last with Z_FINISH; every call
  // drains what it made into out.
  const auto run = [&](const char* bytes, std::size_t size, int flush) {
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes));
    stream.avail_in = static_cast<uInt>(size);
    do {
      stream.next_out = reinterpret_cast<Bytef*>(slice);
      stream.avail_out = kOutSlice;
      result = deflate(&stream, flush);
      out.append(slice, kOutSlice - stream.avail_out);
    } while (stream.avail_out == 0 || (flush == Z_FINISH && result == Z_OK));
  };
  constexpr std::size_t kMaxRun = std::numeric_limits<uInt>::max();
  for (const std::string& piece : pieces) {
    for (std::size_t at = 0; at < piece.size(); at += kMaxRun) {
      run(piece.data() + at, std::min(kMaxRun, piece.size() - at), Z_NO_FLUSH);
    }
  }
  run(nullptr, 0, Z_FINISH);
  deflateEnd(&stream);
  if (result != Z_STREAM_END) throw std::runtime_error("compressing the page's game failed");
  return out;
}

}  // namespace talevorn::cli
