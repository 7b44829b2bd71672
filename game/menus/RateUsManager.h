#pragma once
// The rate-us prompt: a dialog with a row of stars, a rate button and a write-to-us button.
// A good rating goes to the platform's in-app review (the store page when there is none, as on
// a desktop), a poor one after a mission to an e-mail. Any answer is remembered in the archive,
// so the prompt is not offered again. The mission controller shows it after every fourth
// mission, the map screen from its rate button.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "engine/res/ComponentRegistry.h"
#include "game/menus/RateUsSettings.h"

namespace game {

class RateUsManager : public engine::Component {
  NF_COMPONENT(RateUsManager)
 public:
  // The last dialog started.
  static RateUsManager* self;

  bool inGame = false;  // the copy shown after a mission: the rating decides review or e-mail
  bool useNativeiOSRatingSystem = false;
  CommonAppSettings commonAppSettings;
  RateUsSettings rateUsSettings;
  engine::Ref<engine::GameObject> buttonRateUs, buttonWriteUs;
  engine::Ref<engine::GameObject> panel;
  float rating = 0.0f;

  // Logs "ShowRateUs ; True|False" and shows or hides the panel of the live dialog.
  static void ShowRateUs(bool show);
  static void ShowRateUsWindows() { ShowRateUs(true); }
  static void HideRateUsWindows() { ShowRateUs(false); }
  static bool RateUsIsVisible();

  // The rating is above the one a review needs.
  bool IsRate() const;
  // The rate button: the store page once rated, else the review (or, after a mission with a
  // poor rating, the e-mail); then remembers the answer and hides the dialog.
  void OpenRateUsURL();
  // Asks the platform for its in-app review; the store page when it has none or fails.
  void OpenReview();
  // The write button: remembers the answer, hides the dialog and opens a mail to the maker.
  static void SendEmail();
  // `text` escaped for a URL, blanks as "%20" (a mail program would keep a "+").
  static std::string MyEscapeURL(std::string_view text);
  // "mailto:" with the settings' address, subject and body.
  static std::string EmailUrl(const RateUsSettings& settings);

  void Read(engine::FieldReader& r) override;
  void Start() override;
  void OnDestroy() override;

 private:
  void onNewratingEvent(int index);
  void OpenStorePage() const;
  engine::Routine ReviewRoutine();

  engine::Signal<int>::Id _ratingListener = 0;
  engine::Signal<>::Id _rateClick = 0;
};

}  // namespace game
