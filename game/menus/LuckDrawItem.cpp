/*
 * Holds one slot's prize data and drives its highlight and blinking. LuckDraw reads the weight and
 * IsOwnedGun to pick a slot, then calls SetIsSelected as the highlight comes and goes. When that
 * call carries a result, a chain of timers runs SetBlingBling, whose last step asks LuckDrawPlane
 * to show the prize, which was paid earlier.
 */
#include "game/menus/LuckDrawItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/res/FieldReader.h"
#include "game/data/WeaponManager.h"
#include "game/menus/LuckDrawPlane.h"
#include "game/ui/GameUtility.h"

namespace game {

void LuckDrawItem::Read(engine::FieldReader& r) {
  NF_FIELDS(r, itemIndex, drawWeight, _selectedColor, _normalColor, rewardNum, rewardWeapon,
            _blingBlingTimes);
  int type = static_cast<int>(giftType);
  if (r.GetNamed("giftType", type, {{"Coin", 0}, {"Grenade", 1}, {"MedicalBag", 2}, {"Gun", 3}}))
    giftType = static_cast<SignInGiftType>(type);
}

void LuckDrawItem::Awake() {
  _normalBGImg = engine::Ref<engine::Image>(gameObject()->GetComponent<engine::Image>());
  _selectedImg = engine::Ref<engine::GameObject>(
      GameUtility::FindDeepChild(gameObject(), "Image_SelectedFrame"));
  _iconImg = engine::Ref<engine::Image>(
      GameUtility::FindDeepChild<engine::Image>(gameObject(), "Image_Icon"));
  _numTxt =
      engine::Ref<engine::Text>(GameUtility::FindDeepChild<engine::Text>(gameObject(), "Text_Num"));
  // The weight is brought to 0 here, so later readers of the field see no negative value.
  if (drawWeight < 0) {
    engine::Log::Warning("lucky draw: slot " + std::to_string(itemIndex) +
                         " has a negative weight; it is never drawn");
    drawWeight = 0;
  }
  SetIsSelected(false, false, false);
  ShowFace();
}

// Matches by display name and returns a pointer into the store itself, so a change made through
// it, such as setting owned, changes the store.
WeaponItem* LuckDrawItem::RewardWeaponItem() const {
  auto* store = WeaponManager::Instance();
  if (!store || rewardWeapon.empty()) return nullptr;
  for (auto& w : store->weapons)
    if (w.displayName == rewardWeapon) return &w;
  return nullptr;
}

// A gun missing from the catalogue counts as not owned and stays in the draw; it pays coins
// instead.
bool LuckDrawItem::IsOwnedGun() const {
  if (giftType != SignInGiftType::Gun) return false;
  const WeaponItem* gun = RewardWeaponItem();
  return gun && gun->owned;
}

void LuckDrawItem::ShowFace() {
  const WeaponItem* item = RewardWeaponItem();
  if (auto* icon = _iconImg.get(); icon && item && !item->shopGunSprite.empty())
    icon->sprite = item->shopGunSprite;
  if (auto* num = _numTxt.get()) {
    if (giftType == SignInGiftType::Gun)
      num->text = item ? item->displayName : std::string("X30000");
    else
      num->text = "X" + std::to_string(rewardNum);
  }
}

bool LuckDrawItem::FrameShown() const {
  auto* frame = _selectedImg.get();
  return frame && frame->activeSelf();
}

void LuckDrawItem::SetIsSelected(bool selected, bool result, bool sound) {
  _isLuckDrawReslutChoose = result;
  if (auto* frame = _selectedImg.get()) frame->SetActive(selected);
  if (auto* bg = _normalBGImg.get()) bg->color = selected ? _selectedColor : _normalColor;
  if (selected && sound)
    if (auto* plane = LuckDrawPlane::Instance()) plane->PlayLuckDrawAudioSources(false);
  if (result) {
    // Replaces whatever count Read loaded, and a blink timer still pending is cancelled so that
    // two chains cannot count down together.
    _blingBlingTimes = 6;
    CancelInvoke(_blink);
    _blink = Invoke([this] { SetBlingBling(); }, kBlinkSeconds);
  }
}

// The count starts at 6. The first call makes it 5 and plays the success sound; the calls at 5 to
// 1 flip the frame, and the sixth, about 1.2 seconds after the stop, finds 0, leaves the slot lit
// and shows the prize.
void LuckDrawItem::SetBlingBling() {
  --_blingBlingTimes;
  if (_blingBlingTimes == 5)
    if (auto* plane = LuckDrawPlane::Instance()) plane->PlayLuckDrawAudioSources(true);
  if (_blingBlingTimes >= 1) {
    const bool wasShown = FrameShown();
    if (auto* frame = _selectedImg.get()) frame->SetActive(!wasShown);
    if (auto* bg = _normalBGImg.get()) bg->color = wasShown ? _selectedColor : _normalColor;
    _blink = Invoke([this] { SetBlingBling(); }, kBlinkSeconds);
    return;
  }
  _blink = 0;
  if (auto* frame = _selectedImg.get()) frame->SetActive(true);
  if (auto* bg = _normalBGImg.get()) bg->color = _selectedColor;
  if (auto* plane = LuckDrawPlane::Instance()) plane->RecieveDayReward(giftType, rewardNum, true);
}

}  // namespace game
