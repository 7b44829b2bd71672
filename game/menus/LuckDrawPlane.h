#pragma once
// The lucky-draw window, a pop-up of the menu: the common wheel (free once a day, else for a
// rewarded video), its tab, the received panel that shows the prize, and the wheel's sounds. While
// a draw runs the window can neither be closed nor switched.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "game/frame/GameTypes.h"
#include "game/ui/UIBaseWindow.h"
#include "kit/tween/TweenHandle.h"

namespace game {

class AudioPlayer;
class LuckDraw;

class LuckDrawPlane : public UIBaseWindow {
  NF_COMPONENT(LuckDrawPlane)
 public:
  static LuckDrawPlane* Instance();
  static std::vector<std::string> RequiredChildren();

  glm::vec4 _selectedBtnColor{1.0f, 0.8f, 0.3f, 1.0f}, _commonBtnColor{0.3f, 0.3f, 0.32f, 1.0f};
  glm::vec4 _selectedTxtColor{0.1f, 0.08f, 0.05f, 1.0f}, _commonTxtColor{1.0f};
  std::string _luckDrawClip = "Sounds/Wheel_Tick";
  std::string _luckDrawSuccessClip = "Sounds/Wheel_Prize";

  void Read(engine::FieldReader& r) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnWindowEnable() override;

  void OnClickCommonLuckDrawBtn();
  void OnClickCloseBtn();
  void OnClickedCloseRecievedBtn();
  bool IsCanFreeLuckDrawToday() const;
  void UpdateLuckDrawType(LuckyDrawType type);
  // Pays the prize of the current wheel's draw, or (show) shows it in the received panel.
  void RecieveDayReward(SignInGiftType type, int amount, bool show);
  void ShowRecievedPlane(SignInGiftType type, int amount, const std::string& name,
                         const std::string& gunPicture);
  void PlayLuckDrawAudioSources(bool success);
  void OnVolumeChanged();

  bool IsCanChangedOrClosedLuckDrawPlane() const { return _isCanChangeOrClosedLuckDrawPlane; }
  void SetIsCanChangedOrClosedLuckDrawPlane(bool can) { _isCanChangeOrClosedLuckDrawPlane = can; }
  LuckDraw* GetCurrentLuckDraw() const { return _currentLuckDraw.get(); }
  bool IsCanClosedRecievePlane() const { return _isCanClosedRecievePlane; }
  bool RecievePlaneShown() const;
  int OldMoney() const { return _oldMoney; }

 private:
  void FinishPopIn(SignInGiftType type);

  engine::Ref<engine::Button> _closeBtn;
  engine::Ref<AudioPlayer> _luckDrawAudioSources;
  engine::Ref<engine::GameObject> _closTipsTxt;
  engine::Ref<engine::GameObject> _recievePlane;
  engine::Ref<engine::GameObject> _doAnimationTrans;
  engine::Ref<engine::GameObject> _recievedParticle;
  engine::Ref<engine::Text> _recieveNumTxt;
  engine::Ref<engine::Image> _recieveIconImg;
  engine::Ref<engine::Image> _recieveGunImg;
  engine::Ref<engine::Button> _closeRecievedBtn;
  engine::Ref<engine::Button> _commonLuckDrawBtn;
  engine::Ref<engine::GameObject> _commonLuckDrawPlane;
  std::shared_ptr<const engine::AudioClip> _tickClip, _successClip;
  bool _isCanClosedRecievePlane = false;
  int _oldMoney = 0;
  LuckyDrawType _currentShowLuckDrawType = LuckyDrawType::Common;
  bool _isCanChangeOrClosedLuckDrawPlane = true;
  engine::Ref<LuckDraw> _currentLuckDraw;
  kit::TweenHandle _popIn, _glowPulse;
};

}  // namespace game
