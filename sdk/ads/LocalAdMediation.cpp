/*
 * Acts as an ad-mediation SDK on this machine, with timers in place of a network. Calls change
 * state at once but report through Post, which queues a callback; Pump, run as a frame hook,
 * drives the video clock and fires the callbacks that are due. Videos and banners roll for fill
 * when their load timer ends. Offerwall credits gather until GetOfferwallCredits reports them.
 */
#include "sdk/ads/LocalAdMediation.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace sdk {
namespace {

// Error codes as such SDKs report them.
const AdError kNotInitialised{508, "Mediation not initialised"};
const AdError kInvalidKey{501, "Invalid app key"};
const AdError kNoFill{606, "No ads to show"};
const AdError kNoVideo{509, "No rewarded video available"};
const AdError kNoOfferwall{520, "Offerwall not available"};
const AdError kNoUnit{510, "Ad unit not initialised"};

// Takes exactly eight hex digits in either case: "12ab34CD" passes, "12ab34C" does not. The
// unsigned char matters, as isxdigit is undefined for negative values.
bool ValidKey(const std::string& key) {
  return key.size() == 8 &&
         std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isxdigit(c); });
}

double Now() { return engine::Time::realtimeSinceStartup(); }

}  // namespace

LocalAdMediation::LocalAdMediation() {
  // The hook captures this, so the object must stay at its address and remove the hook before it
  // dies.
  _hook = engine::World::Instance().AddFrameHook([this] { Pump(); });
}

LocalAdMediation::~LocalAdMediation() {
  engine::World::Instance().RemoveFrameHook(_hook);
  ClearViews();
}

const std::vector<LocalAdMediation::Offer>& LocalAdMediation::Offers() {
  static const std::vector<Offer> offers = {
      {"Install Desert Convoy", 150}, {"Reach rank 5 in Sky Patrol", 300}, {"Watch a trailer", 50}};
  return offers;
}

// The frame number is stored because Pump fires an entry only in a later frame, even with a delay
// of 0. Entries marked fromOverlay keep OverlayUp true while they wait.
void LocalAdMediation::Post(float delay, std::function<void()> fire, bool fromOverlay) {
  _queue.push_back({Now() + delay, engine::Time::frameCount(), fromOverlay, std::move(fire)});
}

bool LocalAdMediation::HasUnit(AdUnit unit) const {
  return std::find(_units.begin(), _units.end(), unit) != _units.end();
}

bool LocalAdMediation::RollFill() const {
  switch (_fill) {
    case AdFill::Always:
      return true;
    case AdFill::Never:
      return false;
    case AdFill::Random:
      break;
  }
  return engine::Random::Value() < kRandomFillRate;
}

void LocalAdMediation::Init(const std::string& appKey, const std::vector<AdUnit>& units) {
  ++_generation;
  _initialized = true;
  _units = units;
  _keyValid = ValidKey(appKey);
  if (!_keyValid) {
    engine::Log::Error("Ads: the app key '" + appKey.substr(0, 16) +
                       "' is not 8 hexadecimal characters; no ads will load");
    return;
  }
  engine::Log::Info("Ads: mediation started");
  if (HasUnit(AdUnit::RewardedVideo)) LoadVideo(_timings.videoLoad);
  if (HasUnit(AdUnit::Offerwall)) {
    // A later Init raises _generation, so a check still queued from an earlier one returns without
    // an event.
    const std::uint64_t gen = _generation;
    Post(_timings.offerwallLoad, [this, gen] {
      if (gen != _generation) return;
      // Decided when the timer ends, so a fill set meanwhile counts. Random fill is not rolled
      // here and means available.
      _offerwallAvailable = _fill != AdFill::Never;
      _events.offerwallAvailable.Invoke(_offerwallAvailable);
    });
  }
}

void LocalAdMediation::ValidateIntegration() {
  engine::Log::Info(std::string("Ads: integration ") +
                    (_initialized && _keyValid ? "valid" : "not valid"));
}

void LocalAdMediation::SetUserId(const std::string& userId) { _userId = userId; }

void LocalAdMediation::LoadVideo(float delay) {
  // Keeps one load at a time, and none while a video is ready.
  if (_videoLoading || _videoAvailable) return;
  _videoLoading = true;
  const std::uint64_t gen = _generation;
  Post(delay, [this, gen] {
    if (gen != _generation) return;
    // Must be cleared before the retry below, or LoadVideo would return at once and the retries
    // would stop.
    _videoLoading = false;
    if (RollFill()) {
      _videoAvailable = true;
      _events.rewardedVideoAvailabilityChanged.Invoke(true);
      return;
    }
    _events.rewardedVideoAvailabilityChanged.Invoke(false);
    LoadVideo(_timings.videoRetry);
  });
}

void LocalAdMediation::LoadBanner(const std::string& size, BannerPosition position) {
  // The first failing test wins: before Init the error is kNotInitialised, although the key is not
  // valid then either.
  const AdError* error = !_initialized              ? &kNotInitialised
                         : !_keyValid               ? &kInvalidKey
                         : !HasUnit(AdUnit::Banner) ? &kNoUnit
                                                    : nullptr;
  if (error) {
    const AdError e = *error;
    Post(0, [this, e] { _events.bannerLoadFailed.Invoke(e); });
    return;
  }
  _bannerSize = size;
  _bannerPosition = position;
  _bannerLoading = true;
  const std::uint64_t gen = _generation;
  Post(_timings.bannerLoad, [this, gen] {
    if (gen != _generation || !_bannerLoading) return;  // destroyed meanwhile
    _bannerLoading = false;
    if (!RollFill()) {
      _events.bannerLoadFailed.Invoke(kNoFill);
      return;
    }
    _bannerLoaded = true;
    // The view exists before the event goes out, so a handler can already hide or display it.
    RefreshBannerView();
    _events.bannerLoaded.Invoke();
  });
}

bool LocalAdMediation::BannerVisible() const {
  auto* view = _bannerView.get();
  return view && view->activeSelf();
}

// Before a load succeeds, DisplayBanner and HideBanner only set _bannerHidden, which is applied
// here later. An existing view keeps the size and position it was built with; new ones from
// LoadBanner show only once DestroyBanner has removed it.
void LocalAdMediation::RefreshBannerView() {
  if (!_bannerLoaded) return;
  if (!_bannerView) _bannerView = AdViews::MakeBanner(_bannerSize, _bannerPosition);
  if (auto* view = _bannerView.get()) view->SetActive(!_bannerHidden);
}

void LocalAdMediation::DisplayBanner() {
  _bannerHidden = false;
  RefreshBannerView();
}

void LocalAdMediation::HideBanner() {
  _bannerHidden = true;
  RefreshBannerView();
}

// Clearing _bannerLoading makes a load still in the queue return without an event. _bannerHidden
// is kept, so a hidden banner stays hidden after the next load.
void LocalAdMediation::DestroyBanner() {
  _bannerLoaded = false;
  _bannerLoading = false;
  if (auto* view = _bannerView.get()) engine::Destroy(view);
  _bannerView.reset();
}

void LocalAdMediation::ShowRewardedVideo() {
  if (!_videoAvailable || _videoPlaying) {
    Post(0, [this] { _events.rewardedVideoShowFailed.Invoke(kNoVideo); });
    return;
  }
  // The video is used up as it starts; EndVideo begins loading the next.
  _videoAvailable = false;
  _videoPlaying = true;
  _videoEnd = Now() + _timings.videoLength;
  _videoView = AdViews::MakeVideo(_timings.videoLength, [this] { CloseVideo(); });
  Post(0, [this] { _events.rewardedVideoAvailabilityChanged.Invoke(false); });
}

void LocalAdMediation::CloseVideo() {
  if (_videoPlaying) EndVideo(false);
}

// The reward is posted before the closing, and Pump keeps queue order, so handlers hear of the
// reward first. A video closed early sends only the closing.
void LocalAdMediation::EndVideo(bool watched) {
  _videoPlaying = false;
  if (auto* view = _videoView.root.get()) engine::Destroy(view);
  _videoView = {};
  if (watched)
    Post(
        0, [this] { _events.rewardedVideoRewarded.Invoke(kPlacement); }, true);
  Post(
      0, [this] { _events.rewardedVideoClosed.Invoke(); }, true);
  LoadVideo(_timings.videoLoad);
}

void LocalAdMediation::ShowOfferwall() {
  if (!_offerwallAvailable || _offerwallOpen) {
    Post(0, [this] { _events.offerwallShowFailed.Invoke(kNoOfferwall); });
    return;
  }
  _offerwallOpen = true;
  // Flags from earlier openings are kept, so a finished offer shows as done again and cannot pay
  // twice.
  _offersDone.resize(Offers().size(), false);
  std::vector<AdViews::OfferLine> lines;
  for (std::size_t i = 0; i < Offers().size(); ++i)
    lines.push_back({Offers()[i].title, Offers()[i].credits, _offersDone[i]});
  _offerwallView = AdViews::MakeOfferwall(
      lines, [this](std::size_t i) { CompleteOffer(i); }, [this] { CloseOfferwall(); });
  Post(0, [this] { _events.offerwallOpened.Invoke(); });
}

void LocalAdMediation::CompleteOffer(std::size_t index) {
  if (!_offerwallOpen || index >= Offers().size()) return;
  _offersDone.resize(Offers().size(), false);
  if (_offersDone[index]) return;
  _offersDone[index] = true;
  _pendingCredits += Offers()[index].credits;
  _totalCredits += Offers()[index].credits;
  AdViews::MarkOfferDone(_offerwallView.get(), index);
}

// Closing pays nothing out; earned credits stay pending until GetOfferwallCredits is called.
void LocalAdMediation::CloseOfferwall() {
  if (!_offerwallOpen) return;
  _offerwallOpen = false;
  if (auto* view = _offerwallView.get()) engine::Destroy(view);
  _offerwallView.reset();
  Post(
      0, [this] { _events.offerwallClosed.Invoke(); }, true);
}

void LocalAdMediation::GetOfferwallCredits() {
  if (!_initialized || !_keyValid) {
    Post(0, [this] { _events.getOfferwallCreditsFailed.Invoke(kNotInitialised); });
    return;
  }
  if (_pendingCredits <= 0) return;  // nothing earned since the last ask
  // Finishing the 150 and 50 offers gives credits 200 and totalCredits 200; finishing the 300 one
  // after that gives 300 and 500.
  AdCredits credits{{"credits", std::to_string(_pendingCredits)},
                    {"totalCredits", std::to_string(_totalCredits)},
                    {"totalCreditsFlag", "false"}};
  // Cleared before the event is delivered, so a second call in the same frame does not pay the
  // same credits again.
  _pendingCredits = 0;
  Post(0, [this, credits] { _events.offerwallCredited.Invoke(credits); });
}

void LocalAdMediation::OnApplicationPause(bool paused) {
  // A repeated pause would move _pausedAt forward and lose the time already spent in the
  // background.
  if (paused == _paused) return;
  _paused = paused;
  // A video stands still while the app is in the background.
  if (paused)
    _pausedAt = Now();
  else if (_videoPlaying)
    _videoEnd += Now() - _pausedAt;
}

// Stays true after closing until the closing events leave the queue.
bool LocalAdMediation::OverlayUp() const {
  if (_videoPlaying || _offerwallOpen) return true;
  return std::any_of(_queue.begin(), _queue.end(), [](const Pending& p) { return p.fromOverlay; });
}

void LocalAdMediation::Pump() {
  const double now = Now();
  if (_videoPlaying && !_paused) {
    if (!_videoView.root) {
      EndVideo(false);  // the overlay went with a world reset
    } else if (now >= _videoEnd - 1e-9) {
      EndVideo(true);
    } else {
      AdViews::SetCountdown(_videoView, static_cast<float>(_videoEnd - now));
    }
  }
  const std::int64_t frame = engine::Time::frameCount();
  // Due entries are moved out before any is fired, because a callback may Post and so grow _queue
  // during the walk. They fire in the order they were posted, not by due time.
  std::vector<Pending> due;
  for (auto it = _queue.begin(); it != _queue.end();) {
    if (it->frame < frame && it->due <= now + 1e-9) {
      due.push_back(std::move(*it));
      it = _queue.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& p : due) p.fire();
}

// The canvases survive scene loads and their buttons call back into this object, so they must not
// outlive it. An empty reference is skipped.
void LocalAdMediation::ClearViews() {
  for (auto* ref : {&_bannerView, &_offerwallView, &_videoView.root})
    if (auto* view = ref->get()) engine::Destroy(view);
}

}  // namespace sdk
