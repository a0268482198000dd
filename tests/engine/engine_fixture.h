#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "model/story.h"
#include "engine/engine.h"

namespace talevorn::engine::testing {

// A fresh story and a fresh start of play for every test.
class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearStory();
    GameTitle.clear();
    GameAuthor.clear();
    StateSavingFlag = kStateSavingOff;
    StartPlay();
  }

  static void SetOption(std::int32_t e, int k, const std::string& caption, std::int32_t true1 = 0,
                        std::int32_t true2 = 0, std::int32_t true3 = 0, std::int32_t falseEvent = 0,
                        std::int32_t target = 0) {
    EventTexts(e, k) = caption;
    EventNumbers(e, k, TrueEvent1) = true1;
    EventNumbers(e, k, TrueEvent2) = true2;
    EventNumbers(e, k, TrueEvent3) = true3;
    EventNumbers(e, k, FalseEvent) = falseEvent;
    EventNumbers(e, k, TargetEvent) = target;
  }
};

}  // namespace talevorn::engine::testing
