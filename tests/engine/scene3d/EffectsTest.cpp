/*
 * Drives the shared Effects instance through short-lived sprites and lines and reads them back as
 * the draws they add to a Scene3D. Time is advanced either by hand with Update or by running
 * frames of the game. Since the instance outlives a single test, its contents must also go when
 * they expire, when the cap is passed or when the scene changes.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/scene3d/Effects.h"
#include "tests/support/WorldFixture.h"

namespace engine {
namespace {

class EffectsTest : public testsupport::WorldFixture {
 protected:
  static Effects& fx() { return Effects::Instance(); }
  // Starts from an empty Scene3D on each call, so the sizes the tests compare count one AppendTo
  // and not the sum of several.
  static Scene3D Drawn() {
    Scene3D s;
    fx().AppendTo(s);
    return s;
  }
};

TEST_F(EffectsTest, SpritesFadeGrowMoveAndExpire) {
  // The sprite lives 2 seconds, rises 2 units a second and grows by 1 a second; the line lives
  // half a second.
  fx().Sprite({0, 1, 0}, {0.5f, 0.5f}, {1, 0.5f, 0.2f, 0.8f}, 2.0f, false, {0, 2, 0}, 1.0f);
  fx().Line({0, 0, 0}, {0, 0, 10}, 0.05f, {1, 1, 0, 1}, 0.5f);

  Scene3D s = Drawn();
  ASSERT_EQ(s.billboards.size(), 1u);
  ASSERT_EQ(s.lines.size(), 1u);
  EXPECT_FLOAT_EQ(s.billboards[0].color.a, 0.8f);
  EXPECT_FALSE(s.billboards[0].additive);

  fx().Update(0.25f);
  s = Drawn();
  ASSERT_EQ(s.lines.size(), 1u);
  EXPECT_NEAR(s.lines[0].color.a, 0.5f, 1e-4f) << "half its life gone, half its alpha";

  fx().Update(0.75f);  // one second in
  s = Drawn();
  EXPECT_TRUE(s.lines.empty());
  ASSERT_EQ(s.billboards.size(), 1u);
  // Halfway through its life: alpha 0.8 * 0.5 = 0.4, height 1 + 2 * 1 = 3, width 0.5 + 1 * 1 =
  // 1.5. Red stays at 1, as fading touches alpha alone.
  const BillboardDraw& b = s.billboards[0];
  EXPECT_NEAR(b.color.a, 0.4f, 1e-4f);
  EXPECT_NEAR(b.position.y, 3.0f, 1e-4f);
  EXPECT_NEAR(b.size.x, 1.5f, 1e-4f);
  EXPECT_EQ(b.color.r, 1.0f);

  // Brings the age to exactly 2 seconds, so reaching the full life is already enough to expire.
  fx().Update(1.0f);
  EXPECT_EQ(fx().liveCount(), 0u);
  EXPECT_TRUE(Drawn().billboards.empty());
}

TEST_F(EffectsTest, OldestGivesWayPastTheCapAndBadLivesAreRefused) {
  const std::size_t extra = 25;
  // Each sprite's x is its order of creation, which lets the lowest surviving x tell how many were
  // dropped: 25 means that 0 to 24 are gone.
  for (std::size_t i = 0; i < Effects::kCapacity + extra; ++i)
    fx().Sprite({static_cast<float>(i), 0, 0}, {1, 1}, {1, 1, 1, 1}, 10.0f);
  EXPECT_EQ(fx().liveCount(), Effects::kCapacity);
  const Scene3D s = Drawn();
  float lowest = 1e9f;
  for (auto& b : s.billboards) lowest = std::min(lowest, b.position.x);
  EXPECT_EQ(lowest, static_cast<float>(extra)) << "the first ones went";

  fx().Clear();
  fx().Sprite({}, {1, 1}, {1, 1, 1, 1}, 0.0f);
  fx().Sprite({}, {1, 1}, {1, 1, 1, 1}, -1.0f);
  // Comparisons with NaN are false, so a test for "zero or less" alone would let this life
  // through.
  fx().Sprite({}, {1, 1}, {1, 1, 1, 1}, std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(fx().liveCount(), 0u);
}

TEST_F(EffectsTest, GameTimeDrivesThemAndASceneLoadClearsThem) {
  fx().Sprite({}, {1, 1}, {1, 1, 1, 1}, 1.0f);
  Frames(30);  // half a second of game time
  ASSERT_EQ(fx().liveCount(), 1u);
  EXPECT_NEAR(Drawn().billboards[0].color.a, 0.5f, 0.05f);

  // Paused game: nothing fades.
  Time::SetTimeScale(0.0f);
  Frames(60);
  EXPECT_NEAR(Drawn().billboards[0].color.a, 0.5f, 0.05f);
  Time::SetTimeScale(1.0f);
  // With the first 30 frames this makes 70 at 60 a second, about 1.17 seconds, past the life of 1.
  Frames(40);
  EXPECT_EQ(fx().liveCount(), 0u);

  // Lives of 100 seconds rule out expiry as the reason for the empty list after the swap.
  fx().Sprite({}, {1, 1}, {1, 1, 1, 1}, 100.0f);
  fx().Line({}, {1, 1, 1}, 0.1f, {1, 1, 1, 1}, 100.0f);
  Frames(1);
  World::Instance().SwapActiveScene(std::make_unique<Scene>("Next"));
  Frames(1);
  EXPECT_EQ(fx().liveCount(), 0u);
}

}  // namespace
}  // namespace engine
