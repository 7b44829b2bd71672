// The ad manager against a scripted SDK (call log, events fired by hand), and once end to
// end against the local stand-in.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "game/data/ArchiveData.h"
#include "game/frame/LoadingGame.h"
#include "game/services/AdIronSourcesManager.h"
#include "game/services/RewardWindow.h"
#include "sdk/ads/Ads.h"
#include "sdk/ads/LocalAdMediation.h"
#include "tests/support/AnalyticsLog.h"
#include "tests/support/TempDir.h"
#include "tests/support/WorldFixture.h"

namespace game {
namespace {

using Strings = std::vector<std::string>;

// Drives one ad manager through a fake SDK: the calls it makes land in a text log in order, and
// each test fires the SDK's events itself, so an answer comes only when the test sends it. The
// fixture installs the fake and a recording reward window before a manager exists, and Make runs a
// frame so that Start is done before anything is checked. The watched-video marks live in the
// preferences and outlast a manager, while its own counter restarts at zero. The last fixture uses
// the local mediation, where loads and videos take game time and frames must run before an answer.
class ScriptedAds : public sdk::AdMediation {
 public:
  void Init(const std::string& key, const std::vector<sdk::AdUnit>& units) override {
    calls.push_back("init:" + key + ":" + std::to_string(units.size()));
  }
  // Left out of the log, like ShouldTrackNetworkState, so the exact call lists hold whether or not
  // the manager makes these calls.
  void ValidateIntegration() override {}
  void SetUserId(const std::string&) override { calls.push_back("userId"); }
  void ShouldTrackNetworkState(bool) override {}
  // Only the size is logged. No event follows, so the load stays in flight until a test fires
  // bannerLoaded or bannerLoadFailed.
  void LoadBanner(const std::string& size, sdk::BannerPosition) override {
    calls.push_back("load:" + size);
  }
  void DisplayBanner() override { calls.push_back("display"); }
  void HideBanner() override { calls.push_back("hide"); }
  void DestroyBanner() override { calls.push_back("destroy"); }
  bool IsRewardedVideoAvailable() const override { return available; }
  void ShowRewardedVideo() override { calls.push_back("showVideo"); }
  void ShowOfferwall() override { calls.push_back("showWall"); }
  void GetOfferwallCredits() override { calls.push_back("credits?"); }
  void OnApplicationPause(bool p) override { calls.push_back(p ? "pause" : "resume"); }
  sdk::AdEvents& Events() override { return events; }

  // Matches whole entries: "load:RECTANGLE" counts, "load" alone would not.
  int Count(const std::string& call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
  }

  Strings calls;
  bool available = false;
  sdk::AdEvents events;
};

// The received-reward window: hands what it is asked to show to the test.
struct RecordingRewardWindow : RewardWindow {
  std::function<void(SignInGiftType, int, const std::string&)> shown;
  void ShowRecievedPlane(SignInGiftType type, int amount, const std::string& name) override {
    if (shown) shown(type, amount, name);
  }
};

class AdManagerTest : public testsupport::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    sdk::Ads::SetCurrent(&fake);
    RewardWindow::Set(&window);
    analytics.emplace((testsupport::CurrentTestDir() / "analytics.jsonl").string());
  }
  // The fake and the window stay installed until the world is gone, so a manager that calls them
  // while it is destroyed still finds them. The pointers are then cleared because both objects are
  // members that die with the fixture.
  void TearDown() override {
    WorldFixture::TearDown();  // the manager goes with the world
    sdk::Ads::SetCurrent(nullptr);
    RewardWindow::Set(nullptr);
    analytics.reset();
  }
  // The pointer is not owned by the test and is good only until the world is cleaned or the object
  // destroyed.
  AdIronSourcesManager* Make() {
    auto* m =
        engine::GameObject::Create("AdIronSourcesManager")->AddComponent<AdIronSourcesManager>();
    Frames(1);  // Start
    return m;
  }
  // A video shown and rewarded through the scripted SDK.
  void CompleteVideo(AdIronSourcesManager* m, std::vector<bool>* results) {
    // Set by hand in place of an availability event; otherwise ShowRewardVedio would answer false
    // at once and the reward would find no callback.
    m->rewardedVideoLoaded = true;
    m->ShowRewardVedio([results](bool ok) { results->push_back(ok); });
    fake.events.rewardedVideoRewarded.Invoke("DefaultRewardedVideo");
  }

  ScriptedAds fake;
  RecordingRewardWindow window;
  Strings logged;
  std::optional<testsupport::AnalyticsLog> analytics;
};

TEST_F(AdManagerTest, StartInitialisesTheSdkAndLoadsAHiddenBanner) {
  auto* m = Make();
  EXPECT_EQ(AdIronSourcesManager::Instance(), m);
  EXPECT_TRUE(m->initialized());
  // Comparing the whole log pins the order too: destroy comes before the load, and hide follows it
  // without waiting for a loaded event.
  EXPECT_EQ(fake.calls,
            (Strings{"init:9f3c21ab:3", "userId", "destroy", "load:RECTANGLE", "hide"}));
  EXPECT_TRUE(m->isBannerLoading());
  EXPECT_EQ(m->gameObject()->scene(), &engine::World::Instance().PersistentScene());
}

TEST_F(AdManagerTest, NoVideoAnswersFalseAtOnceAndShowsNothing) {
  auto* m = Make();
  std::vector<bool> results;
  m->ShowRewardVedio([&](bool ok) { results.push_back(ok); });
  EXPECT_EQ(results, (std::vector<bool>{false}));
  EXPECT_EQ(fake.Count("showVideo"), 0);
}

TEST_F(AdManagerTest, AvailabilityEventsDriveTheFlagAndShowingClearsIt) {
  auto* m = Make();
  fake.events.rewardedVideoAvailabilityChanged.Invoke(true);
  EXPECT_TRUE(m->rewardedVideoLoaded);
  std::vector<bool> results;
  m->ShowRewardVedio([&](bool ok) { results.push_back(ok); });
  EXPECT_EQ(fake.Count("showVideo"), 1);
  // The show itself clears the flag, with no event in between, so a second request would be
  // refused until a video is reported again.
  EXPECT_FALSE(m->IsRewardedVideoReady());
  EXPECT_TRUE(results.empty()) << "the answer waits for the SDK";
}

TEST_F(AdManagerTest, ARewardAnswersTrueOnceAndRereadsAvailability) {
  auto* m = Make();
  std::vector<bool> results;
  CompleteVideo(m, &results);
  // Raised only after the first reward, so the flag checked at the end can have come only from the
  // second one. That reward has no callback, so it neither answers nor counts.
  fake.available = true;
  fake.events.rewardedVideoRewarded.Invoke("again");  // no callback pending any more
  EXPECT_EQ(results, (std::vector<bool>{true}));
  EXPECT_EQ(m->videoTimes, 1);
  EXPECT_TRUE(m->rewardedVideoLoaded);
}

TEST_F(AdManagerTest, ClosedBeforeTheRewardOrAShowFailureAnswersFalseOnce) {
  auto* m = Make();
  std::vector<bool> results;
  m->rewardedVideoLoaded = true;
  m->ShowRewardVedio([&](bool ok) { results.push_back(ok); });
  fake.events.rewardedVideoClosed.Invoke();
  fake.events.rewardedVideoRewarded.Invoke("late");
  EXPECT_EQ(results, (std::vector<bool>{false}));
  m->rewardedVideoLoaded = true;
  m->ShowRewardVedio([&](bool ok) { results.push_back(ok); });
  // One show gets three events: the first failure takes the callback, the repeat and the close
  // find none, and results grows from one entry to two.
  fake.events.rewardedVideoShowFailed.Invoke({509, "gone"});
  fake.events.rewardedVideoShowFailed.Invoke({509, "gone"});
  fake.events.rewardedVideoClosed.Invoke();
  EXPECT_EQ(results, (std::vector<bool>{false, false}));
  EXPECT_EQ(m->videoTimes, 0);
}

TEST_F(AdManagerTest, TheFirstTenVideosOfAnInstallLogTheirCounterOnce) {
  prefs->SetInt("WatchVideo1", 1);  // an earlier run saw its first video
  auto* m = Make();
  std::vector<bool> results;
  for (int i = 0; i < 11; ++i) CompleteVideo(m, &results);
  EXPECT_EQ(m->videoTimes, 11);
  Strings expected;
  // Number 1 already has its mark and number 11 is past the limit, so eleven videos log nine
  // events, 2 to 10.
  for (int n = 2; n <= 10; ++n) expected.push_back("WatchVideo_" + std::to_string(n));
  logged = analytics->Events();
  EXPECT_EQ(logged, expected);
  for (int n = 1; n <= 10; ++n) EXPECT_EQ(prefs->GetInt("WatchVideo" + std::to_string(n)), 1);
  EXPECT_FALSE(prefs->HasKey("WatchVideo11"));
}

TEST_F(AdManagerTest, ASecondRunLogsOnlyTheCountsTheFirstDidNotReach) {
  std::vector<bool> results;
  auto* first = Make();
  for (int i = 0; i < 3; ++i) CompleteVideo(first, &results);
  EXPECT_EQ(analytics->Events(), (Strings{"WatchVideo_1", "WatchVideo_2", "WatchVideo_3"}));
  Clean();  // the run ends; the preferences stay
  auto* second = Make();
  EXPECT_EQ(second->videoTimes, 0);
  // The new manager counts from 1 again. Videos 1 to 3 find their marks from the first run and log
  // nothing; only the fourth adds an event.
  for (int i = 0; i < 4; ++i) CompleteVideo(second, &results);
  EXPECT_EQ(analytics->Events(),
            (Strings{"WatchVideo_1", "WatchVideo_2", "WatchVideo_3", "WatchVideo_4"}));
  EXPECT_EQ(results, std::vector<bool>(7, true));
}

TEST_F(AdManagerTest, AFailedBannerIsNotReloadedForTwentySeconds) {
  // The frame pass reloads only when a network is reachable, so without this the second load would
  // not come.
  engine::Application::SetInternetReachabilityOverride(
      engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  auto* m = Make();
  RunFor(1.0);
  fake.events.bannerLoadFailed.Invoke({606, "No fill"});
  EXPECT_GE(m->bannerLastFailed(), 0.0);
  // The failure came at about 1.0 s, so the clock now stands 19.5 s past it; the next 0.6 s make
  // it 20.1 and let the frame pass load again.
  RunFor(19.5);
  m->ShowBanner();
  EXPECT_EQ(fake.Count("load:RECTANGLE"), 1) << "neither the frame pass nor ShowBanner";
  EXPECT_FALSE(m->isBannerShowing());
  RunFor(0.6);
  EXPECT_EQ(fake.Count("load:RECTANGLE"), 2);
  RunFor(1.0);
  EXPECT_EQ(fake.Count("load:RECTANGLE"), 2) << "one load in flight at a time";
}

TEST_F(AdManagerTest, OfflineTheFramePassLoadsNothing) {
  auto* m = Make();
  fake.events.bannerLoadFailed.Invoke({606, "No fill"});
  // Well past the twenty-second wait, so it is the missing network that holds the load back.
  RunFor(25.0);
  EXPECT_EQ(fake.Count("load:RECTANGLE"), 1);
  m->ShowBanner();  // a screen asking still loads
  EXPECT_EQ(fake.Count("load:RECTANGLE"), 2);
}

TEST_F(AdManagerTest, TheLoadingScreenShowsAndHidesALoadedBanner) {
  auto* m = Make();
  fake.events.bannerLoaded.Invoke();
  EXPECT_TRUE(m->IsBannerLoaded());
  auto* loadingObj = engine::GameObject::Create("Loading");
  // Made inactive before the component is added, so that enabling waits for SetActive(true), after
  // the log has been cleared of the start-up calls.
  loadingObj->SetActive(false);
  auto* loading = loadingObj->AddComponent<LoadingGame>();
  fake.calls.clear();
  loadingObj->SetActive(true);
  EXPECT_TRUE(m->isBannerShowing());
  loadingObj->SetActive(false);
  loading->OnDisable();  // already hidden
  EXPECT_EQ(fake.calls, (Strings{"display", "hide"}));
  EXPECT_FALSE(m->isBannerShowing());
}

TEST_F(AdManagerTest, OfferwallCreditsPayCoinsOnlyForAPositiveWholeNumber) {
  struct Case {
    sdk::AdCredits dict;
    int coins;
  };
  // The whole text must be a number that fits an int: "12x" only begins with one, and the
  // fourteen-digit value is too large for 32 bits. The last case has only a total, which pays
  // nothing.
  const Case cases[] = {
      {{{"credits", "150"}, {"totalCredits", "150"}}, 150},
      {{{"credits", "0"}}, 0},
      {{{"credits", "-5"}}, 0},
      {{{"credits", "12x"}}, 0},
      {{{"credits", "abc"}}, 0},
      {{{"credits", ""}}, 0},
      {{{"credits", "99999999999999"}}, 0},
      {{{"totalCredits", "10"}}, 0},
  };
  auto* m = Make();
  for (const auto& c : cases) {
    ArchiveData::GetInstance().SetPlayerMoney(100);
    std::vector<int> shown;
    // Set anew in each pass because it captures that pass's own list by reference.
    window.shown = [&](SignInGiftType type, int amount, const std::string& name) {
      EXPECT_EQ(type, SignInGiftType::Coin);
      EXPECT_EQ(name, "");
      shown.push_back(amount);
    };
    m->OfferwallAdCreditedEvent(c.dict);
    EXPECT_EQ(ArchiveData::GetInstance().GetPlayerMoney(), 100 + c.coins);
    EXPECT_EQ(shown, c.coins > 0 ? std::vector<int>{c.coins} : std::vector<int>{});
  }
}

TEST_F(AdManagerTest, TheOfferwallAsksForCreditsWhenAvailableAndWhenClosed) {
  Make();
  fake.events.offerwallAvailable.Invoke(false);
  EXPECT_EQ(fake.Count("credits?"), 0);
  fake.events.offerwallAvailable.Invoke(true);
  fake.events.offerwallClosed.Invoke();
  // One request comes from the true availability event and one from the close; the false event
  // added none.
  EXPECT_EQ(fake.Count("credits?"), 2);
}

TEST_F(AdManagerTest, ASecondManagerGoesAndTheFirstStays) {
  auto* first = Make();
  engine::GameObject::Create("Again")->AddComponent<AdIronSourcesManager>();
  // Gives the second manager time to start and go; had it set up the SDK as well, init would be
  // logged twice.
  Frames(2);
  EXPECT_EQ(AdIronSourcesManager::Instance(), first);
  EXPECT_EQ(fake.Count("init:9f3c21ab:3"), 1);
}

// The real stand-in: a whole video, then one closed early.
class AdManagerLocalTest : public AdManagerTest {
 protected:
  // The base set-up installs the fake, so it has to be taken out afterwards for the local
  // mediation to be used.
  void SetUp() override {
    AdManagerTest::SetUp();
    sdk::Ads::SetCurrent(nullptr);
    sdk::Ads::SetFill(sdk::AdFill::Always);
  }
};

TEST_F(AdManagerLocalTest, AVideoWatchedToTheEndAnswersTrueClosedEarlyAnswersFalse) {
  auto* m = Make();
  const auto& timings = sdk::Ads::Local().GetTimings();
  RunFor(timings.videoLoad + 0.1);
  ASSERT_TRUE(m->rewardedVideoLoaded);
  std::vector<bool> results;
  m->ShowRewardVedio([&](bool ok) { results.push_back(ok); });
  RunFor(timings.videoLength + 0.1);
  EXPECT_EQ(results, (std::vector<bool>{true}));
  EXPECT_EQ(prefs->GetInt("WatchVideo1"), 1);

  // Showing used up the first video, so another load has to finish before the next request.
  RunFor(timings.videoLoad + 0.1);
  ASSERT_TRUE(m->rewardedVideoLoaded);
  m->ShowRewardVedio([&](bool ok) { results.push_back(ok); });
  // Enough frames for the overlay and its close button to exist, while the video is still running.
  Frames(5);
  engine::GameObject::Find("AdOverlay/Button_Close")->GetComponent<engine::Button>()->Click();
  RunFor(1.0);
  EXPECT_EQ(results, (std::vector<bool>{true, false}));
  EXPECT_FALSE(sdk::Ads::OverlayUp());
  EXPECT_EQ(m->videoTimes, 1);
}

TEST_F(AdManagerLocalTest, WithNeverFillTheAnswerIsFalseAtOnce) {
  // Must follow the set-up, which chose Always, and come before the manager starts its first load.
  sdk::Ads::SetFill(sdk::AdFill::Never);
  auto* m = Make();
  RunFor(3.0);
  std::vector<bool> results;
  m->ShowRewardVedio([&](bool ok) { results.push_back(ok); });
  EXPECT_EQ(results, (std::vector<bool>{false}));
  EXPECT_EQ(engine::GameObject::Find("AdOverlay"), nullptr);
}

}  // namespace
}  // namespace game
