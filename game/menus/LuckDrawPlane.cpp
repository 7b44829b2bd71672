/*
 * The window around the wheel: it pays prizes, shows them and guards when it may be closed.
 * LuckDraw locks it through _isCanChangeOrClosedLuckDrawPlane and calls RecieveDayReward to pay;
 * after the blinking, the slot calls the same method again to show. Showing releases that lock but
 * holds the prize panel open until its pop-in ends. Closing the panel sets the wheel back to its
 * idle turn and restores the music.
 */
#include "game/menus/LuckDrawPlane.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/res/FieldReader.h"
#include "game/data/ArchiveData.h"
#include "game/data/SaturatingAdd.h"
#include "game/data/WeaponManager.h"
#include "game/frame/EventDispatcher.h"
#include "game/frame/EventStringEnum.h"
#include "game/menus/FreeLuckDraw.h"
#include "game/menus/LuckDraw.h"
#include "game/menus/LuckDrawItem.h"
#include "game/mission/MissionAudio.h"
#include "game/ui/AudioManager.h"
#include "game/ui/AudioPlayer.h"
#include "game/ui/EventTriggerListener.h"
#include "game/ui/GameUtility.h"
#include "game/ui/UIMainController.h"
#include "kit/tween/Tween.h"

namespace game {
namespace {

engine::Ref<LuckDrawPlane> g_luckDrawPlane;

// A gun prize without its gun pays this many coins instead.
constexpr int kCoinsForMissingGun = 30000;

// A part missing from the layout gives a warning and an empty Ref rather than a failure, so each
// later use has to test get() first. A null root gives the same result, so without the prize panel
// its children are reported too.
template <class T>
engine::Ref<T> DrawChild(engine::GameObject* root, const char* name) {
  auto* c = root ? GameUtility::FindDeepChild<T>(root, name) : nullptr;
  if (!c) engine::Log::Warning(std::string("lucky draw: no ") + name + " in the layout");
  return engine::Ref<T>(c);
}

engine::Ref<engine::GameObject> DrawChildObject(engine::GameObject* root, const char* name) {
  auto* c = root ? GameUtility::FindDeepChild(root, name) : nullptr;
  if (!c) engine::Log::Warning(std::string("lucky draw: no ") + name + " in the layout");
  return engine::Ref<engine::GameObject>(c);
}

void ShowDrawPart(const engine::Ref<engine::GameObject>& obj, bool shown) {
  if (auto* o = obj.get()) o->SetActive(shown);
}

template <class T>
void ShowDrawPart(const engine::Ref<T>& c, bool shown) {
  if (auto* p = c.get()) p->gameObject()->SetActive(shown);
}

EventManager& DrawBus() { return EventDispatcher::GetInstance().GetEventManagerInstance(); }

bool WithClickSound() { return AudioManager::Instance() != nullptr; }

}  // namespace

// Null until a window has run Awake and again after that window is destroyed, so callers must test
// it.
LuckDrawPlane* LuckDrawPlane::Instance() { return g_luckDrawPlane.get(); }

std::vector<std::string> LuckDrawPlane::RequiredChildren() {
  return {"Button_Close", "Image_BG",         "Text_Close",       "RecieveReward",
          "DoAnimation",  "Effect",           "Text_RecievedNum", "Image_CoinImg",
          "Image_Gun",    "Button_CloseGift", "Button_Common",    "CommonLuckDraw"};
}

void LuckDrawPlane::Read(engine::FieldReader& r) {
  UIBaseWindow::Read(r);
  NF_FIELDS(r, _selectedBtnColor, _commonBtnColor, _selectedTxtColor, _commonTxtColor,
            _luckDrawClip, _luckDrawSuccessClip);
}

// The global is set first, and the prize panel's parts are looked up under the panel, not under
// the whole window.
void LuckDrawPlane::Awake() {
  g_luckDrawPlane = engine::Ref<LuckDrawPlane>(this);
  auto* root = gameObject();
  _closeBtn = DrawChild<engine::Button>(root, "Button_Close");
  _luckDrawAudioSources = DrawChild<AudioPlayer>(root, "Image_BG");
  _closTipsTxt = DrawChildObject(root, "Text_Close");
  _recievePlane = DrawChildObject(root, "RecieveReward");
  auto* panel = _recievePlane.get();
  _doAnimationTrans = DrawChildObject(panel, "DoAnimation");
  _recievedParticle = DrawChildObject(panel, "Effect");
  _recieveNumTxt = DrawChild<engine::Text>(panel, "Text_RecievedNum");
  _recieveIconImg = DrawChild<engine::Image>(panel, "Image_CoinImg");
  _recieveGunImg = DrawChild<engine::Image>(panel, "Image_Gun");
  _closeRecievedBtn = DrawChild<engine::Button>(panel, "Button_CloseGift");
  _commonLuckDrawBtn = DrawChild<engine::Button>(root, "Button_Common");
  _commonLuckDrawPlane = DrawChildObject(root, "CommonLuckDraw");
  _tickClip = mission::LoadClip(_luckDrawClip);
  _successClip = mission::LoadClip(_luckDrawSuccessClip);

  // The buttons are children of the window and go with it, so capturing this is safe.
  using L = EventTriggerListener;
  L::OnClickAddListener(
      _closeBtn.get(), [this] { OnClickCloseBtn(); }, WithClickSound());
  L::OnClickAddListener(
      _closeRecievedBtn.get(), [this] { OnClickedCloseRecievedBtn(); }, WithClickSound());
  L::OnClickAddListener(
      _commonLuckDrawBtn.get(), [this] { OnClickCommonLuckDrawBtn(); }, WithClickSound());
  ShowDrawPart(_recievePlane, false);
}

void LuckDrawPlane::OnEnable() {
  DrawBus().AddEventListener(EventStringEnum::OnVolumeChanged,
                             Listener<>::Bind(this, &LuckDrawPlane::OnVolumeChanged));
}

// The listener is removed by binding the same object and method again, so this pair must stay the
// same as in OnEnable.
void LuckDrawPlane::OnDisable() {
  DrawBus().RemoveEventListener(EventStringEnum::OnVolumeChanged,
                                Listener<>::Bind(this, &LuckDrawPlane::OnVolumeChanged));
}

// Both tweens act on objects of this window and are stopped with it. The global is cleared only if
// it still points here, so a newer window that has taken it over stays registered.
void LuckDrawPlane::OnDestroy() {
  _popIn.Kill();
  _glowPulse.Kill();
  if (g_luckDrawPlane.get() == this) g_luckDrawPlane.reset();
}

// Opening starts from a clean view: a prize panel left on show is hidden, its endless glow tween
// is stopped, and the wheel is put back to idle by UpdateLuckDrawType.
void LuckDrawPlane::OnWindowEnable() {
  ShowDrawPart(_recievePlane, false);
  ShowDrawPart(_recievedParticle, false);
  _glowPulse.Kill();
  UpdateLuckDrawType(LuckyDrawType::Common);
}

void LuckDrawPlane::UpdateLuckDrawType(LuckyDrawType type) {
  if (type != LuckyDrawType::Common) {
    engine::Log::Warning("lucky draw: only the common wheel is set up; it stays on show");
    type = LuckyDrawType::Common;
  }
  _currentShowLuckDrawType = type;
  ShowDrawPart(_commonLuckDrawPlane, true);
  auto* plane = _commonLuckDrawPlane.get();
  // Payment, display and the return to idle all go through _currentLuckDraw; if it is empty,
  // RecieveDayReward finds no prize slot and treats a gun as missing.
  _currentLuckDraw = engine::Ref<LuckDraw>(plane ? plane->GetComponent<LuckDraw>() : nullptr);
  if (auto* wheel = _currentLuckDraw.get()) {
    wheel->SetNormalRotateSpeed();
    wheel->UpdateFreeLuckDrawBtnState();
  }
  if (auto* tab = _commonLuckDrawBtn.get()) {
    if (auto* image = tab->gameObject()->GetComponent<engine::Image>())
      image->color = _selectedBtnColor;
    if (auto* text = tab->gameObject()->GetComponentInChildren<engine::Text>(true)) {
      text->color = _selectedTxtColor;
      text->effectColor = _selectedTxtColor;
    }
  }
}

void LuckDrawPlane::OnClickCommonLuckDrawBtn() {
  // During a draw this would call SetNormalRotateSpeed, which clears the running phase, and the
  // highlight would never reach the prize.
  if (!_isCanChangeOrClosedLuckDrawPlane) return;
  UpdateLuckDrawType(LuckyDrawType::Common);
}

void LuckDrawPlane::OnClickCloseBtn() {
  if (!_isCanChangeOrClosedLuckDrawPlane) return;
  // Closed with the prize still on show: the music the draw muted comes back.
  if (RecievePlaneShown()) {
    ShowDrawPart(_recievePlane, false);
    _glowPulse.Kill();
    if (auto* audio = AudioManager::Instance()) audio->JustMuteGamingMusic(false);
  }
  auto* ui = UIMainController::Instance();
  // The pop happens only while this window is the current one, so a press cannot take another
  // window off the stack.
  if (ui && ui->GetCurrentHTTPUIType() == UIType::LuckDrawPlane) ui->HttpPop();
}

bool LuckDrawPlane::RecievePlaneShown() const {
  auto* panel = _recievePlane.get();
  return panel && panel->activeSelf();
}

void LuckDrawPlane::OnClickedCloseRecievedBtn() {
  // Closed to presses until FinishPopIn, so an early tap cannot dismiss the prize while it is
  // still growing.
  if (!_isCanClosedRecievePlane) return;
  ShowDrawPart(_recievePlane, false);
  _glowPulse.Kill();
  if (auto* wheel = _currentLuckDraw.get()) wheel->SetNormalRotateSpeed();
  if (auto* audio = AudioManager::Instance()) audio->JustMuteGamingMusic(false);
}

bool LuckDrawPlane::IsCanFreeLuckDrawToday() const { return FreeLuckDraw::IsFreeToday(); }

// Runs twice for each draw: with show false it changes the saved data, with show true it only
// displays. Both passes must choose the same branch, or the panel would show something other than
// what was paid.
void LuckDrawPlane::RecieveDayReward(SignInGiftType type, int amount, bool show) {
  auto* wheel = _currentLuckDraw.get();
  LuckDrawItem* prize = wheel ? wheel->CurrentPrize() : nullptr;
  WeaponItem* item = prize ? prize->RewardWeaponItem() : nullptr;
  const std::string picture = item ? item->shopGunSprite : std::string();
  auto& archive = ArchiveData::GetInstance();
  // After this swap the Gun case can use item without a null test.
  if (type == SignInGiftType::Gun && !item) {
    type = SignInGiftType::Coin;
    amount = kCoinsForMissingGun;
  }
  switch (type) {
    case SignInGiftType::Gun:
      if (show) {
        ShowRecievedPlane(type, amount, item->displayName, picture);
      } else {
        // item points into the weapon store, so the flag has to be set before Save2File writes the
        // store out.
        item->owned = true;
        if (auto* store = WeaponManager::Instance()) store->Save2File(true);
      }
      break;
    case SignInGiftType::Grenade:
      if (show)
        ShowRecievedPlane(type, amount, "", picture);
      else
        archive.SetGrenadeNum(SaturatingAdd(archive.GetGrenadeNum(), amount));
      break;
    case SignInGiftType::MedicalBag:
      // Paid and shown like grenades: an unshown prize would leave the window locked.
      if (show)
        ShowRecievedPlane(type, amount, "", picture);
      else
        archive.SetHealthNum(SaturatingAdd(archive.GetHealthNum(), amount));
      break;
    case SignInGiftType::Coin:
      if (show) {
        ShowRecievedPlane(type, amount, "", "");
        // The balance changed back at payment, but listeners hear of it only now, with the balance
        // from before the prize. An exception from one of them is logged here, as it would
        // otherwise escape into the blink timer that made this call.
        try {
          DrawBus().TriggerEvent<int>(EventStringEnum::OnMoneyNumChanged, _oldMoney);
        } catch (const std::exception& e) {
          engine::Log::Error(std::string("lucky draw: money listener failed: ") + e.what());
        }
      } else {
        // The old balance must be read before UseMoney, which gets a negative amount to add coins:
        // with 500 coins and a prize of 200, _oldMoney is 500 and the call is UseMoney(-200).
        _oldMoney = archive.GetPlayerMoney();
        archive.UseMoney(-amount);
      }
      break;
  }
}

void LuckDrawPlane::ShowRecievedPlane(SignInGiftType type, int amount, const std::string& name,
                                      const std::string& gunPicture) {
  // The draw ends here for the lock: the window may be closed again, while the panel's own button
  // waits for the pop-in.
  _isCanChangeOrClosedLuckDrawPlane = true;
  _isCanClosedRecievePlane = false;
  ShowDrawPart(_closTipsTxt, false);
  ShowDrawPart(_recievePlane, true);
  // Hidden first and shown again below only when there is a picture, so the last prize's gun
  // cannot linger behind a new one.
  ShowDrawPart(_recieveGunImg, false);

  const bool coin = type == SignInGiftType::Coin;
  ShowDrawPart(_recieveIconImg, coin);
  if (auto* text = _recieveNumTxt.get()) {
    text->gameObject()->SetActive(true);
    text->text = type == SignInGiftType::Gun ? name : "X" + std::to_string(amount);
  }
  if (!coin) {
    if (auto* gun = _recieveGunImg.get(); gun && !gunPicture.empty()) {
      gun->sprite = gunPicture;
      gun->gameObject()->SetActive(true);
    }
  }

  _popIn.Kill();
  auto* pop = _doAnimationTrans.get();
  // With nothing to animate, the finish runs at once; otherwise _isCanClosedRecievePlane would
  // stay false and the panel could not be closed by its button.
  if (!pop) {
    FinishPopIn(type);
    return;
  }
  // Grows from nothing to 1.3 in 0.3 seconds, then settles to 1.0 in 0.06, so FinishPopIn comes
  // after about 0.36 seconds. The callback checks its Ref because the window may be gone by then.
  pop->transform()->localScale = glm::vec3(0.0f);
  engine::Ref<LuckDrawPlane> self(this);
  auto seq = kit::Tween::Sequence();
  seq.Append(kit::Tween::Scale(pop, 1.3f, 0.3f).SetEase(kit::Ease::Linear))
      .Append(kit::Tween::Scale(pop, 1.0f, 0.06f).SetEase(kit::Ease::Linear))
      .AppendCallback([self, type] {
        if (auto* window = self.get()) window->FinishPopIn(type);
      });
  _popIn = seq;
}

void LuckDrawPlane::FinishPopIn(SignInGiftType type) {
  _isCanClosedRecievePlane = true;
  ShowDrawPart(_closTipsTxt, true);
  ShowDrawPart(_recievedParticle, true);
  // The glow behind the prize breathes while it is on show.
  if (auto* glow = _recievedParticle.get()) {
    // A pulse stopped midway can leave the scale anywhere between 1 and 1.08, so it is reset
    // before the new one starts. The loop has no end of its own, which is why each way of hiding
    // the panel kills it.
    _glowPulse.Kill();
    glow->transform()->localScale = glm::vec3(1.0f);
    _glowPulse = kit::Tween::Scale(glow, 1.08f, 0.8f)
                     .SetEase(kit::Ease::InOutSine)
                     .SetLoops(-1, kit::LoopType::Yoyo);
  }
  if (type == SignInGiftType::Coin)
    if (auto* audio = AudioManager::Instance()) audio->PlayEffect(SoundType::Sound_GetCoin);
}

// One player serves both sounds, so the success clip takes the place of the step tick. With sound
// off the clip still plays at volume 0, and OnVolumeChanged can make it heard midway.
void LuckDrawPlane::PlayLuckDrawAudioSources(bool success) {
  auto* player = _luckDrawAudioSources.get();
  if (!player) return;
  player->SetVolume(ArchiveData::GetInstance().GetSoundIsOn() ? 1.0f : 0.0f);
  player->SetClip(success ? _successClip : _tickClip);
  player->Play();
}

void LuckDrawPlane::OnVolumeChanged() {
  if (auto* player = _luckDrawAudioSources.get())
    player->SetVolume(ArchiveData::GetInstance().GetSoundIsOn() ? 1.0f : 0.0f);
}

}  // namespace game
