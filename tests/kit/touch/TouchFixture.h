#pragma once
// Fresh input, clocks and controls for each case, on a 1000 x 500 screen with the default key
// bindings (no file). Frame() starts a frame, lets the case feed input, and ticks the world.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "kit/touch/TouchControls.h"

namespace kittest {

class TouchFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Canvas::SetScreenSize(1000.0f, 500.0f);
    controls().SetBindings(kit::KeyBindings::Defaults());
    engine::Log::SetObserver([this](engine::Log::Level level, std::string_view text) {
      if (level != engine::Log::Level::Info) warnings.emplace_back(text);
    });
  }
  void TearDown() override {
    Clean();
    engine::Log::SetObserver({});
  }
  static void Clean() {
    engine::World::Instance().Reset();
    engine::Time::Reset();
    engine::Input::Reset();
    kit::TouchControls::Instance().ResetForTests();
  }
  static kit::TouchControls& controls() { return kit::TouchControls::Instance(); }
  static void Frame(const std::function<void()>& feed = {}) {
    engine::Input::NewFrame();
    if (feed) feed();
    engine::World::Instance().Tick(1.0f / 60.0f);
  }

  std::vector<std::string> warnings;
};

}  // namespace kittest
