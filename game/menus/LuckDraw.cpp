/*
 * Runs one draw from button press to highlighted prize. A press uses the day's free draw or a
 * rewarded video, and both lead to StartLuckDraw, which locks the window, picks and pays the
 * prize, then sets the speed-up phase going. Update feeds MotionStep, which moves the highlight
 * through the phases; the winning slot then blinks and has LuckDrawPlane show the prize, which
 * unlocks the window. The motion decides nothing: it runs until it reaches the index chosen at the
 * start.
 */
#include "game/menus/LuckDraw.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/prefs/Preferences.h"
#include "engine/res/FieldReader.h"
#include "game/menus/FreeLuckDraw.h"
#include "game/menus/LuckDrawItem.h"
#include "game/menus/LuckDrawPlane.h"
#include "game/menus/ShopAds.h"
#include "game/ui/AudioManager.h"
#include "game/ui/EventTriggerListener.h"
#include "game/ui/GameUtility.h"

namespace game {
namespace {

LuckDrawPlane* DrawWindow() { return LuckDrawPlane::Instance(); }

// With no window there is nothing to lock, so this gives false.
bool DrawWindowLocked() {
  auto* plane = DrawWindow();
  return plane && !plane->IsCanChangedOrClosedLuckDrawPlane();
}

}  // namespace

void LuckDraw::Read(engine::FieldReader& r) {
  NF_FIELDS(r, _maxContainMaxSpeedTime, _maxRotateSpeed, _minRotateSpeed, _normalRoteSpeed,
            _addRotateSpeed, _reduceRotateSpeed);
  // The enum goes through an int for GetNamed and is written back only on success, so otherwise
  // the wheel keeps its earlier type.
  int type = static_cast<int>(_luckyDrawType);
  if (r.GetNamed("_luckyDrawType", type, {{"Common", 0}, {"Uncommon", 1}}))
    _luckyDrawType = static_cast<LuckyDrawType>(type);
}

void LuckDraw::Awake() {
  auto* root = gameObject();
  _itemParent = engine::Ref<engine::GameObject>(GameUtility::FindDeepChild(root, "ItemParent"));
  _luckDrawStartBtn = engine::Ref<engine::Button>(
      GameUtility::FindDeepChild<engine::Button>(root, "Button_LuckDraw"));
  if (auto* start = _luckDrawStartBtn.get()) {
    _luckDrawBtnContentTxt = engine::Ref<engine::GameObject>(
        GameUtility::FindDeepChild(start->gameObject(), "Text_Content"));
    _luckDrawBtnContentWatchImg = engine::Ref<engine::GameObject>(
        GameUtility::FindDeepChild(start->gameObject(), "Image_Watch"));
  }
  if (auto* parent = _itemParent.get()) {
    for (auto* item : parent->GetComponentsInChildren<LuckDrawItem>(true))
      _luckDrawItemList.emplace_back(item);
    // StartLuckDraw uses a slot's itemIndex as a position in this list, so the indexes must run 0,
    // 1, 2 and on without gaps or repeats; sorting then puts each slot at its own index.
    std::stable_sort(_luckDrawItemList.begin(), _luckDrawItemList.end(),
                     [](const auto& a, const auto& b) { return a->itemIndex < b->itemIndex; });
  }
  if (_luckDrawItemList.empty())
    engine::Log::Warning("lucky draw: wheel '" + name() + "' has no prize slots");
  else
    _lastSelecteditem = _luckDrawItemList.front();
  // The button is a child of the wheel and goes with it, so capturing this is safe.
  EventTriggerListener::OnClickAddListener(
      _luckDrawStartBtn.get(), [this] { OnClickStartLuckDrawBtn(); },
      AudioManager::Instance() != nullptr);
}

// LuckDrawItem::Awake switches its own highlight off, so a highlight set before that would be
// lost.
void LuckDraw::Start() {
  if (auto* first = _lastSelecteditem.get()) first->SetIsSelected(true, false, false);
}

void LuckDraw::OnEnable() { UpdateFreeLuckDrawBtnState(); }

void LuckDraw::UpdateFreeLuckDrawBtnState() {
  const bool free = FreeLuckDraw::IsFreeToday();
  if (auto* label = _luckDrawBtnContentTxt.get()) label->SetActive(free);
  if (auto* watch = _luckDrawBtnContentWatchImg.get()) watch->SetActive(!free);
}

void LuckDraw::SetFreeLuckDrawDay() { FreeLuckDraw::MarkTakenToday(); }

// The window lock also stops a second press while a draw is running.
void LuckDraw::OnClickStartLuckDrawBtn() {
  if (DrawWindowLocked()) return;
  if (FreeLuckDraw::IsFreeToday()) {
    // The free draw is used up only together with its prize.
    engine::PrefsTransaction draw;
    // StartLuckDraw opens its own transaction for the payment inside this one, so the day's mark
    // and the prize are both written before this Commit.
    SetFreeLuckDrawDay();
    StartLuckDraw();
    draw.Commit();
    UpdateFreeLuckDrawBtnState();
  } else if (ShopAds::RewardedVideoLoaded()) {
    // The video ends some time later, when the wheel may be gone, so the callback holds a Ref and
    // checks it instead of capturing this.
    engine::Ref<LuckDraw> self(this);
    ShopAds::ShowRewardVedio([self](bool earned) {
      if (auto* wheel = self.get(); wheel && earned) wheel->StartLuckDraw();
    });
  } else {
    GameUtility::CreateDoMoveTips("No Fill");
  }
}

void LuckDraw::StartLuckDraw() {
  auto* plane = DrawWindow();
  // The lock is tested again here because the video callback comes straight to this method, long
  // after the button's own test.
  if (DrawWindowLocked() || _luckDrawItemList.empty()) return;
  if (plane) plane->SetIsCanChangedOrClosedLuckDrawPlane(false);
  _chooseLuckDrawItemIndex = GetLuckDrawItemIndex();
  // itemIndex is layout data and may lie off the ring: an index of 9 on a ring of 8 slots falls
  // back to 0.
  if (_chooseLuckDrawItemIndex < 0 ||
      _chooseLuckDrawItemIndex >= static_cast<int>(_luckDrawItemList.size())) {
    engine::Log::Error("lucky draw: slot " + std::to_string(_chooseLuckDrawItemIndex) +
                       " is not on the ring; slot 0 is used");
    _chooseLuckDrawItemIndex = 0;
  }
  _currentluckDrawItem = _luckDrawItemList[static_cast<std::size_t>(_chooseLuckDrawItemIndex)];
  if (auto* prize = _currentluckDrawItem.get())
    engine::Log::Info("lucky draw: slot " + std::to_string(_chooseLuckDrawItemIndex) + " drawn, " +
                      std::string(EnumName(prize->giftType)) + " " +
                      (prize->rewardWeapon.empty() || prize->giftType != SignInGiftType::Gun
                           ? std::to_string(prize->rewardNum)
                           : prize->rewardWeapon));
  // RecieveDayReward looks the prize up through CurrentPrize, so _currentluckDrawItem must be set
  // before this call. Paying now, with show false, means the prize does not depend on the
  // animation reaching its end.
  if (plane && _currentluckDrawItem) {
    engine::PrefsTransaction pay;
    plane->RecieveDayReward(_currentluckDrawItem->giftType, _currentluckDrawItem->rewardNum, false);
    pay.Commit();
  }
  _middleRotateSpeed = _normalRoteSpeed;
  SetStarteAddRotateSpeed();
  // The music stays muted until LuckDrawPlane closes the prize panel.
  if (auto* audio = AudioManager::Instance()) audio->JustMuteGamingMusic(true);
}

bool LuckDraw::Eligible(const LuckDrawItem& item) const { return !item.IsOwnedGun(); }

int LuckDraw::GetTotalLuckDrawWeight() const {
  // The sum is kept in 64 bits and capped at the int maximum, so large weights cannot overflow.
  std::int64_t total = 0;
  for (const auto& ref : _luckDrawItemList)
    if (auto* item = ref.get(); item && Eligible(*item)) total += std::max(item->drawWeight, 0);
  return static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max()));
}

// Walks the running sum of weights until it passes r. With weights 5, 0 and 10, r = 4 gives the
// first slot and r = 5 the third; the strict comparison keeps a slot of weight 0 from being
// picked. Eligibility and clamping must match GetTotalLuckDrawWeight, or the chances shift.
int LuckDraw::GetLuckDrawItemIndex() const {
  const int r = engine::Random::Range(0, GetTotalLuckDrawWeight());
  std::int64_t middleWeight = 0;
  const LuckDrawItem* found = nullptr;
  for (const auto& ref : _luckDrawItemList) {
    auto* item = ref.get();
    if (!item || !Eligible(*item)) continue;
    middleWeight += std::max(item->drawWeight, 0);
    if (middleWeight > r) {
      found = item;
      break;
    }
  }
  if (!found || found->itemIndex == -1) {
    engine::Log::Error("choose Index = -1 : middleWeight " + std::to_string(middleWeight));
    return 0;
  }
  return found->itemIndex;
}

void LuckDraw::Update() { MotionStep(engine::Time::deltaTime(), engine::Time::time()); }

// _middleSelectedIndex gathers fractions of a step. Past 1 the highlight moves one slot and the
// rest is dropped, so a long frame still moves it by one slot at most.
void LuckDraw::MotionStep(float dt, double now) {
  if (_isAddRotateSpeed) {
    _middleSelectedIndex += _middleRotateSpeed * dt;
    if (_middleRotateSpeed < _maxRotateSpeed) {
      _middleRotateSpeed += _addRotateSpeed * dt;
      // The deadline is pushed on in each frame below top speed, so the hold is timed from the
      // last such frame. With the default settings the speed goes from 1 to 5 in about 4 seconds
      // and then holds for 3.
      _middleContainMaxSpeedTime = now + _maxContainMaxSpeedTime;
    } else {
      _isMaxRotateSpeed = true;
      if (now > _middleContainMaxSpeedTime) SetStarteReduceRotateSpeed();
    }
    if (_middleSelectedIndex > 1.0f) {
      AddCurrentIndex(false, true);
      _middleSelectedIndex = 0.0f;
    }
  } else if (_isReduceRotateSpeed) {
    _middleSelectedIndex += _middleRotateSpeed * dt;
    if (_middleRotateSpeed > _minRotateSpeed)
      _middleRotateSpeed -= _reduceRotateSpeed * dt;
    else
      _isMinRotateSpeed = true;
    if (_middleSelectedIndex > 1.0f) {
      const int count = static_cast<int>(_luckDrawItemList.size());
      const int next = count > 0 ? (_currentSelectedIndex + 1) % count : 0;
      // The stop is tested against the slot about to be lit, once minimum speed is reached. On a
      // ring of 8 with the highlight on 7, next is 0, so a chosen index of 0 ends the run with
      // this step.
      const bool stop = _isMinRotateSpeed && next == _chooseLuckDrawItemIndex;
      if (stop) SetNoRotate();
      AddCurrentIndex(stop, true);
      _middleSelectedIndex = 0.0f;
    }
  } else if (_isNormalRotateSpeed) {
    _middleSelectedIndex += _normalRoteSpeed * dt;
    if (_middleSelectedIndex > 1.0f) {
      AddCurrentIndex(false, false);
      _middleSelectedIndex = 0.0f;
    }
  }
}

void LuckDraw::AddCurrentIndex(bool result, bool sound) {
  const int count = static_cast<int>(_luckDrawItemList.size());
  if (count == 0) return;
  _currentSelectedIndex = (_currentSelectedIndex + 1) % count;
  UpdateSelectedItemState(result, sound);
}

void LuckDraw::UpdateSelectedItemState(bool result, bool sound) {
  // The old slot is cleared before the new one is lit; on a ring of one slot they are the same,
  // and the reverse order would leave it dark.
  if (auto* last = _lastSelecteditem.get()) last->SetIsSelected(false, false, false);
  if (_currentSelectedIndex < 0 ||
      _currentSelectedIndex >= static_cast<int>(_luckDrawItemList.size()))
    return;
  _lastSelecteditem = _luckDrawItemList[static_cast<std::size_t>(_currentSelectedIndex)];
  if (auto* now = _lastSelecteditem.get()) now->SetIsSelected(true, result, sound);
}

void LuckDraw::SetStarteAddRotateSpeed() {
  SetNoRotate();
  _isAddRotateSpeed = true;
}

void LuckDraw::SetStarteReduceRotateSpeed() {
  SetNoRotate();
  _isReduceRotateSpeed = true;
}

void LuckDraw::SetNormalRotateSpeed() {
  SetNoRotate();
  _isNormalRotateSpeed = true;
}

// Each phase setter calls this first, so at most one phase flag is set. Speed and step fraction
// are kept, which lets the slowdown begin from the speed already reached.
void LuckDraw::SetNoRotate() {
  _isReduceRotateSpeed = _isAddRotateSpeed = _isNormalRotateSpeed = false;
  _isMaxRotateSpeed = _isMinRotateSpeed = false;
}

}  // namespace game
