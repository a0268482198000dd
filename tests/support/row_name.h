#pragma once

// Names each row of a parameterised test by the row's own `name` (letters,
// digits and underscores), so that one row can be run alone with
// --gtest_filter and a failure says which it was.

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace talevorn::testing {

struct RowName {
  template <typename Row>
  std::string operator()(const ::testing::TestParamInfo<Row>& info) const {
    return info.param.name;
  }
};

// The rows of two tables combined: both names, joined by "_".
struct RowPairName {
  template <typename First, typename Second>
  std::string operator()(const ::testing::TestParamInfo<std::tuple<First, Second>>& info) const {
    return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
  }
};

}  // namespace talevorn::testing
