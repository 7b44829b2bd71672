#pragma once
// The ad SDK as it runs on this machine: ads "load" after a short real-time delay, fill
// comes from the fill setting, a video is a full-screen overlay with a countdown and a close
// button, the banner is a strip at the top and the offerwall lists offers that credit coins.
// Events are queued and handed out by a frame hook, never inside the call that caused them.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "sdk/ads/AdMediation.h"
#include "sdk/ads/AdViews.h"
#include "sdk/ads/Ads.h"

namespace sdk {

class LocalAdMediation : public AdMediation {
 public:
  struct Timings {
    float bannerLoad = 1.0f;
    float videoLoad = 1.5f;
    float videoLength = 5.0f;
    float videoRetry = 15.0f;  // after a load with no fill
    float offerwallLoad = 1.0f;
  };
  struct Offer {
    std::string title;
    int credits;
  };
  static constexpr float kRandomFillRate = 0.85f;
  static constexpr const char* kPlacement = "DefaultRewardedVideo";

  LocalAdMediation();
  ~LocalAdMediation() override;
  LocalAdMediation(const LocalAdMediation&) = delete;
  LocalAdMediation& operator=(const LocalAdMediation&) = delete;

  void Init(const std::string& appKey, const std::vector<AdUnit>& units) override;
  void ValidateIntegration() override;
  void SetUserId(const std::string& userId) override;
  void ShouldTrackNetworkState(bool track) override { _trackNetwork = track; }

  void LoadBanner(const std::string& size, BannerPosition position) override;
  void DisplayBanner() override;
  void HideBanner() override;
  void DestroyBanner() override;

  bool IsRewardedVideoAvailable() const override { return _videoAvailable; }
  void ShowRewardedVideo() override;

  void ShowOfferwall() override;
  void GetOfferwallCredits() override;

  void OnApplicationPause(bool paused) override;

  AdEvents& Events() override { return _events; }

  void SetFill(AdFill fill) { _fill = fill; }
  AdFill Fill() const { return _fill; }
  void SetTimings(const Timings& t) { _timings = t; }
  const Timings& GetTimings() const { return _timings; }

  bool Initialized() const { return _initialized; }
  const std::string& UserId() const { return _userId; }
  bool BannerVisible() const;
  bool VideoPlaying() const { return _videoPlaying; }
  bool OfferwallOpen() const { return _offerwallOpen; }
  bool OverlayUp() const;
  // Stand-in for the player finishing offer `index` of the wall (its button does this).
  void CompleteOffer(std::size_t index);
  // Stand-in for the close buttons.
  void CloseVideo();
  void CloseOfferwall();
  static const std::vector<Offer>& Offers();

  // Hands out due events and runs the video clock; the frame hook calls it.
  void Pump();

 private:
  struct Pending {
    double due;
    std::int64_t frame;
    bool fromOverlay;
    std::function<void()> fire;
  };
  void Post(float delay, std::function<void()> fire, bool fromOverlay = false);
  bool HasUnit(AdUnit unit) const;
  bool RollFill() const;
  void LoadVideo(float delay);
  void EndVideo(bool watched);
  void RefreshBannerView();
  void ClearViews();

  AdEvents _events;
  AdFill _fill = AdFill::Random;
  Timings _timings;
  std::vector<Pending> _queue;
  std::uint64_t _hook = 0;
  std::uint64_t _generation = 0;  // a new Init or reset drops loads still in flight

  bool _initialized = false;
  bool _keyValid = false;
  std::vector<AdUnit> _units;
  std::string _userId;
  bool _trackNetwork = false;
  bool _paused = false;
  double _pausedAt = 0;

  // Banner: loaded means it exists; hidden means the game asked it away.
  bool _bannerLoaded = false;
  bool _bannerLoading = false;
  bool _bannerHidden = false;
  std::string _bannerSize = "BANNER";
  BannerPosition _bannerPosition = BannerPosition::Top;
  engine::Ref<engine::GameObject> _bannerView;

  bool _videoAvailable = false;
  bool _videoLoading = false;
  bool _videoPlaying = false;
  double _videoEnd = 0;
  AdViews::VideoView _videoView;

  bool _offerwallAvailable = false;
  bool _offerwallOpen = false;
  int _pendingCredits = 0;
  int _totalCredits = 0;
  std::vector<bool> _offersDone;
  engine::Ref<engine::GameObject> _offerwallView;
};

}  // namespace sdk
