/*
 * Checks the GameUtility helpers for time text, delayed callbacks, child search and making a
 * sprite from a texture. The time text is checked with plain inputs, while the other tests use a
 * fixture that places a live GameUtility in the world. Delayed calls advance only as the tests run
 * frames, so each wait is split into a part before the deadline and a part past it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/TextureRegistry.h"
#include "game/frame/GameManager.h"
#include "game/ui/GameUtility.h"
#include "tests/game/ui/UiTestFixture.h"

namespace game {
namespace {

class GameUtilityTest : public testutil::UiTest {
 protected:
  void SetUp() override {
    // The base fixture prepares the world first, and only then can the utility's object be created
    // in it.
    UiTest::SetUp();
    utility = engine::GameObject::Create("GameUtility")->AddComponent<GameUtility>();
  }
  GameUtility* utility = nullptr;
};

TEST(SecondToMinuteTest, GivesTwoDigitMinutesAndSeconds) {
  struct Case {
    float seconds;
    const char* text;
  };
  // Fractions are cut, not rounded, so 59.9 stays 00:59. Minutes never roll into hours, so 6000
  // gives 100:00. Negative, NaN and infinite input all read as zero.
  const Case cases[] = {
      {0, "00:00"},
      {5, "00:05"},
      {9, "00:09"},
      {59, "00:59"},
      {60, "01:00"},
      {61, "01:01"},
      {599, "09:59"},
      {600, "10:00"},
      {3600, "60:00"},
      {6000, "100:00"},
      {59.9f, "00:59"},
      {-3, "00:00"},
      {std::nanf(""), "00:00"},
      {std::numeric_limits<float>::infinity(), "00:00"},
  };
  for (auto& c : cases) EXPECT_EQ(GameUtility::SecondToMinute(c.seconds), c.text) << c.seconds;
  // 2147483647 seconds are 35791394 full minutes (2147483640 seconds) with 7 left over.
  EXPECT_EQ(GameUtility::SecondToMinute(1e30f), "35791394:07") << "held at the int range";
}

TEST_F(GameUtilityTest, DelayedCallRunsOnceAfterRealTimeEvenWhilePaused) {
  // Scaled time stands still from here on, so the call can only come due by real time.
  engine::Time::SetTimeScale(0.0f);
  int calls = 0;
  utility->DelayTime(1.0f, [&] { ++calls; });
  Run(0.9f);
  EXPECT_EQ(calls, 0);
  // 0.9 + 0.2 = 1.1 seconds, just past the one-second delay.
  Run(0.2f);
  EXPECT_EQ(calls, 1);
  Run(2.0f);
  EXPECT_EQ(calls, 1);
}

TEST_F(GameUtilityTest, InLevelCallsNeedTheLevelStillRunning) {
  struct Case {
    const char* what;
    bool levelAtStart;
    bool aliveAtEnd;
    int calls;
  };
  for (const Case c :
       {Case{"level still running", true, true, 1},
        Case{"level left during the wait", true, false, 0}, Case{"no level", false, false, 0}}) {
    SCOPED_TRACE(c.what);
    // A level runs while its game manager exists.
    auto* level = c.levelAtStart ? engine::GameObject::Create("GameManager") : nullptr;
    if (level) level->AddComponent<GameManager>();
    int calls = 0;
    // The last argument ties the call to the level: it is dropped if there was no level at the
    // start or if the level has gone by the end.
    utility->DelayTime(
        0.5f, [&] { ++calls; }, true);
    Run(0.2f);
    if (level && !c.aliveAtEnd) engine::Destroy(level);
    // 0.2 + 0.5 = 0.7 seconds, past the 0.5 delay in every case.
    Run(0.5f);
    EXPECT_EQ(calls, c.calls);
    if (level && c.aliveAtEnd) engine::Destroy(level);
    // Lets the destroyed level really go, so the next case does not start with it.
    Run(0.1f);
  }
}

TEST_F(GameUtilityTest, DelayedCallsEndWithTheUtility) {
  int calls = 0;
  utility->DelayTime(0.3f, [&] { ++calls; });
  utility->DelayTime(0.3f, nullptr);  // a missing callback is simply skipped
  EXPECT_EQ(GameUtility::GetInstance(), utility);
  engine::Destroy(utility->gameObject());
  Run(1.0f);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(GameUtility::GetInstance(), nullptr);
}

TEST_F(GameUtilityTest, DeepChildSearchPrefersADirectChildThenGoesDepthFirst) {
  auto* top = engine::GameObject::Create("Top");
  auto* a = engine::GameObject::Create("A", top->transform());
  auto* deepX = engine::GameObject::Create("X", a->transform());
  auto* b = engine::GameObject::Create("B", top->transform());
  auto* directX = engine::GameObject::Create("X", top->transform());
  // This Y sits three levels below Top, while the one under B sits only two below. Finding this
  // one first shows that A's whole subtree is searched before B's.
  auto* deepY1 = engine::GameObject::Create(
      "Y", engine::GameObject::Create("Deep", a->transform())->transform());
  engine::GameObject::Create("Y", b->transform());
  deepY1->AddComponent<GameUtility>();

  // A plain depth-first walk would meet the X under A first, because A comes earlier in child
  // order.
  EXPECT_EQ(GameUtility::FindDeepChild(top, "X"), directX);
  EXPECT_EQ(GameUtility::FindDeepChild(a, "X"), deepX);
  EXPECT_EQ(GameUtility::FindDeepChild(top, "Y"), deepY1) << "first subtree in child order";
  EXPECT_EQ(GameUtility::FindDeepChild(top, "Top"), nullptr) << "only descendants";
  EXPECT_EQ(GameUtility::FindDeepChild(nullptr, "X"), nullptr);
  EXPECT_EQ(GameUtility::FindDeepChild<GameUtility>(top, "Y"), deepY1->GetComponent<GameUtility>());
  // The name decides first: the direct X has no GameUtility, so the answer is null.
  EXPECT_EQ(GameUtility::FindDeepChild<GameUtility>(top, "X"), nullptr);
}

TEST_F(GameUtilityTest, TextureSpriteCoversTheWholeTexture) {
  auto& reg = engine::TextureRegistry::Global();
  const auto id =
      reg.Create(64, 32, engine::TextureFormat::RGBA8, std::vector<std::uint8_t>(64 * 32 * 4));
  const auto sprite = GameUtility::TextureToSprite(id);
  EXPECT_EQ(sprite.texture, id);
  EXPECT_EQ(sprite.rect, glm::vec4(0, 0, 64, 32));
  EXPECT_EQ(sprite.pivot, glm::vec2(0, 0));
  reg.Destroy(id);
  // The id no longer names a live texture, so the sprite falls back to the white one.
  EXPECT_EQ(GameUtility::TextureToSprite(id).texture, engine::kWhiteTexture);
}

}  // namespace
}  // namespace game
