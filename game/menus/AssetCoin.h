#pragma once
// The menus' coin display: the balance, counted up (or down) over a few frames whenever it
// changes, and an add button that opens the shop.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/Graphic.h"

namespace game {

class AssetCoin : public engine::Component {
  NF_COMPONENT(AssetCoin)
 public:
  int addTo = 0;           // balance being counted to
  int currentDisplay = 0;  // balance last settled on
  int addPerTime = 50;     // frames a count-up takes

  void Read(engine::FieldReader& r) override;
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnMoneyNumChanged(int oldBalance);
  void OnClickAddCoinBtn();

  // Coins moved per frame: the distance over `frames`, rounded towards plus infinity; never 0
  // while there is a distance to cover (a small fall would otherwise never arrive).
  static int StepFor(int from, int to, int frames);
  // Forgets the balance the last counter showed: the next counter starts on the balance.
  static void ForgetShownBalance() { s_lastShown.reset(); }

 private:
  engine::Routine CountUp(int from, int to);
  void Show(int value);

  engine::Ref<engine::Text> _coinNumTxt;
  engine::Ref<engine::Button> _addCoinBtn;
  // What the last counter showed, kept across scenes: coins paid while none was on screen
  // (a level's reward, paid as the level is left) count up when the menu comes back.
  static inline std::optional<int> s_lastShown;
};

}  // namespace game
