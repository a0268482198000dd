// One libFuzzer target: TALEVORN_FUZZ_CHECK names the check it runs.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "input_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  talevorn::fuzz::TALEVORN_FUZZ_CHECK(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
