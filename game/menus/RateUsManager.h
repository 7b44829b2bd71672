#pragma once
// The rate-us prompt, kept small: a panel shown after every fourth mission or from the menu's
// rate button, with a rate button (store page) and a close button. Either outcome of the rate
// button is remembered, so the prompt is not offered again.
#include <string>

#include "engine/core/Component.h"
#include "engine/res/ComponentRegistry.h"

namespace game {

class RateUsManager : public engine::Component {
  NF_COMPONENT(RateUsManager)
 public:
  static RateUsManager* self;

  bool inGame = false;
  engine::Ref<engine::GameObject> panel;
  float rating = 0.0f;

  // Logs "ShowRateUs ; True|False" and shows or hides the panel of the live prompt.
  static void ShowRateUs(bool show);
  static void ShowRateUsWindows() { ShowRateUs(true); }
  static void HideRateUsWindows() { ShowRateUs(false); }
  static bool RateUsIsVisible();
  // Opens the store page, remembers the rating and hides the prompt.
  void OpenRateUsURL();

  static std::string StorePage();

  void Read(engine::FieldReader& r) override;
  void Start() override;
  void OnDestroy() override;
};

}  // namespace game
