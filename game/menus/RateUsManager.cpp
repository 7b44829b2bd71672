/*
 * Runs the rate-us dialog from star choice to outcome. StarsManager's signal sets the rating, and
 * the rate button then leads to the store page, the in-app review or a mail. The static calls
 * reach the dialog through `self`, which Start sets and OnDestroy clears, so they must cope with
 * there being none. The answer is kept in ArchiveData, which also steers the next press of the
 * rate button.
 */
#include "game/menus/RateUsManager.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/app/UrlEscape.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/res/FieldReader.h"
#include "engine/ui/Graphic.h"
#include "game/data/ArchiveData.h"
#include "game/frame/LoadingOnces.h"
#include "game/menus/StarsManager.h"
#include "game/services/StorePage.h"
#include "game/ui/AudioManager.h"
#include "game/ui/EventTriggerListener.h"
#include "sdk/review/Review.h"

namespace game {

RateUsManager* RateUsManager::self = nullptr;

void RateUsManager::Read(engine::FieldReader& r) {
  NF_FIELDS(r, inGame, useNativeiOSRatingSystem, buttonRateUs, buttonWriteUs, panel);
  nlohmann::json record;
  // A record that is absent leaves the default settings in place.
  if (r.Get("rateUsSettings", record)) rateUsSettings = RateUsSettings::FromJson(record);
  if (r.Get("commonAppSettings", record)) commonAppSettings = CommonAppSettings::FromJson(record);
}

void RateUsManager::Start() {
  self = this;
  rating = 0.0f;
  if (auto* p = panel.get()) p->SetActive(false);
  // Subscribed once, however often the dialog starts.
  StarsManager::onNewratingEvent.Remove(_ratingListener);
  _ratingListener =
      StarsManager::onNewratingEvent.Add([this](int index) { onNewratingEvent(index); });
  auto* rate = buttonRateUs ? buttonRateUs->GetComponent<engine::Button>() : nullptr;
  // A nonzero id means the button is already wired, so a second Start does not make one press
  // count twice.
  if (rate && _rateClick == 0)
    _rateClick = EventTriggerListener::OnClickAddListener(
        rate, [this] { OpenRateUsURL(); }, AudioManager::Instance() != nullptr);
}

void RateUsManager::OnDestroy() {
  // The signal is static and outlives the dialog; a listener left behind would call into a
  // destroyed object.
  StarsManager::onNewratingEvent.Remove(_ratingListener);
  if (auto* rate = buttonRateUs ? buttonRateUs->GetComponent<engine::Button>() : nullptr)
    rate->onClick.Remove(_rateClick);
  // A newer dialog may have taken over `self`, and it must stay reachable.
  if (self == this) self = nullptr;
}

void RateUsManager::ShowRateUs(bool show) {
  engine::Log::Info(std::string("ShowRateUs ; ") + (show ? "True" : "False"));
  if (self && self->panel) self->panel->SetActive(show);
}

bool RateUsManager::RateUsIsVisible() { return self && self->panel && self->panel->activeSelf(); }

void RateUsManager::onNewratingEvent(int index) {
  if (auto* p = panel.get()) p->SetActive(true);
  // Stars count in halves from index 0: index 0 gives 0.5, index 7 gives 4.0 and index 9 gives
  // 5.0.
  rating = static_cast<float>(index + 1) * 0.5f;
}

// Strictly above: with a limit of 4, a rating of 4.0 fails and 4.5 passes.
bool RateUsManager::IsRate() const { return rating > rateUsSettings.numberOfStarsToAcceptReview; }

void RateUsManager::OpenRateUsURL() {
  auto& archive = ArchiveData::GetInstance();
  // Read before the flag is set below; setting it first would send even a first answer to the
  // store page.
  if (archive.GetIsRateUsFiveStars()) {
    OpenStorePage();
  } else if (!inGame || IsRate()) {
    OpenReview();
  } else {
    SendEmail();
  }
  archive.SetIsRateUsFiveStars(1);
  ShowRateUs(false);
}

void RateUsManager::OpenStorePage() const { StorePage::Open(commonAppSettings.AppId()); }

void RateUsManager::OpenReview() { StartCoroutine(ReviewRoutine()); }

// Works in two steps, as the launch needs the ReviewInfo that the request delivers. Failure of
// either step falls back to the store page.
engine::Routine RateUsManager::ReviewRoutine() {
  struct Answer {
    bool done = false, ok = false;
    std::string error;
    sdk::ReviewInfo info;
  };
  // Shared with the platform: an answer that comes after the dialog went lands here harmlessly.
  auto request = std::make_shared<Answer>();
  sdk::Review::Current().RequestReviewFlow(
      [request](bool ok, const std::string& error, sdk::ReviewInfo info) {
        *request = {true, ok, error, std::move(info)};
      });
  // The platform may answer before the request call returns, in which case there is nothing to
  // wait for.
  if (!request->done) co_await engine::WaitUntil{[request] { return request->done; }};
  if (!request->ok) {
    OpenStorePage();
    engine::Log::Info("requestFlowOperation:" + request->error);
    co_return;
  }
  // A fresh answer, since the first one already has `done` set and would end the second wait at
  // once.
  auto launch = std::make_shared<Answer>();
  sdk::Review::Current().LaunchReviewFlow(request->info,
                                          [launch](bool ok, const std::string& error) {
                                            launch->done = true;
                                            launch->ok = ok;
                                            launch->error = error;
                                          });
  if (!launch->done) co_await engine::WaitUntil{[launch] { return launch->done; }};
  if (!launch->ok) OpenStorePage();
}

std::string RateUsManager::MyEscapeURL(std::string_view text) {
  std::string escaped = engine::EscapeURL(text);
  std::string out;
  out.reserve(escaped.size());
  for (char c : escaped) {
    // Turns "a+b", the escaped form of "a b", into "a%20b". This relies on a real plus sign having
    // been percent-coded by EscapeURL already.
    if (c == '+')
      out += "%20";
    else
      out += c;
  }
  return out;
}

std::string RateUsManager::EmailUrl(const RateUsSettings& settings) {
  // Each part is escaped by itself, so an "&" inside the subject cannot be taken for the start of
  // the body.
  return "mailto:" + MyEscapeURL(settings.email) + "?subject=" + MyEscapeURL(settings.subject) +
         "&body=" + MyEscapeURL(settings.body);
}

void RateUsManager::SendEmail() {
  ArchiveData::GetInstance().SetIsRateUsFiveStars(1);
  ShowRateUs(false);
  if (auto* once = LoadingOnces::Instance()) once->isRatedUsBad = true;
  // Static, so it also runs with no dialog alive and then uses the default settings.
  const std::string url = EmailUrl(self ? self->rateUsSettings : RateUsSettings{});
  engine::Log::Info("url to open : " + url);
  engine::Application::OpenURL(url);
}

}  // namespace game
