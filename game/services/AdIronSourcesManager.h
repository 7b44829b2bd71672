#pragma once
// The one way the game shows ads: keeps a banner loaded in the background, answers
// rewarded videos with a yes/no callback and pays offerwall credits out as coins. Lives for
// the whole run from the splash scene on.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/res/ComponentRegistry.h"
#include "game/frame/GameTypes.h"
#include "sdk/ads/AdMediation.h"

namespace game {

class AdIronSourcesManager : public engine::Component {
  NF_COMPONENT(AdIronSourcesManager)
 public:
  static AdIronSourcesManager* Instance();

  static constexpr float kBannerRetrySeconds = 20.0f;
  static constexpr int kCountedVideos = 10;
  static constexpr const char* kBannerSize = "RECTANGLE";

  std::string appKey = "9f3c21ab";  // the mediation account of this game
  std::function<void(bool)> rewardVideoCallBack;
  bool rewardedVideoLoaded = false;  // screens read it to show their video buttons
  int videoTimes = 0;                // videos completed this run; not stored

  void Read(engine::FieldReader& r) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  void ShowBanner();
  void HideBanner();
  bool IsBannerLoaded() const { return _isBannerLoaded; }
  // `done` gets true when the reward was earned, false when no video could be shown.
  void ShowRewardVedio(std::function<void(bool)> done);
  bool IsRewardedVideoReady() const { return rewardedVideoLoaded; }
  void ShowOfferWall();
  void getOWCredits();

  bool initialized() const { return _initialized; }
  bool isBannerShowing() const { return _isBannerShowing; }
  bool isBannerLoading() const { return _isBannerLoading; }
  double bannerLastFailed() const { return _bannerLastFailed; }

  // SDK events.
  void BannerLoadedEvent();
  void BannerLoadFailedEvent(const sdk::AdError& error);
  void RewardedVideoAvailabilityChangedEvent(bool available);
  void RewardedVideoAdRewardedEvent(const std::string& placement);
  void RewardedVideoAdShowFailedEvent(const sdk::AdError& error);
  void RewardedVideoAdClosedEvent();
  void OfferwallAvailableEvent(bool canShowOfferwall);
  void OfferwallOpenedEvent();
  void OfferwallShowFailedEvent(const sdk::AdError& error);
  void OfferwallAdCreditedEvent(const sdk::AdCredits& dict);
  void GetOfferwallCreditsFailedEvent(const sdk::AdError& error);
  void OfferwallClosedEvent();

 private:
  void LoadBanner();
  void VideoCounter(int n);
  void Unsubscribe();

  bool _initialized = false;
  bool _isBannerLoaded = false;
  bool _isBannerShowing = false;
  bool _isBannerLoading = false;
  double _bannerLastFailed = -1;  // real seconds since start-up; -1: none
  std::vector<std::function<void()>> _unsubscribe;
};

}  // namespace game
