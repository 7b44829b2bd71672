#include <gtest/gtest.h>

#include <memory>

#include "engine/core/FrameHookSlot.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "tests/kit/tween/TweenFixture.h"

namespace {

using FrameHookSlotTest = kittest::TweenFixture;

// Whatever happens to the world and the clocks, and however often Ensure is called, the
// function runs exactly once per world frame.
TEST_F(FrameHookSlotTest, RunsOncePerFrameThroughResetsAndSceneSwaps) {
  int runs = 0;
  auto slot = std::make_unique<engine::FrameHookSlot>([&runs] { ++runs; });
  auto& world = engine::World::Instance();
  int frames = 0;
  const auto tick = [&](int n) {
    for (int i = 0; i < n; ++i) {
      slot->Ensure();
      world.Tick(0.1f);
      slot->Ensure();
      ++frames;
    }
  };
  slot->Ensure();
  tick(3);
  world.Reset();
  tick(2);
  engine::Time::Reset();
  tick(2);
  world.SwapActiveScene(std::make_unique<engine::Scene>("Next"));
  tick(2);
  // The clocks moving without a world frame looks like a lost hook; re-installing must not
  // leave two behind.
  engine::Time::Advance(0.1f);
  engine::Time::Advance(0.1f);
  tick(3);
  EXPECT_EQ(runs, frames);

  slot->Remove();
  EXPECT_FALSE(slot->Installed());
  world.Tick(0.1f);
  EXPECT_EQ(runs, frames);
}

}  // namespace
