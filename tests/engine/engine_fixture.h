#pragma once

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "model/story.h"
#include "row_name.h"
#include "story_builder.h"

namespace talevorn::engine::testing {

using talevorn::testing::RowName;
using talevorn::testing::SetOption;

// A fresh story and a fresh start of play for every test.
class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    talevorn::testing::ResetStory();
    StateSavingFlag = kStateSavingOff;
    StartPlay();
  }
};

}  // namespace talevorn::engine::testing
