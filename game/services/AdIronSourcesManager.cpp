/*
 * Runs the ad mediation for the whole game from a single component that outlives scene changes.
 * Start initialises the SDK and subscribes to its events; from then on a request such as
 * ShowRewardVedio or getOWCredits goes out through Sdk() and its outcome comes back through an
 * event method. Banner state is held in three flags and a failure time, which LoadBanner consults
 * before it asks again. A rewarded video has one waiting callback, which the reward, failure and
 * close events each take out before calling it. Offerwall credits are added to ArchiveData and
 * shown in a reward window.
 */
#include "game/services/AdIronSourcesManager.h"

#include <charconv>
#include <optional>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefs/Preferences.h"
#include "engine/res/FieldReader.h"
#include "game/data/ArchiveData.h"
#include "game/services/RemoteConfigManager.h"
#include "game/services/RewardWindow.h"
#include "game/ui/UIMainController.h"
#include "sdk/ads/Ads.h"

namespace game {
namespace {

// Set by the first Awake and cleared by that object's OnDestroy, so Instance() can be null and
// callers must check it.
engine::Ref<AdIronSourcesManager> g_instance;

sdk::AdMediation& Sdk() { return sdk::Ads::Current(); }

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// A key that is not in the dictionary gives an empty string, which ParseCredits then turns into
// nothing.
std::string Entry(const sdk::AdCredits& dict, const char* key) {
  auto it = dict.find(key);
  return it == dict.end() ? std::string() : it->second;
}

// A whole decimal integer, or nothing.
std::optional<int> ParseCredits(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The whole text must be used up: "50" gives 50, while "50x", " 50", "+50", an empty text or a
  // number too large for int gives nothing. "-5" does parse, so the caller has to check the sign.
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// Subscribes `fn` to `signal` and returns the matching unsubscribe.
template <class... A, class F>
std::function<void()> Listen(engine::Signal<A...>& signal, F fn) {
  const auto id = signal.Add(std::move(fn));
  // The returned function holds the signal by reference and must be called while that signal still
  // exists.
  return [&signal, id] { signal.Remove(id); };
}

}  // namespace

AdIronSourcesManager* AdIronSourcesManager::Instance() { return g_instance.get(); }

void AdIronSourcesManager::Read(engine::FieldReader& r) { r.Get("appKey", appKey); }

void AdIronSourcesManager::Awake() {
  if (auto* other = g_instance.get(); other && other != this) {
    // A second splash run would make another; the first one keeps the SDK's state.
    engine::Log::Warning("a second AdIronSourcesManager was removed");
    engine::Destroy(gameObject());
    return;
  }
  g_instance = engine::Ref<AdIronSourcesManager>(this);
  engine::DontDestroyOnLoad(gameObject());
}

void AdIronSourcesManager::Start() {
  // A duplicate turned away in Awake stops here too, so the SDK is initialised once. Its
  // _initialized stays false, which also keeps its Update and OnApplicationPause from doing
  // anything.
  if (g_instance.get() != this) return;
  auto& ads = Sdk();
  ads.Init(appKey, {sdk::AdUnit::RewardedVideo, sdk::AdUnit::Banner, sdk::AdUnit::Offerwall});
  ads.ValidateIntegration();
  ads.SetUserId(engine::Application::DeviceUniqueIdentifier());
  ads.ShouldTrackNetworkState(true);

  auto& ev = ads.Events();
  // The handlers capture this, so each unsubscribe is kept for OnDestroy; a handler left behind
  // would be called on a destroyed component.
  _unsubscribe.push_back(Listen(ev.rewardedVideoAvailabilityChanged,
                                [this](bool a) { RewardedVideoAvailabilityChangedEvent(a); }));
  _unsubscribe.push_back(Listen(ev.rewardedVideoRewarded,
                                [this](const std::string& p) { RewardedVideoAdRewardedEvent(p); }));
  _unsubscribe.push_back(Listen(ev.rewardedVideoShowFailed, [this](const sdk::AdError& e) {
    RewardedVideoAdShowFailedEvent(e);
  }));
  _unsubscribe.push_back(Listen(ev.rewardedVideoClosed, [this] { RewardedVideoAdClosedEvent(); }));

  _unsubscribe.push_back(Listen(ev.bannerLoaded, [this] { BannerLoadedEvent(); }));
  _unsubscribe.push_back(
      Listen(ev.bannerLoadFailed, [this](const sdk::AdError& e) { BannerLoadFailedEvent(e); }));
  // Comes after the two banner subscriptions, so the outcome of this first load cannot be missed.
  LoadBanner();

  _unsubscribe.push_back(Listen(ev.offerwallClosed, [this] { OfferwallClosedEvent(); }));
  _unsubscribe.push_back(Listen(ev.offerwallOpened, [this] { OfferwallOpenedEvent(); }));
  _unsubscribe.push_back(Listen(ev.offerwallShowFailed,
                                [this](const sdk::AdError& e) { OfferwallShowFailedEvent(e); }));
  _unsubscribe.push_back(Listen(ev.offerwallCredited,
                                [this](const sdk::AdCredits& d) { OfferwallAdCreditedEvent(d); }));
  _unsubscribe.push_back(Listen(ev.getOfferwallCreditsFailed, [this](const sdk::AdError& e) {
    GetOfferwallCreditsFailedEvent(e);
  }));
  _unsubscribe.push_back(
      Listen(ev.offerwallAvailable, [this](bool a) { OfferwallAvailableEvent(a); }));
  // Opens the way for Update and OnApplicationPause, which must not reach the SDK before Init has
  // run.
  _initialized = true;
}

void AdIronSourcesManager::Update() {
  // Runs each frame, but LoadBanner returns early while a banner is loaded, loading or waiting out
  // a failure. The network check keeps an offline device from collecting failures here.
  if (_initialized &&
      engine::Application::InternetReachability() != engine::NetworkReachability::NotReachable)
    LoadBanner();
}

void AdIronSourcesManager::Unsubscribe() {
  for (auto& off : _unsubscribe) off();
  _unsubscribe.clear();
}

void AdIronSourcesManager::OnDestroy() {
  Unsubscribe();
  // A removed duplicate must leave the reference to the first manager in place.
  if (g_instance.get() == this) g_instance.reset();
}

void AdIronSourcesManager::OnApplicationPause(bool paused) {
  if (_initialized) Sdk().OnApplicationPause(paused);
}

void AdIronSourcesManager::LoadBanner() {
  // One load at a time, and none once a banner is there: HideBanner leaves _isBannerLoaded set, so
  // a hidden banner can be displayed again without another load.
  if (_isBannerLoaded || _isBannerShowing || _isBannerLoading) return;
  const double now = engine::Time::realtimeSinceStartup();
  // After a failure at 100 s, a call at 115 s returns because 15 is under 20, and one at 120 s
  // loads again. The value -1 means no failure is pending, so there is no wait.
  if (_bannerLastFailed > -1 && now - _bannerLastFailed < kBannerRetrySeconds) return;
  // Set before the SDK calls, so an event raised from inside them can clear it without being
  // overwritten afterwards.
  _isBannerLoading = true;
  _isBannerLoaded = false;
  auto& ads = Sdk();
  ads.DestroyBanner();
  ads.LoadBanner(kBannerSize, sdk::BannerPosition::Top);
  // Shown only when a screen asks for it.
  ads.HideBanner();
}

void AdIronSourcesManager::BannerLoadedEvent() {
  engine::Log::Info("IS Banner Loaded.");
  Sdk().HideBanner();
  _isBannerLoaded = true;
  _isBannerShowing = false;
  // Forgets the last failure, so the retry wait no longer applies.
  _bannerLastFailed = -1;
  _isBannerLoading = false;
}

void AdIronSourcesManager::BannerLoadFailedEvent(const sdk::AdError& error) {
  engine::Log::Info("IS Banner Error:" + error.description);
  // Starts the retry wait. With the loading flag cleared below, Update makes the next attempt once
  // the wait is over.
  _bannerLastFailed = engine::Time::realtimeSinceStartup();
  _isBannerLoaded = false;
  _isBannerShowing = false;
  _isBannerLoading = false;
}

void AdIronSourcesManager::ShowBanner() {
  engine::Log::Info("Show ironsource banner!");
  if (_isBannerLoaded) {
    Sdk().DisplayBanner();
    _isBannerShowing = true;
    return;
  }
  // Nothing is displayed on this path: the load only prepares a hidden banner, and the screen has
  // to call ShowBanner again once IsBannerLoaded() is true.
  LoadBanner();
  _isBannerShowing = false;
}

void AdIronSourcesManager::HideBanner() {
  if (!_isBannerShowing) return;
  Sdk().HideBanner();
  _isBannerShowing = false;
}

void AdIronSourcesManager::ShowRewardVedio(std::function<void(bool)> done) {
  rewardVideoCallBack = std::move(done);
  // Without a ready video the caller gets its false at once, before this method returns, so `done`
  // must be able to run inside the call.
  if (!rewardedVideoLoaded) {
    if (rewardVideoCallBack) rewardVideoCallBack(false);
    return;
  }
  Sdk().ShowRewardedVideo();
  // Further requests are answered with false until an availability event or a finished reward sets
  // the flag again.
  rewardedVideoLoaded = false;
}

void AdIronSourcesManager::RewardedVideoAvailabilityChangedEvent(bool available) {
  engine::Log::Info(std::string("IronSource Video Loaded:") + TrueFalse(available));
  rewardedVideoLoaded = available;
}

void AdIronSourcesManager::RewardedVideoAdRewardedEvent(const std::string&) {
  engine::Log::Info("IronSource Video Rewarded;");
  if (rewardVideoCallBack) {
    // Taken out first: the callback may ask for the next video.
    auto done = std::move(rewardVideoCallBack);
    rewardVideoCallBack = nullptr;
    done(true);
    // Counted only when a caller was waiting, and after that caller has had its answer.
    ++videoTimes;
    VideoCounter(videoTimes);
  }
  // ShowRewardVedio cleared the flag, so the SDK is asked whether another video is ready already.
  rewardedVideoLoaded = Sdk().IsRewardedVideoAvailable();
}

void AdIronSourcesManager::VideoCounter(int n) {
  // Reports the nth video of a run once per installation's preferences, for n up to 10. The third
  // video stores WatchVideo3 = 1 and logs WatchVideo_3; videoTimes starts at 0 in the next run,
  // but its third video finds the 1 and logs nothing.
  if (n > kCountedVideos) return;
  const std::string key = "WatchVideo" + std::to_string(n);
  auto& prefs = engine::Preferences::Current();
  if (prefs.GetInt(key, 0) != 0) return;
  prefs.SetInt(key, 1);
  RemoteConfigManager::LogEvent("WatchVideo_" + std::to_string(n));
}

void AdIronSourcesManager::RewardedVideoAdShowFailedEvent(const sdk::AdError& error) {
  engine::Log::Info("IronSource Video Fail: " + error.description);
  if (!rewardVideoCallBack) return;
  // Emptied before the call, so a close event that follows the failure finds no callback and
  // cannot answer a second time.
  auto done = std::move(rewardVideoCallBack);
  rewardVideoCallBack = nullptr;
  done(false);
}

void AdIronSourcesManager::RewardedVideoAdClosedEvent() {
  // The reward, when earned, arrives before the close; a caller still waiting here closed the
  // video early and gets false, so a revival or a double reward never hangs.
  if (!rewardVideoCallBack) return;
  auto done = std::move(rewardVideoCallBack);
  rewardVideoCallBack = nullptr;
  done(false);
}

void AdIronSourcesManager::ShowOfferWall() { Sdk().ShowOfferwall(); }

// Only sends the question: the answer arrives later as offerwallCredited or
// getOfferwallCreditsFailed.
void AdIronSourcesManager::getOWCredits() { Sdk().GetOfferwallCredits(); }

void AdIronSourcesManager::OfferwallAvailableEvent(bool canShowOfferwall) {
  engine::Log::Info(std::string("OfferwallAvailable") + TrueFalse(canShowOfferwall));
  // Credits earned earlier are collected as soon as the offerwall becomes available, without
  // waiting for the player to open it.
  if (canShowOfferwall) getOWCredits();
}

void AdIronSourcesManager::OfferwallOpenedEvent() { engine::Log::Info("Open OfferWall"); }

void AdIronSourcesManager::OfferwallShowFailedEvent(const sdk::AdError& error) {
  engine::Log::Info("OfferwallShowFailed" + error.description);
}

void AdIronSourcesManager::OfferwallAdCreditedEvent(const sdk::AdCredits& dict) {
  const std::string credits = Entry(dict, "credits");
  engine::Log::Info("I got OfferwallAdCreditedEvent, current credits = " + credits +
                    " totalCredits = " + Entry(dict, "totalCredits"));
  const auto amount = ParseCredits(credits);
  // Missing, malformed, zero or negative credits end here, so the negated amount below can only
  // add coins.
  if (!amount || *amount <= 0) return;
  // UseMoney spends its argument, so credits of "50" become UseMoney(-50), which adds 50 coins.
  // The amount comes from "credits"; "totalCredits" is only logged.
  ArchiveData::GetInstance().UseMoney(-*amount);
  // A pop-up: it closes itself from the pop-up stack, over whatever window is open.
  if (auto* ui = UIMainController::Instance()) ui->HttpPush(UIType::RecieveRewardPlane);
  RewardWindow::Get().ShowRecievedPlane(SignInGiftType::Coin, *amount, "");
}

void AdIronSourcesManager::GetOfferwallCreditsFailedEvent(const sdk::AdError& error) {
  engine::Log::Info("GetOfferwallCreditsFailed" + error.description);
}

void AdIronSourcesManager::OfferwallClosedEvent() {
  engine::Log::Info("Close OfferWall");
  // Asks again on closing, to pick up what the player has just earned.
  getOWCredits();
}

}  // namespace game
