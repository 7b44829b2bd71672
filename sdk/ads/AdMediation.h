#pragma once
// What the game may ask of an ad-mediation SDK, and the events it answers with. Every event
// is delivered on the main thread, in a later frame than the call that caused it.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Signal.h"

namespace sdk {

enum class AdUnit { RewardedVideo, Banner, Offerwall };
enum class BannerPosition { Top, Bottom };

struct AdError {
  int code = 0;
  std::string description;
};

// An offerwall credit: at least "credits" and "totalCredits", as texts.
using AdCredits = std::map<std::string, std::string>;

struct AdEvents {
  engine::Signal<> bannerLoaded;
  engine::Signal<AdError> bannerLoadFailed;
  engine::Signal<bool> rewardedVideoAvailabilityChanged;
  engine::Signal<std::string> rewardedVideoRewarded;  // the placement name
  engine::Signal<AdError> rewardedVideoShowFailed;
  engine::Signal<> rewardedVideoClosed;
  engine::Signal<> offerwallOpened;
  engine::Signal<> offerwallClosed;
  engine::Signal<AdError> offerwallShowFailed;
  engine::Signal<AdCredits> offerwallCredited;
  engine::Signal<AdError> getOfferwallCreditsFailed;
  engine::Signal<bool> offerwallAvailable;
};

class AdMediation {
 public:
  virtual ~AdMediation() = default;

  virtual void Init(const std::string& appKey, const std::vector<AdUnit>& units) = 0;
  virtual void ValidateIntegration() = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void ShouldTrackNetworkState(bool track) = 0;

  // Size by name: "BANNER", "LARGE", "RECTANGLE", "SMART".
  virtual void LoadBanner(const std::string& size, BannerPosition position) = 0;
  virtual void DisplayBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;

  virtual bool IsRewardedVideoAvailable() const = 0;
  virtual void ShowRewardedVideo() = 0;

  virtual void ShowOfferwall() = 0;
  virtual void GetOfferwallCredits() = 0;

  virtual void OnApplicationPause(bool paused) = 0;

  virtual AdEvents& Events() = 0;
};

}  // namespace sdk
