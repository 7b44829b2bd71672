/*
 * Shows one paid reward at a time on a card that pops in, and keeps the window locked until that
 * animation is over. Awake finds the parts and registers the window twice: as the instance of the
 * menu scene and as the RewardWindow that services reach. ShowRecievedPlane then fills the parts
 * and starts the pop-in, OnPopInEnded unlocks closing, and the close button hides the window
 * before it runs the caller's callback. The showing counter and the stored callback belong to the
 * latest showing, so a second call replaces the first.
 */
#include "game/menus/ReceiveRewardPlane.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/menus/DailyRewardTexts.h"
#include "game/ui/AudioManager.h"
#include "game/ui/EventTriggerListener.h"
#include "game/ui/GameUtility.h"
#include "game/ui/UIMainController.h"
#include "kit/tween/Tween.h"
#include "kit/tween/Tweens.h"

namespace game {
namespace {

engine::Ref<ReceiveRewardPlane> g_receivedWindow;

// A missing child gives a warning and an empty reference. The code that uses these parts therefore
// tests get() first, and a layout without one part still shows the others.
template <class T>
engine::Ref<T> ReceivedChild(engine::GameObject* root, const char* name) {
  auto* c = GameUtility::FindDeepChild<T>(root, name);
  if (!c) engine::Log::Warning(std::string("received window: no ") + name + " in the layout");
  return engine::Ref<T>(c);
}

template <class T>
void ShowReceivedPart(const engine::Ref<T>& part, bool shown) {
  if (auto* p = part.get()) p->gameObject()->SetActive(shown);
}

}  // namespace

std::vector<std::string> ReceiveRewardPlane::RequiredChildren() {
  return {"DoAnimation", "Text_RecievedNum",     "Image_CoinImg",
          "Image_Gun",   "Button_CloseReceived", "Text_Title"};
}

ReceiveRewardPlane* ReceiveRewardPlane::Instance() { return g_receivedWindow.get(); }

void ReceiveRewardPlane::Awake() {
  g_receivedWindow = engine::Ref<ReceiveRewardPlane>(this);
  RewardWindow::Set(this);
  auto* root = gameObject();
  _doAnimationTrans =
      engine::Ref<engine::GameObject>(GameUtility::FindDeepChild(root, "DoAnimation"));
  if (!_doAnimationTrans) engine::Log::Warning("received window: no DoAnimation in the layout");
  _recieveNumTxt = ReceivedChild<engine::Text>(root, "Text_RecievedNum");
  _recieveCoinImg = ReceivedChild<engine::Image>(root, "Image_CoinImg");
  _recieveGunImg = ReceivedChild<engine::Image>(root, "Image_Gun");
  _closeRecievedBtn = ReceivedChild<engine::Button>(root, "Button_CloseReceived");
  _titleTxt = ReceivedChild<engine::Text>(root, "Text_Title");
  if (auto* button = _closeRecievedBtn.get())
    _closeTxt =
        engine::Ref<engine::Text>(button->gameObject()->GetComponentInChildren<engine::Text>());
  // The button is a child of the window and goes with it.
  EventTriggerListener::OnClickAddListener(_closeRecievedBtn.get(),
                                           [this] { OnClickedCloseRecievedBtn(); });
}

void ReceiveRewardPlane::OnEnable() { ApplyLanguage(); }

void ReceiveRewardPlane::OnDestroy() {
  // Each registration is cleared only if it still names this window, so destroying an old window
  // leaves a newer one registered.
  if (&RewardWindow::Get() == this) RewardWindow::Set(nullptr);
  if (g_receivedWindow.get() == this) g_receivedWindow.reset();
}

void ReceiveRewardPlane::ApplyLanguage() {
  const GameLanguage language = DailyRewardTexts::Current();
  if (auto* title = _titleTxt.get()) title->text = DailyRewardTexts::ReceivedTitle(language);
  if (auto* ok = _closeTxt.get()) ok->text = DailyRewardTexts::Ok(language);
}

// Closing is locked and the gift type stored before the pop-in starts, because OnPopInEnded reads
// the type and may be called directly from here.
void ReceiveRewardPlane::ShowRecievedPlane(SignInGiftType type, int amount, const std::string& name,
                                           const std::string& gunPicture,
                                           std::function<void()> callback) {
  // A callback left from an earlier showing belongs to that one: it would run again here.
  callBack = std::move(callback);
  _isCanClosedRecievePlane = false;
  _giftType = type;
  // The number is copied into the end callback below. If showing 1 is replaced by showing 2, a
  // late callback of the first compares 1 with 2 and leaves the window locked.
  const int showing = ++_showing;
  ApplyLanguage();

  // Hidden first because the coin case does not touch this picture; the other gift types show it
  // again below.
  ShowReceivedPart(_recieveGunImg, false);
  if (auto* card = _doAnimationTrans.get()) {
    // A pop-in still running from the last showing must not end this one.
    kit::Tweens::KillTarget(card);
    // The card starts at size zero, grows to 1.5 in 0.5 s and settles at 1 in 0.1 s, so closing is
    // unlocked after about 0.6 s.
    card->transform()->localScale = glm::vec3(0.0f);
    kit::Tween::Sequence()
        .Append(kit::Tween::Scale(card, kGrowScale, kGrowSeconds).SetEase(kit::Ease::Linear))
        .Append(kit::Tween::Scale(card, 1.0f, kSettleSeconds).SetEase(kit::Ease::Linear))
        .AppendCallback([self = engine::Ref<ReceiveRewardPlane>(this), showing] {
          if (auto* window = self.get(); window && window->_showing == showing)
            window->OnPopInEnded();
        })
        .SetRealTime(true);
  } else {
    // Without a card there is no animation to wait for. Unlocking at once keeps the window from
    // staying open for good.
    OnPopInEnded();
  }

  auto* text = _recieveNumTxt.get();
  if (text) text->gameObject()->SetActive(true);
  switch (type) {
    case SignInGiftType::Coin:
      ShowReceivedPart(_recieveCoinImg, true);
      if (text) text->text = "X" + std::to_string(amount);
      break;
    case SignInGiftType::Grenade:
    case SignInGiftType::MedicalBag:
    case SignInGiftType::Gun:
      ShowReceivedPart(_recieveCoinImg, false);
      ShowReceivedPart(_recieveGunImg, true);
      // With an empty picture name the image keeps the sprite it already has.
      if (auto* picture = _recieveGunImg.get(); picture && !gunPicture.empty())
        picture->sprite = gunPicture;
      // A gun shows its name and ignores the amount; three grenades show "X3".
      if (text) text->text = type == SignInGiftType::Gun ? name : "X" + std::to_string(amount);
      break;
  }
  engine::Log::Info("received window: " + std::string(EnumName(type)) + " " +
                    (type == SignInGiftType::Gun ? name : std::to_string(amount)));
}

void ReceiveRewardPlane::OnPopInEnded() {
  _isCanClosedRecievePlane = true;
  // The sound marks the end of the pop-in for coins; other gifts end it silently.
  if (_giftType != SignInGiftType::Coin) return;
  if (auto* audio = AudioManager::Instance()) audio->PlayEffect(SoundType::Sound_GetCoin);
}

void ReceiveRewardPlane::OnClickedCloseRecievedBtn() {
  if (!_isCanClosedRecievePlane) return;
  auto* ui = UIMainController::Instance();
  if (ui && ui->GetCurrentHTTPUIType() == UIType::RecieveRewardPlane) {
    ui->HttpPop();
  } else {
    // Shown without the controller (a test, or a scene without one): it closes itself.
    gameObject()->SetActive(false);
  }
  // Taken out first: the next step may show the window again with a callback of its own.
  if (auto done = std::exchange(callBack, nullptr)) done();
}

}  // namespace game
