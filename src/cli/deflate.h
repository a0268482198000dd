#pragma once

#include <string>
#include <string_view>

namespace talevorn::cli {

// The bytes compressed as raw DEFLATE (RFC 1951), as a browser's
// DecompressionStream("deflate-raw") gives them back.
std::string RawDeflate(std::string_view bytes);

}  // namespace talevorn::cli
