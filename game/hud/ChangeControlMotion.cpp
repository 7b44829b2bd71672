/*
 * Runs the grenade button with its counter and switches the touch layout when a scoped gun is
 * zoomed. Start records the look pad's normal rectangle, and Update refreshes the player and
 * weapon references before it compares the zoom state with the current layout.
 * ChangeAllScreenRotate acts only on a change of that state, and OnDestroy uses it to put the
 * normal layout back.
 */
#include "game/hud/ChangeControlMotion.h"

#include "engine/core/GameObject.h"
#include "engine/res/FieldReader.h"
#include "game/data/ArchiveData.h"
#include "game/hud/InputControl.h"
#include "game/ui/EventTriggerListener.h"
#include "kit/shooter/CameraControl.h"
#include "kit/shooter/PlayerController.h"
#include "kit/shooter/WeaponBehavior.h"
#include "kit/shooter/WeaponHolder.h"
#include "kit/touch/TouchControls.h"

namespace game {
namespace {

engine::Ref<ChangeControlMotion> g_instance;
// Lower corner and size in screen fractions, so a size of 1 by 1 covers the full screen.
constexpr kit::ScreenRect kWholeScreen{{0.0f, 0.0f}, {1.0f, 1.0f}};

}  // namespace

ChangeControlMotion* ChangeControlMotion::Instance() { return g_instance.get(); }

void ChangeControlMotion::Read(engine::FieldReader& r) {
  NF_FIELDS(r, sniperAimPic, grendaText, grenadeBadge, grenadeBtn, playerControllerComponent);
}

void ChangeControlMotion::Awake() {
  g_instance = engine::Ref<ChangeControlMotion>(this);
  EventTriggerListener::OnClickAddListener(
      grenadeBtn.get(), [this] { selectGrende(); }, false);
  if (auto* pic = sniperAimPic.get()) pic->SetActive(false);
}

void ChangeControlMotion::Start() {
  // The pad's rectangle has to be saved before the first zoom replaces it, because leaving the
  // zoom restores it from regionLo and regionSize.
  if (auto* pad = kit::TouchControls::Instance().Get(InputControl::kRotatePad)) {
    rotatePad = pad->Rect();
    regionSize = rotatePad.size;
    regionLo = glm::vec3(rotatePad.min, 0.0f);
  }
  FindPlayer();
}

void ChangeControlMotion::OnDestroy() {
  // The touch controls outlive the level: never leave them in the zoomed layout.
  if (_fullScreen) ChangeAllScreenRotate(false);
  if (g_instance.get() == this) g_instance.reset();
}

// Fills in only the references that are still empty, so it can be called repeatedly and keeps a
// player controller set by content. When no player is found it returns, and a later call tries
// again.
void ChangeControlMotion::FindPlayer() {
  if (!playerControllerComponent)
    if (auto* cam = kit::CameraControl::Main())
      playerControllerComponent = engine::Ref<kit::PlayerController>(cam->player());
  auto* pc = playerControllerComponent.get();
  if (!pc) return;
  if (!InputComponent)
    InputComponent = engine::Ref<InputControl>(pc->gameObject()->GetComponent<InputControl>());
  if (!weaponHolderComponent) {
    weaponHolderComponent = engine::Ref<kit::WeaponHolder>(pc->weaponHolder());
    if (auto* h = weaponHolderComponent.get())
      weaponObj = engine::Ref<engine::GameObject>(h->gameObject());
  }
}

void ChangeControlMotion::Update() {
  const int grenades = ArchiveData::GetInstance().GetGrenadeNum();
  if (auto* t = grendaText.get()) t->text = grenades > 0 ? std::to_string(grenades) : "";
  if (auto* badge = grenadeBadge.get()) badge->SetActive(grenades <= 0);

  FindPlayer();
  auto* holder = weaponHolderComponent.get();
  // Read again on each update so that a weapon switch is noticed; without a holder the reference
  // becomes empty, which also ends the zoom below.
  weaponBehav =
      engine::Ref<kit::WeaponBehavior>(holder ? holder->CurrentWeaponBehavior() : nullptr);
  // Nothing in the kit calls us, so the zoom state is read here each frame.
  auto* pc = playerControllerComponent.get();
  auto* gun = weaponBehav.get();
  ChangeAllScreenRotate(pc && gun && pc->zoomed && gun->scoped);
  // Desktop: the bound grenade key (or pad button) does what the on-screen button does.
  if (kit::TouchControls::Instance().GetButtonDown("Grenade")) selectGrende();
}

void ChangeControlMotion::ChangeAllScreenRotate(bool ro) {
  // Update calls this every frame, so only a real change may pass. Otherwise a second call while
  // zoomed would save the already cleared aimAssist as the gun's own setting.
  if (ro == _fullScreen) return;
  _fullScreen = ro;
  auto& touch = kit::TouchControls::Instance();
  if (auto* pad = touch.Get(InputControl::kRotatePad))
    pad->SetRect(ro ? kWholeScreen : kit::ScreenRect{glm::vec2(regionLo), regionSize});
  moveControl = !ro;
  touch.SetEnabled(InputControl::kMoveJoystick, moveControl);
  if (auto* pic = sniperAimPic.get()) pic->SetActive(ro);
  // The gun's own setting comes back afterwards: a gun without aim assist keeps none.
  if (ro) {
    // The gun is remembered separately because Update has already replaced weaponBehav when a
    // weapon switch ends the zoom; the setting must go back to the gun it came from.
    _zoomedGun = weaponBehav;
    if (auto* gun = _zoomedGun.get()) {
      _savedAimAssist = gun->aimAssist;
      gun->aimAssist = false;
    }
  } else if (auto* gun = _zoomedGun.get()) {
    gun->aimAssist = _savedAimAssist;
    _zoomedGun.reset();
  }
}

// Asks for a grenade by setting grenadeHold on the input component. Nothing happens when the frag
// grenade is already in hand.
void ChangeControlMotion::selectGrende() {
  FindPlayer();
  auto* holder = weaponHolderComponent.get();
  auto* gun = holder ? holder->CurrentWeaponBehavior() : nullptr;
  if (gun && gun->gameObject()->name() == kGrenadeInHand) return;
  auto* input = InputComponent.get();
  // A request that is still pending is reset before a new one is made. This precedes the count
  // check, so the old request is dropped even when no grenades are left.
  if (holder && input && input->grenadeHold) {
    holder->ResetGrenadeState();
    input->grenadeHold = false;
  }
  if (ArchiveData::GetInstance().GetGrenadeNum() <= 0) return;
  if (input) input->grenadeHold = true;
}

}  // namespace game
