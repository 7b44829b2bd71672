// The hub's games-services sign-in: once per run at start-up, and from the leaderboard button
// while signed out; each loads the cloud copy when the sign-in succeeds.
#include <gtest/gtest.h>

#include <string>

#include "game/services/PlayGamesServicesManager.h"
#include "tests/game/menus/HubTestFixture.h"
#include "tests/support/FakeGamesPlatform.h"

namespace game {
namespace {

class HubSignInTest : public testutil::HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    engine::Log::SetObserver([this](engine::Log::Level level, std::string_view text) {
      if (level == engine::Log::Level::Warning && text == "google login") ++googleLogins;
    });
  }
  LoadingOnces* MakeRunFlags() {
    return MakeOnces([](LoadingOnces&) {});
  }
  PlayGamesServicesManager* MakeManager() {
    return engine::GameObject::Create("PlayGamesServicesManager")
        ->AddComponent<PlayGamesServicesManager>();
  }
  static void Answer() { Frames(8); }

  testsupport::FakeGamesPlatform platform;
  int googleLogins = 0;
};

TEST_F(HubSignInTest, TheFirstHubOfTheRunSignsInOnceAndLoadsTheCloudCopy) {
  auto* once = MakeRunFlags();
  MakeManager();
  MakeHub();
  Frames(1);  // Start
  EXPECT_EQ(googleLogins, 1);
  EXPECT_EQ(platform.Count("signIn"), 1);
  EXPECT_TRUE(once->alreadyCalledAuthenticate);
  Answer();
  EXPECT_EQ(platform.Count("read:Autosaved"), 1) << "the load follows the sign-in";
  EXPECT_EQ(ArchiveData::GetInstance().GetSelfName(), platform.userName);

  // The next menu scene's hub does not ask again, signed in or not.
  platform.signedIn = false;
  engine::Destroy(hub->gameObject());
  MakeHub();
  Frames(2);
  EXPECT_EQ(platform.Count("signIn"), 1);
  EXPECT_EQ(googleLogins, 1);
}

TEST_F(HubSignInTest, NoSignInWithoutSupportOrWithoutTheManager) {
  auto* once = MakeRunFlags();
  MakeHub();
  Frames(1);
  EXPECT_TRUE(platform.calls.empty()) << "no manager: the hub goes on without one";
  EXPECT_FALSE(once->alreadyCalledAuthenticate);

  engine::Destroy(hub->gameObject());
  platform.supported = false;
  MakeManager();
  MakeHub();
  Frames(2);
  EXPECT_TRUE(platform.calls.empty());
  EXPECT_EQ(googleLogins, 0);
  EXPECT_FALSE(once->alreadyCalledAuthenticate);
}

TEST_F(HubSignInTest, TheRankButtonSignsInWhenSignedOutEvenWithoutTheCheck) {
  auto* once = MakeRunFlags();
  once->alreadyCalledAuthenticate = true;
  platform.reachable = false;  // the button does not ask for the network check
  MakeManager();
  MakeHub();
  Frames(1);
  Click("Button_Rank");
  EXPECT_EQ(platform.Count("signIn"), 1);
  Answer();
  EXPECT_EQ(platform.Count("read:Autosaved"), 1);

  // Signed in, the button opens the board instead.
  Click("Button_Rank");
  Answer();
  EXPECT_EQ(platform.Count("signIn"), 1);
}

}  // namespace
}  // namespace game
