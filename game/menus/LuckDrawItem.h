#pragma once
// One prize slot of the lucky-draw wheel: its prize (coins, grenades, medical kits or a gun of
// the catalogue), its weight in the draw, and its look while the highlight passes over it and
// while it blinks as the prize.
#include <glm/glm.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "game/frame/GameTypes.h"

namespace game {

struct WeaponItem;

class LuckDrawItem : public engine::Component {
  NF_COMPONENT(LuckDrawItem)
 public:
  static constexpr float kBlinkSeconds = 0.2f;

  int itemIndex = 0;  // position on the ring, 0 upwards
  int drawWeight = 5;
  glm::vec4 _selectedColor{1.0f};
  glm::vec4 _normalColor{1.0f};
  SignInGiftType giftType = SignInGiftType::Coin;
  int rewardNum = 0;         // coins, grenades or medical kits
  std::string rewardWeapon;  // catalogue name: the gun won, or the pack whose picture shows
  int _blingBlingTimes = 6;

  void Read(engine::FieldReader& r) override;
  void Awake() override;

  // The catalogue item of `rewardWeapon` in the weapon store; null when there is none.
  WeaponItem* RewardWeaponItem() const;
  // A gun prize the player already owns: it takes no part in the draw.
  bool IsOwnedGun() const;
  // Highlights the slot or not; a result starts blinking; the sound is the wheel's step tick.
  void SetIsSelected(bool selected, bool result, bool sound);
  // One blink step, 0.2 s after the last; the last shows the prize.
  void SetBlingBling();
  bool IsLuckDrawReslutChoose() const { return _isLuckDrawReslutChoose; }
  bool FrameShown() const;

 private:
  void ShowFace();

  engine::Ref<engine::Image> _normalBGImg;
  engine::Ref<engine::GameObject> _selectedImg;
  engine::Ref<engine::Image> _iconImg;
  engine::Ref<engine::Text> _numTxt;
  bool _isLuckDrawReslutChoose = false;
  engine::TimerId _blink = 0;
};

}  // namespace game
