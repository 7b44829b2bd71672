// The local ad SDK: load delays, fill, the video overlay and its close button, the banner
// strip and the offerwall's credits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "sdk/ads/LocalAdMediation.h"
#include "tests/support/WorldFixture.h"

namespace sdk {
namespace {

const std::vector<AdUnit> kAllUnits = {AdUnit::RewardedVideo, AdUnit::Banner, AdUnit::Offerwall};

class LocalAdMediationTest : public testsupport::WorldFixture {
 protected:
  // Each event subscribed here becomes a short string in one list, so a test can check order,
  // count and arguments together by comparing vectors. The base SetUp runs first, so the world is
  // empty and the clocks are at zero before any load is timed.
  void SetUp() override {
    WorldFixture::SetUp();
    auto& e = ads.Events();
    e.bannerLoaded.Add([this] { Note("bannerLoaded"); });
    e.bannerLoadFailed.Add([this](AdError err) { Note("bannerFailed:" + err.description); });
    e.rewardedVideoAvailabilityChanged.Add(
        [this](bool a) { Note(std::string("available:") + (a ? "1" : "0")); });
    e.rewardedVideoRewarded.Add([this](std::string p) { Note("rewarded:" + p); });
    e.rewardedVideoShowFailed.Add([this](AdError) { Note("showFailed"); });
    e.rewardedVideoClosed.Add([this] { Note("closed"); });
    e.offerwallOpened.Add([this] { Note("wallOpened"); });
    e.offerwallClosed.Add([this] { Note("wallClosed"); });
    e.offerwallAvailable.Add([this](bool a) { Note(std::string("wall:") + (a ? "1" : "0")); });
    e.offerwallCredited.Add(
        [this](AdCredits c) { Note("credited:" + c["credits"] + "/" + c["totalCredits"]); });
  }
  void Note(std::string s) { events.push_back(std::move(s)); }
  // Inits with every unit and waits until the first video is in.
  void StartWithVideo() {
    ads.SetFill(AdFill::Always);
    ads.Init("0a1b2c3d", kAllUnits);
    // The extra 0.1 s is about six frames at 1/60 s, so the event has a frame to arrive in after
    // the delay has run out.
    RunFor(ads.GetTimings().videoLoad + 0.1);
    // A failed ASSERT returns from this helper only; the calling test carries on.
    ASSERT_TRUE(ads.IsRewardedVideoAvailable());
    // Drops the start-up events, so a test lists only what its own calls cause.
    events.clear();
  }
  static engine::GameObject* Find(const char* path) { return engine::GameObject::Find(path); }

  LocalAdMediation ads;
  std::vector<std::string> events;
};

TEST_F(LocalAdMediationTest, AVideoBecomesAvailableOnlyAfterTheLoadDelay) {
  ads.SetFill(AdFill::Always);
  ads.Init("0a1b2c3d", {AdUnit::RewardedVideo});
  // Stops 0.2 s short of the load time; the 0.3 s run below then ends 0.1 s past it.
  RunFor(ads.GetTimings().videoLoad - 0.2);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(ads.IsRewardedVideoAvailable());
  RunFor(0.3);
  EXPECT_EQ(events, (std::vector<std::string>{"available:1"}));
  EXPECT_TRUE(ads.IsRewardedVideoAvailable());
}

TEST_F(LocalAdMediationTest, EventsNeverArriveInsideTheCallEvenWithNoDelay) {
  ads.SetTimings({0, 0, 0, 0, 0});
  ads.SetFill(AdFill::Always);
  ads.Init("0a1b2c3d", kAllUnits);
  // With all delays at zero, only the passing of a frame separates this Pump from the delivery
  // below. No banner event is expected, since LoadBanner was not called.
  ads.Pump();  // the same frame as the call
  EXPECT_TRUE(events.empty());
  Frames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"available:1", "wall:1"}));
}

TEST_F(LocalAdMediationTest, AVideoWatchedToTheEndRewardsThenClosesAndTheOverlayGoes) {
  StartWithVideo();
  ads.ShowRewardedVideo();
  ASSERT_NE(Find("AdOverlay/Button_Close"), nullptr);
  EXPECT_TRUE(ads.OverlayUp());
  // Half a second is left here, and the countdown shows it rounded up to 1 s. The next run of 0.6
  // s ends 0.1 s past the end of the video.
  RunFor(ads.GetTimings().videoLength - 0.5);
  EXPECT_EQ(events, (std::vector<std::string>{"available:0"}));
  EXPECT_EQ(Find("AdOverlay/Text_Countdown")->GetComponent<engine::Text>()->text, "Reward in 1 s");
  RunFor(0.6);
  // The reward has to come before the close, so a listener that acts on closing already knows the
  // outcome.
  EXPECT_EQ(events,
            (std::vector<std::string>{"available:0", "rewarded:DefaultRewardedVideo", "closed"}));
  EXPECT_EQ(Find("AdOverlay"), nullptr);
  EXPECT_FALSE(ads.OverlayUp());
}

TEST_F(LocalAdMediationTest, ClosingTheVideoEarlyGivesNoRewardAndTheNextOneLoads) {
  StartWithVideo();
  ads.ShowRewardedVideo();
  Frames(10);
  Find("AdOverlay/Button_Close")->GetComponent<engine::Button>()->Click();
  // Click only starts the closing: the overlay counts as up until the closed event has been
  // delivered.
  EXPECT_TRUE(ads.OverlayUp()) << "the closing events are still on their way";
  Frames(2);
  EXPECT_EQ(events, (std::vector<std::string>{"available:0", "closed"}));
  EXPECT_FALSE(ads.OverlayUp());
  // No call asks for another video; the next one loads by itself once this one is closed.
  RunFor(ads.GetTimings().videoLoad + 0.1);
  EXPECT_EQ(events.back(), "available:1");
}

TEST_F(LocalAdMediationTest, WithoutFillNothingLoadsAndShowingFails) {
  ads.SetFill(AdFill::Never);
  ads.Init("0a1b2c3d", kAllUnits);
  ads.LoadBanner("RECTANGLE", BannerPosition::Top);
  RunFor(2.0);
  ads.ShowRewardedVideo();
  ads.ShowOfferwall();
  Frames(2);
  // The list is in order of arrival, and the offerwall answers first although kAllUnits names it
  // last. A refused video reports showFailed, while the refused offerwall adds no event.
  EXPECT_EQ(events, (std::vector<std::string>{"wall:0", "bannerFailed:No ads to show",
                                              "available:0", "showFailed"}));
  EXPECT_EQ(Find("AdOverlay"), nullptr);
  EXPECT_EQ(Find("AdOfferwall"), nullptr);
}

TEST_F(LocalAdMediationTest, ABadAppKeyOrNoInitLoadsNothing) {
  // The key accepted in the other tests has eight hex digits. Among these, one has nine digits and
  // one has the right length but ends in g.
  for (const char* key : {"", "xyz", "0a1b2c3d4", "0a1b2c3g"}) {
    // A new instance for each key, because the first LoadBanner must run before any Init.
    LocalAdMediation fresh;
    std::vector<std::string> seen;
    fresh.Events().bannerLoadFailed.Add([&](AdError e) { seen.push_back(e.description); });
    fresh.Events().rewardedVideoAvailabilityChanged.Add([&](bool) { seen.push_back("video"); });
    fresh.LoadBanner("BANNER", BannerPosition::Top);  // before Init
    fresh.SetFill(AdFill::Always);
    fresh.Init(key, kAllUnits);
    fresh.LoadBanner("BANNER", BannerPosition::Top);
    RunFor(2.0);
    // One failure for each LoadBanner call, each with its own reason, and no video event even with
    // fill set to Always.
    EXPECT_EQ(seen, (std::vector<std::string>{"Mediation not initialised", "Invalid app key"}))
        << "key '" << key << "'";
  }
}

TEST_F(LocalAdMediationTest, ABannerHiddenWhileLoadingStaysHiddenUntilDisplayed) {
  StartWithVideo();
  ads.LoadBanner("RECTANGLE", BannerPosition::Top);
  ads.HideBanner();
  RunFor(ads.GetTimings().bannerLoad + 0.1);
  // Hiding does not cancel the load: it still finishes and reports, but builds no AdBanner object.
  EXPECT_EQ(events, (std::vector<std::string>{"bannerLoaded"}));
  EXPECT_FALSE(ads.BannerVisible());
  EXPECT_EQ(Find("AdBanner"), nullptr);
  ads.DisplayBanner();  // no second load needed
  EXPECT_TRUE(ads.BannerVisible());
  EXPECT_NE(Find("AdBanner/Strip"), nullptr);
  ads.DestroyBanner();
  Frames(1);
  EXPECT_EQ(engine::GameObject::Find("AdBanner"), nullptr);
}

TEST_F(LocalAdMediationTest, OffersDoneOnTheWallAreCreditedOnceAfterClosing) {
  StartWithVideo();
  // The extra wait and second clear keep late start-up events out of the exact list compared at
  // the end.
  RunFor(0.1);
  events.clear();
  ads.ShowOfferwall();
  auto* offer = Find("AdOfferwall/Panel/Offer_1");
  ASSERT_NE(offer, nullptr);
  offer->GetComponent<engine::Button>()->Click();
  offer->GetComponent<engine::Button>()->Click();  // once only
  ads.CompleteOffer(2);
  ads.CompleteOffer(99);  // no such offer
  Find("AdOfferwall/Panel/Button_Close")->GetComponent<engine::Button>()->Click();
  Frames(2);
  ads.GetOfferwallCredits();
  ads.GetOfferwallCredits();  // nothing new
  Frames(2);
  // Both numbers are 200 because this is the first payout. The repeated click, the unknown offer
  // and the second request for credits add neither credits nor events.
  EXPECT_EQ(events, (std::vector<std::string>{"wallOpened", "wallClosed", "credited:200/200"}));
}

TEST_F(LocalAdMediationTest, APausedAppHoldsTheVideoClock) {
  StartWithVideo();
  ads.ShowRewardedVideo();
  ads.OnApplicationPause(true);
  // Frames go on running for longer than the video lasts, so it would have ended here if paused
  // time counted.
  RunFor(ads.GetTimings().videoLength + 1.0);
  EXPECT_TRUE(ads.VideoPlaying());
  ads.OnApplicationPause(false);
  RunFor(ads.GetTimings().videoLength + 0.1);
  EXPECT_FALSE(ads.VideoPlaying());
  // Entry 0 is the available:0 sent when the video was shown, so the reward comes second.
  EXPECT_EQ(events.at(1), "rewarded:DefaultRewardedVideo");
}

}  // namespace
}  // namespace sdk
