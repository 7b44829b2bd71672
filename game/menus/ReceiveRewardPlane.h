#pragma once
// The small window that shows what was just paid (the daily reward's prize, the offerwall's
// coins): a coin or a picture of the prize, and the amount or the gun's name. Its card pops in
// and only then can the window be closed. A pop-up of the window controller (RecieveRewardPlane):
// the caller pushes it on the pop-up stack, then fills it.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "game/frame/GameTypes.h"
#include "game/services/RewardWindow.h"
#include "game/ui/UIBaseWindow.h"

namespace game {

class ReceiveRewardPlane : public UIBaseWindow, public RewardWindow {
  NF_COMPONENT(ReceiveRewardPlane)
 public:
  // The pop-in: up to 1.5 times the size in 0.5 s, back to full size in 0.1 s.
  static constexpr float kGrowSeconds = 0.5f;
  static constexpr float kSettleSeconds = 0.1f;
  static constexpr float kGrowScale = 1.5f;

  static std::vector<std::string> RequiredChildren();
  // The window of the menu scene once it was made; null before and after.
  static ReceiveRewardPlane* Instance();

  // Run once after the window closes (the caller's next step), then forgotten.
  std::function<void()> callBack;

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  // Fills the window and pops its card in; `gunPicture` is the prize's picture for a gun, a
  // grenade or a medical-kit gift. A new showing replaces the callback of the last one.
  void ShowRecievedPlane(SignInGiftType type, int amount, const std::string& name,
                         const std::string& gunPicture, std::function<void()> callback);
  // The services' view of it: no picture, no callback.
  void ShowRecievedPlane(SignInGiftType type, int amount, const std::string& name) override {
    ShowRecievedPlane(type, amount, name, "", nullptr);
  }
  // Ignored until the pop-in has ended.
  void OnClickedCloseRecievedBtn();

  bool IsCanClosedRecievePlane() const { return _isCanClosedRecievePlane; }
  SignInGiftType ShownGiftType() const { return _giftType; }

 private:
  void OnPopInEnded();
  void ApplyLanguage();

  engine::Ref<engine::GameObject> _doAnimationTrans;
  engine::Ref<engine::Text> _recieveNumTxt;
  engine::Ref<engine::Image> _recieveCoinImg;
  engine::Ref<engine::Image> _recieveGunImg;
  engine::Ref<engine::Button> _closeRecievedBtn;
  engine::Ref<engine::Text> _titleTxt, _closeTxt;
  bool _isCanClosedRecievePlane = false;
  SignInGiftType _giftType = SignInGiftType::Coin;
  // Counts the showings, so that the end of an earlier pop-in cannot open a later one early.
  int _showing = 0;
};

}  // namespace game
