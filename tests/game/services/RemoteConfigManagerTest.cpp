// The game's door to analytics: it starts the SDK once its check answers, sends the level-up
// event with the map and level, and the "Share usage data" switch stops every event.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/frame/GameConst.h"
#include "game/services/RemoteConfigManager.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/analytics/LocalAnalytics.h"
#include "tests/support/AnalyticsLog.h"
#include "tests/support/TempDir.h"
#include "tests/support/WorldFixture.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

// Puts a real LocalAnalytics behind the static RemoteConfigManager calls, so the tests can judge
// by the service's started state and by the lines in its output file.
class RemoteConfigManagerTest : public testsupport::WorldFixture {
 protected:
  // The stand-in as the app installs it: not started until the manager starts it.
  void Install(sdk::DependencyStatus answer) {
    sdk::LocalAnalytics::Config config{path.string()};
    config.dependencies = answer;
    service = std::make_unique<sdk::LocalAnalytics>(config);
    sdk::Analytics::SetCurrent(service.get());
  }
  void TearDown() override {
    // The world goes down while the service is still installed. The global pointer is cleared
    // after that, before the fixture's members, and with them the service it points to, are
    // destroyed.
    WorldFixture::TearDown();
    sdk::Analytics::SetCurrent(nullptr);
  }
  static RemoteConfigManager* Make() {
    return engine::GameObject::Create("RemoteConfigManager")->AddComponent<RemoteConfigManager>();
  }

  testsupport::TempDir dir;
  // Built from dir, so it must stay declared after it.
  fs::path path = dir / "analytics.jsonl";
  std::unique_ptr<sdk::LocalAnalytics> service;
};

TEST_F(RemoteConfigManagerTest, TheSdkStartsWhenItsCheckAnswersAvailableAFrameAfterStart) {
  Install(sdk::DependencyStatus::Available);
  auto* m = Make();
  EXPECT_EQ(RemoteConfigManager::Instance, m);
  Frames(1);  // Start asks
  EXPECT_FALSE(service->Started());
  // Logged before the SDK has started, so it must be dropped and not queued: the file read below
  // holds two lines, and neither is this one.
  RemoteConfigManager::LogEvent("too early");
  Frames(1);  // the answer
  EXPECT_TRUE(service->Started());
  GameConst::GetInstance().currentMapName = "ChooseMapBtn4";
  GameConst::GetInstance().currentMapLevel = 17;
  RemoteConfigManager::LogLevelEvent();
  RemoteConfigManager::LogEvent("PassLevel_5");
  const auto lines = testsupport::AnalyticsLines(path.string());
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["event"], sdk::AnalyticsNames::kEventLevelUp);
  EXPECT_EQ(lines[0]["params"],
            (nlohmann::json{{sdk::AnalyticsNames::kParameterCharacter, "ChooseMapBtn4"},
                            {sdk::AnalyticsNames::kParameterLevel, 17}}));
  EXPECT_EQ(lines[1]["event"], "PassLevel_5");
  // A duplicate must not take over Instance. Its whole game object is gone a frame later, not only
  // the component.
  engine::GameObject::Create("Again")->AddComponent<RemoteConfigManager>();  // a second splash
  Frames(1);
  EXPECT_EQ(RemoteConfigManager::Instance, m) << "the first stays";
  EXPECT_EQ(engine::GameObject::Find("Again"), nullptr);
  engine::Destroy(m->gameObject());
  Frames(1);
  EXPECT_EQ(RemoteConfigManager::Instance, nullptr);
}

TEST_F(RemoteConfigManagerTest, AnyOtherAnswerLeavesAnalyticsOffAndWritesNothing) {
  Install(sdk::DependencyStatus::UnavailableUpdateRequired);
  Make();
  // One frame more than the two that an Available answer needs, so a late start would show up
  // here.
  Frames(3);
  EXPECT_FALSE(service->Started());
  RemoteConfigManager::LogEvent("PassLevel_5");
  RemoteConfigManager::LogLevelEvent();
  EXPECT_FALSE(fs::exists(path));
}

TEST_F(RemoteConfigManagerTest, WithUsageDataNotSharedNoEventReachesTheSdkNorMakesTheFile) {
  EXPECT_TRUE(RemoteConfigManager::GetShareUsageData()) << "on until turned off";
  Install(sdk::DependencyStatus::Available);
  Make();
  Frames(2);
  // Proves the SDK is running, so the missing file below can only be due to the switch.
  ASSERT_TRUE(service->Started());
  RemoteConfigManager::SetShareUsageData(false);
  // The -1 default tells a stored 0 apart from a key that was never written.
  EXPECT_EQ(prefs->GetInt(RemoteConfigManager::kShareUsageDataKey, -1), 0);
  RemoteConfigManager::LogEvent("WatchVideo_1");
  RemoteConfigManager::LogLevelEvent();
  EXPECT_FALSE(fs::exists(path));
  RemoteConfigManager::SetShareUsageData(true);
  RemoteConfigManager::LogEvent("WatchVideo_2");
  // Only the event sent after switching back on is there. WatchVideo_1 was thrown away, not held
  // until sharing resumed.
  EXPECT_EQ(testsupport::AnalyticsEvents(path.string()), Strings{"WatchVideo_2"});
}

}  // namespace
}  // namespace game
