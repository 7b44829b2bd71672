/*
 * Keeps the level's overlay current and runs its windows: the pause menu, the revival offer, the
 * shop and the weapon panel. Awake finds the child objects, connects the buttons and subscribes to
 * the pause events; OnDestroy removes the subscriptions and lifts a pause still in force. Update
 * ends a pause whose panel was closed, rewrites the texts and then sets the mouse mode. A pause
 * spans _paused, GameValue::staus and the time scale, which OnGamePause and OnGameContinue change
 * together. Open windows are not counted anywhere: AnyWindowUp asks the objects whether they are
 * active.
 */
#include "game/hud/SimpleHUD.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/res/FieldReader.h"
#include "game/data/WeaponManager.h"
#include "game/frame/GameConst.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameValue.h"
#include "game/hud/HeadShootAnim.h"
#include "game/hud/UIFinish.h"
#include "game/menus/IWeaponHolder.h"
#include "game/menus/PurchasePanel.h"
#include "game/menus/ShopAds.h"
#include "game/menus/TryWeaponPlane.h"
#include "game/mission/GameController.h"
#include "game/mission/GameControllerBigMap.h"
#include "game/ui/EventTriggerListener.h"
#include "game/ui/GameUtility.h"
#include "kit/shooter/CameraControl.h"
#include "kit/shooter/PlayerController.h"
#include "kit/shooter/WeaponBehavior.h"
#include "kit/shooter/WeaponHolder.h"
#include "kit/touch/TouchControls.h"
#include "kit/tween/Tween.h"
#include "kit/tween/TweenEventDispatcher.h"
#include "kit/tween/Tweens.h"

namespace game {
namespace {

engine::Ref<SimpleHUD> g_instance;

bool Shown(const engine::Ref<engine::GameObject>& obj) {
  auto* o = obj.get();
  return o && o->activeInHierarchy();
}

// An empty reference is skipped, so a layout may leave out an optional panel.
void SetShown(const engine::Ref<engine::GameObject>& obj, bool shown) {
  if (auto* o = obj.get()) o->SetActive(shown);
}

template <class T>
engine::Ref<T> Child(engine::GameObject* root, const char* name) {
  return engine::Ref<T>(GameUtility::FindDeepChild<T>(root, name));
}

}  // namespace

SimpleHUD* SimpleHUD::Instance() { return g_instance.get(); }

void SimpleHUD::Read(engine::FieldReader& r) {
  NF_FIELDS(r, gameController, gameBigController, player, enemyText, playerText, hpText, clipText,
            clockText, lvText, timeWarnColor, timeWarnDuration, timeWarnThreshold, revivalPlane,
            fillAmountImage, _showRevivalVideoBtn, _purchasePanel, waitForRevivalTime, shopObj,
            weaponPanelObj, weaponBtn);
}

void SimpleHUD::Awake() {
  g_instance = engine::Ref<SimpleHUD>(this);
  auto* root = gameObject();
  settingObj = engine::Ref<engine::GameObject>(GameUtility::FindDeepChild(root, "Setting"));
  settingBtn = Child<engine::Button>(root, "Button_Set");
  _butBtn = Child<engine::Button>(root, "Button_GameShop");
  _headShoot = engine::Ref<engine::GameObject>(GameUtility::FindDeepChild(root, "HeadShoot"));
  _moreGameIcon = Child<engine::Image>(root, "AdsPromotionIcon_parent");
  SetShown(settingObj, false);
  SetShown(_headShoot, false);

  EventTriggerListener::OnClickAddListener(
      _butBtn.get(), [this] { OpenShop(); }, true);
  EventTriggerListener::OnClickAddListener(
      settingBtn.get(), [this] { OnGamePause(); }, true);
  EventTriggerListener::OnClickAddListener(
      _showRevivalVideoBtn.get(), [this] { OnClickShowRevivalVideo(); }, true);
  EventTriggerListener::OnClickAddListener(
      weaponBtn.get(), [this] { OpenWeaponPanel(); }, true);

  auto& d = kit::TweenEventDispatcher::Instance();
  // Subscribes one method and stores the event id with its token. The listener captures this, so
  // OnDestroy needs both values to remove it before the HUD is gone.
  const auto on = [&](Events id, void (SimpleHUD::*fn)()) {
    const int n = static_cast<int>(id);
    _tokens.emplace_back(n,
                         d.AddListener(n, [this, fn](const kit::TweenEvent&) { (this->*fn)(); }));
  };
  on(Events::GAMEPAUSE, &SimpleHUD::OnGamePause);
  on(Events::GAMECONTINUE, &SimpleHUD::OnGameContinue);
}

void SimpleHUD::Start() {
  if (auto* t = lvText.get()) t->text = std::to_string(GameConst::GetInstance().currentMapLevel);
  SetShown(revivalPlane, false);
  // The level starts: a trial won on the last results window is its gun, and is used up.
  if (auto* store = WeaponManager::Instance())
    TryWeaponPlane::UseArchivedTrial(IWeaponHolder::FindPlayerHolder(), store->weapons);
}

void SimpleHUD::OnDestroy() {
  auto& d = kit::TweenEventDispatcher::Instance();
  for (auto& [id, token] : _tokens) d.RemoveListener(id, token);
  _tokens.clear();
  // Leaving the level from the pause menu (reload, main menu) must not leave the game frozen.
  if (_paused) {
    _paused = false;
    // The status and the time scale are global and outlive this HUD, so they are put back here.
    GameValue::staus = _statusBeforePause;
    engine::Time::SetTimeScale(1.0f);
  }
  if (timeWarningEvent.IsValid()) kit::Tweens::Kill(timeWarningEvent.Id());
  // A newer HUD may already have taken the slot in its Awake; it must not be cleared by the older
  // one going away.
  if (g_instance.get() == this) g_instance.reset();
}

// The pause check comes first so that the mouse mode set at the end already sees the restored
// status.
void SimpleHUD::Update() {
  // The settings' own close button hides the panel: that ends the pause too.
  if (_paused && !Shown(settingObj)) OnGameContinue();
  Refresh();
  ApplyMouseMode();
}

// Gives the rounds in the gun and then the reserve, such as 12/90. A missing player, holder or
// gun, or a gun that hides its ammunition, gives 0/0.
std::string SimpleHUD::AmmoText(const kit::PlayerController* p) {
  const kit::WeaponHolder* holder = p ? p->weaponHolder() : nullptr;
  const kit::WeaponBehavior* gun = holder ? holder->CurrentWeaponBehavior() : nullptr;
  if (!gun || !gun->showAmmo) return "0/0";
  return std::to_string(gun->bulletsLeft) + "/" + std::to_string(gun->ammo);
}

std::string SimpleHUD::HealthText(float hitPoints) {
  if (!std::isfinite(hitPoints) || hitPoints <= 0.0f) return "0";
  // As a float the largest int rounds up to 2147483648, so this test catches each value the cast
  // below could not hold. Smaller values lose their fraction: 99.9 becomes 99.
  if (hitPoints >= static_cast<float>(std::numeric_limits<int>::max()))
    return std::to_string(std::numeric_limits<int>::max());
  return std::to_string(static_cast<int>(hitPoints));
}

// References set in the layout win over the global controllers, and an ordinary controller wins
// over the big-map one. The fallbacks are looked up again on each call and not stored, so a
// controller that appears later is picked up.
void SimpleHUD::Refresh() {
  kit::PlayerController* p = player.get();
  auto* gc = gameController.get();
  if (!gc) gc = GameController::instance;
  auto* big = gameBigController.get();
  if (!big) big = GameControllerBigMap::Instance;
  if (!p && gc) p = gc->m_Player.get();
  if (!p && big) p = big->m_Player.get();
  if (!p)
    if (auto* cam = kit::CameraControl::Main()) p = cam->player();

  if (auto* t = clipText.get()) t->text = AmmoText(p);
  // Without a player the health text keeps its last value, while the ammunition above falls back
  // to 0/0.
  if (auto* t = hpText.get(); t && p) t->text = HealthText(p->hitPoints);

  int timeLeft = 0;
  if (gc) {
    if (auto* t = enemyText.get()) t->text = gc->GetEnemyInfo();
    if (auto* t = playerText.get()) t->text = gc->GetPlayerInfo();
    timeLeft = gc->GetTimeLeft();
  } else if (big) {
    if (auto* t = enemyText.get()) t->text = big->GetEnemyInfo();
    timeLeft = big->GetTimeLeft();
  } else {
    return;
  }
  if (clockText) RefreshClock(timeLeft);
}

// The caller must have checked clockText, as Refresh does. The validity of timeWarningEvent tells
// whether the pulse is running, so it is started once and not on each frame. With the default
// threshold of 15 the pulse starts at 14 seconds.
void SimpleHUD::RefreshClock(int timeLeft) {
  auto* clock = clockText.get();
  clock->text = GameUtility::SecondToMinute(timeLeft);
  const bool low = timeLeft < timeWarnThreshold;
  if (low && !timeWarningEvent.IsValid()) {
    timeWarningEvent =
        kit::Tween::Color(clock, timeWarnColor, timeWarnDuration).SetLoops(-1, kit::LoopType::Yoyo);
  } else if (!low && timeWarningEvent.IsValid()) {
    // The clock keeps the colour the pulse had reached.
    kit::Tweens::Kill(timeWarningEvent.Id());
    // An empty handle lets the pulse start again if the time drops below the threshold once more.
    timeWarningEvent = kit::TweenHandle();
  }
}

// Opens the offer and starts its countdown. The callback gets false when the time runs out, or the
// result of the video if the button is pressed. A second call replaces the callback and restarts
// the countdown from full.
void SimpleHUD::ShowRevivalPlane(std::function<void(bool)> callback) {
  revivalCallBack = std::move(callback);
  SetShown(revivalPlane, true);
  if (auto* fill = fillAmountImage.get()) fill->fillAmount = 1.0f;
  _revivalFill = 1.0f;
  if (_revivalTimer) CancelInvoke(_revivalTimer);
  _revivalTimer = InvokeRepeating([this] { RevivalTick(); }, kRevivalTick, kRevivalTick);
}

void SimpleHUD::RevivalTick() {
  // A wait of zero or less becomes a single tick, which avoids dividing by zero and closes the
  // offer on the first call.
  const float wait = waitForRevivalTime > 0.0f ? waitForRevivalTime : kRevivalTick;
  // The fill is the share of time left, turned back into seconds to subtract a tick. With 8
  // seconds and a tick of 0.01, each call takes 0.00125 off the fill, which makes 800 ticks.
  const float remaining = _revivalFill * wait - kRevivalTick;
  _revivalFill = remaining / wait;
  if (auto* fill = fillAmountImage.get()) fill->fillAmount = std::max(_revivalFill, 0.0f);
  // Half a tick of slack: the float sum must not need an 801st tick to reach zero.
  if (remaining > kRevivalTick * 0.5f) return;
  CancelInvoke(_revivalTimer);
  _revivalTimer = 0;
  SetShown(revivalPlane, false);
  if (auto cb = std::move(revivalCallBack)) cb(false);
  revivalCallBack = nullptr;
}

void SimpleHUD::OnClickShowRevivalVideo() {
  // The countdown has to stop before the video starts, or it could run out meanwhile and answer
  // false.
  if (_revivalTimer) CancelInvoke(_revivalTimer);
  _revivalTimer = 0;
  SetShown(revivalPlane, false);
  auto cb = std::move(revivalCallBack);
  revivalCallBack = nullptr;
  // The callback moves into the closure, which does not capture this, so the answer does not
  // depend on the HUD still being alive.
  ShopAds::ShowRewardVedio([cb = std::move(cb)](bool watched) {
    if (cb) cb(watched);
  });
}

void SimpleHUD::HeadShootEvent() {
  // A new headshot restarts the display time: with hits at 0 and 2 seconds the banner goes at 4.5,
  // not 2.5.
  if (_headShootHide) CancelInvoke(_headShootHide);
  if (auto* banner = _headShoot.get()) {
    banner->SetActive(true);
    if (auto* anim = banner->GetComponent<HeadShootAnim>()) anim->Play();
  }
  _headShootHide = Invoke([this] { HideHeadShoot(); }, kHeadShootShowTime);
  if (auto* gm = GameManager::Instance()) ++gm->headShotNum;
}

void SimpleHUD::HideHeadShoot() {
  // Zero means that no hide is pending, so the next headshot has nothing to cancel.
  _headShootHide = 0;
  SetShown(_headShoot, false);
}

void SimpleHUD::InitPurchasePanel(const WeaponItem& item, engine::GameObject* weapon) {
  if (auto* panel = _purchasePanel.get())
    panel->Init(item, weapon);
  else
    engine::Log::Warning("HUD: no offer panel for " + item.displayName);
}

// The game manager opens the shop; the HUD lends its own object only when the manager holds none.
void SimpleHUD::OpenShop() {
  auto* gm = GameManager::Instance();
  if (!gm) return;
  if (!gm->_shopPlane) gm->_shopPlane = shopObj;
  gm->OnClickBuyBtn();
}

void SimpleHUD::OpenWeaponPanel() {
  auto* gm = GameManager::Instance();
  if (!gm) return;
  if (!gm->weaponChooseInGame) gm->weaponChooseInGame = weaponPanelObj;
  gm->ShowWeaponChooseInGame(true);
}

void SimpleHUD::OnGamePause() {
  // A repeated pause must not get further, or _statusBeforePause would be overwritten with Paused.
  if (_paused) return;
  _paused = true;
  _statusBeforePause = GameValue::staus;
  SetShown(settingObj, true);
  engine::Time::SetTimeScale(0.0f);
  GameValue::staus = GameStatu::Paused;
}

void SimpleHUD::OnGameContinue() {
  if (!_paused) return;
  _paused = false;
  SetShown(settingObj, false);
  // If the level was already marked Paused when the menu opened, restoring that value would leave
  // it paused, so InGame is used instead.
  GameValue::staus =
      _statusBeforePause == GameStatu::Paused ? GameStatu::InGame : _statusBeforePause;
  // The shop or the weapon panel may still be open beneath: they keep the level frozen.
  if (!AnyWindowUp(false)) engine::Time::SetTimeScale(1.0f);
}

bool SimpleHUD::AnyWindowUp(bool countSettings) const {
  if (countSettings && Shown(settingObj)) return true;
  if (Shown(revivalPlane) || Shown(shopObj) || Shown(weaponPanelObj)) return true;
  if (auto* panel = _purchasePanel.get(); panel && panel->gameObject()->activeInHierarchy())
    return true;
  // The manager may hold other shop and weapon objects than the HUD's own, so both sets are
  // checked.
  if (auto* gm = GameManager::Instance()) {
    if (Shown(gm->_shopPlane) || Shown(gm->weaponChooseInGame)) return true;
  }
  auto* finish = UIFinish::Instance();
  return finish && finish->gameObject()->activeInHierarchy();
}

bool SimpleHUD::WantsRelativeMouse() const {
  return GameValue::staus == GameStatu::InGame && !_paused && !AnyWindowUp(true);
}

// Worked out anew on each Update, so windows that open or close need not report it.
void SimpleHUD::ApplyMouseMode() {
  const bool relative = WantsRelativeMouse();
  // With the cursor free the mouse turns the view only while a button is held.
  kit::TouchControls::Instance().Desktop().mouseLook =
      relative ? kit::MouseLook::Always : kit::MouseLook::WhileButtonHeld;
  engine::Input::SetRelativeMouse(relative);
}

}  // namespace game
