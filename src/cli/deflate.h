#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace talevorn::cli {

// The pieces, taken as one run of bytes, compressed as raw DEFLATE (RFC
// 1951), as a browser's DecompressionStream("deflate-raw") gives them back.
std::string RawDeflate(const std::vector<std::string>& pieces);

}  // namespace talevorn::cli
