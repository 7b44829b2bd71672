#pragma once
// An empty world, clocks at zero and no tweens; frames of a fixed length; warnings collected.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "kit/tween/Tweens.h"

namespace kittest {

class TweenFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetObserver([this](engine::Log::Level level, std::string_view text) {
      if (level != engine::Log::Level::Info) warnings.emplace_back(text);
    });
  }
  void TearDown() override {
    Clean();
    engine::Log::SetObserver({});
  }
  static void Clean() {
    kit::Tweens::KillAll();
    engine::World::Instance().Reset();
    engine::Time::Reset();
    engine::Input::Reset();
  }
  static void Frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) engine::World::Instance().Tick(dt);
  }

  std::vector<std::string> warnings;
};

}  // namespace kittest
