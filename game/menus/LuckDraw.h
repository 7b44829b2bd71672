#pragma once
// One lucky-draw wheel: a ring of prize slots that a highlight runs around. A draw picks the
// prize at once by weighted chance and pays it; the highlight then speeds up, holds its top
// speed, slows down and stops on the prize, which blinks before the received panel shows it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "game/frame/GameTypes.h"

namespace game {

class LuckDrawItem;

class LuckDraw : public engine::Component {
  NF_COMPONENT(LuckDraw)
 public:
  LuckyDrawType _luckyDrawType = LuckyDrawType::Common;
  // Motion settings, in steps per second (and per second squared).
  float _maxContainMaxSpeedTime = 3.0f;
  float _maxRotateSpeed = 5.0f;
  float _minRotateSpeed = 1.0f;
  float _normalRoteSpeed = 1.0f;
  float _addRotateSpeed = 1.0f;
  float _reduceRotateSpeed = 1.0f;

  void Read(engine::FieldReader& r) override;
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void Update() override;

  void OnClickStartLuckDrawBtn();
  // Locks the window, draws and pays the prize, and starts the wheel.
  void StartLuckDraw();
  // The weights of the slots that can be drawn (a gun the player owns cannot).
  int GetTotalLuckDrawWeight() const;
  // A weighted random slot's itemIndex; 0 with an error line when none is found.
  int GetLuckDrawItemIndex() const;
  void UpdateFreeLuckDrawBtnState();
  // Today is taken: the free draw comes back tomorrow.
  void SetFreeLuckDrawDay();

  void AddCurrentIndex(bool result, bool sound);
  void UpdateSelectedItemState(bool result, bool sound);
  void SetStarteAddRotateSpeed();
  void SetStarteReduceRotateSpeed();
  void SetNormalRotateSpeed();
  void RotateLocal() { SetNormalRotateSpeed(); }
  void SetNoRotate();

  // Slots in ring order.
  const std::vector<engine::Ref<LuckDrawItem>>& Items() const { return _luckDrawItemList; }
  // The prize slot of the running (or last) draw; null before the first.
  LuckDrawItem* CurrentPrize() const { return _currentluckDrawItem.get(); }
  int CurrentSelectedIndex() const { return _currentSelectedIndex; }
  int ChosenIndex() const { return _chooseLuckDrawItemIndex; }
  float CurrentSpeed() const { return _middleRotateSpeed; }
  bool IsAddRotateSpeed() const { return _isAddRotateSpeed; }
  bool IsReduceRotateSpeed() const { return _isReduceRotateSpeed; }
  bool IsNormalRotateSpeed() const { return _isNormalRotateSpeed; }
  bool IsMaxRotateSpeed() const { return _isMaxRotateSpeed; }
  bool IsMinRotateSpeed() const { return _isMinRotateSpeed; }
  // Speeding up, holding, slowing down or stepping towards the prize.
  bool IsDrawing() const { return _isAddRotateSpeed || _isReduceRotateSpeed; }

 private:
  bool Eligible(const LuckDrawItem& item) const;
  void MotionStep(float dt, double now);

  engine::Ref<engine::GameObject> _itemParent;
  engine::Ref<engine::Button> _luckDrawStartBtn;
  engine::Ref<engine::GameObject> _luckDrawBtnContentTxt;
  engine::Ref<engine::GameObject> _luckDrawBtnContentWatchImg;
  std::vector<engine::Ref<LuckDrawItem>> _luckDrawItemList;
  int _chooseLuckDrawItemIndex = -1;
  float _middleRotateSpeed = 0.0f;
  float _middleSelectedIndex = 0.0f;
  bool _isReduceRotateSpeed = false, _isAddRotateSpeed = false, _isNormalRotateSpeed = false,
       _isMaxRotateSpeed = false, _isMinRotateSpeed = false;
  int _currentSelectedIndex = 0;
  double _middleContainMaxSpeedTime = 0.0;
  engine::Ref<LuckDrawItem> _currentluckDrawItem;
  engine::Ref<LuckDrawItem> _lastSelecteditem;
};

}  // namespace game
