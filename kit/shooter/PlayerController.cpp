/*
 * Turns control values into looking, walking and shooting, and runs the player's life cycle.
 * Update pushes look input and weapon commands, while the walker pulls its own controls through
 * FeedWalker. Damage below the threshold leads to Down, which asks the host for a revival; the
 * answer ends in Revive or Die. Until then restarting blocks the controls and _offerPending blocks
 * further damage and a second offer. HidePlayer sets _hidden, which stops updates and damage, and
 * nothing here clears it.
 */
#include "kit/shooter/PlayerController.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/TriggerInfo.h"
#include "engine/res/FieldReader.h"
#include "engine/scene3d/Camera.h"
#include "kit/shooter/CameraLook.h"
#include "kit/shooter/InputSource.h"
#include "kit/shooter/ShooterHost.h"
#include "kit/shooter/Walker.h"
#include "kit/shooter/WeaponBehavior.h"
#include "kit/shooter/WeaponHolder.h"

namespace kit {
namespace {

constexpr float kMoveRange = 3.0f;  // input moves in -3..3
constexpr float kRunAbove = 1.5f;

// NaN has to be replaced before std::clamp, which would pass it through because comparisons with
// NaN are false.
float Finite(float v) { return std::isfinite(v) ? v : 0.0f; }

engine::GameObject* FindTagged(engine::GameObject* root, const char* tag) {
  engine::GameObject* found = nullptr;
  root->ForEachInTree([&](engine::GameObject& g) {
    if (!found && g.CompareTag(tag)) found = &g;
  });
  return found;
}

// The n-th usable gun (1-based, the grenade left out) for the number keys.
int NthUsable(const WeaponHolder& h, int n) {
  // With five guns, 0, 1, 2 and 4 usable and 1 the grenade, n = 2 counts gun 0, skips 1 and
  // returns 2. Too few usable guns give -1.
  for (std::size_t i = 0; i < h.weaponOrder.size(); ++i) {
    const int number = static_cast<int>(i);
    if (number == h.grenadeWeapon || !h.IsUsable(number)) continue;
    if (--n == 0) return number;
  }
  return -1;
}

}  // namespace

void PlayerController::Read(engine::FieldReader& r) {
  NF_FIELDS(r, hitPoints, maximumHitPoints, deathThreshold, dead, restarting, zoomed, cameraObj,
            weaponObj);
  // Written as a negation so that NaN also falls back to 100, along with zero and negative values.
  if (!(maximumHitPoints > 0.0f)) maximumHitPoints = 100.0f;
  hitPoints = std::min(Finite(hitPoints), maximumHitPoints);
}

void PlayerController::Awake() {
  // References set in content win; the searches only fill empty ones, trying the tag before the
  // CameraLook.
  if (!cameraObj) {
    engine::GameObject* cam = FindTagged(gameObject(), "MainCamera");
    if (!cam)
      if (auto* l = gameObject()->GetComponentInChildren<CameraLook>(true)) cam = l->gameObject();
    cameraObj = engine::Ref<engine::GameObject>(cam);
  }
  if (!weaponObj)
    if (auto* h = gameObject()->GetComponentInChildren<WeaponHolder>(true))
      weaponObj = engine::Ref<engine::GameObject>(h->gameObject());
}

glm::vec3 PlayerController::position() const { return transform()->position(); }

glm::vec3 PlayerController::forward() const {
  if (auto* cam = cameraObj.get()) return cam->transform()->forward();
  return transform()->forward();
}

InputSource* PlayerController::input() const {
  if (auto* in = gameObject()->GetComponent<InputSource>()) return in;
  return gameObject()->GetComponentInChildren<InputSource>(true);
}

Walker* PlayerController::walker() const { return gameObject()->GetComponent<Walker>(); }

CameraLook* PlayerController::look() const {
  if (auto* cam = cameraObj.get())
    if (auto* l = cam->GetComponent<CameraLook>()) return l;
  return gameObject()->GetComponentInChildren<CameraLook>(true);
}

WeaponHolder* PlayerController::weaponHolder() const {
  if (auto* g = weaponObj.get())
    if (auto* h = g->GetComponent<WeaponHolder>()) return h;
  return gameObject()->GetComponentInChildren<WeaponHolder>(true);
}

engine::CharacterController* PlayerController::capsule() const {
  return gameObject()->GetComponent<engine::CharacterController>();
}

engine::Camera* PlayerController::camera() const {
  if (auto* cam = cameraObj.get()) return cam->GetComponent<engine::Camera>();
  return gameObject()->GetComponentInChildren<engine::Camera>(true);
}

void PlayerController::UpdateHitMarker() { _hitMarker = engine::Time::time(); }

void PlayerController::ApplyDamage(float amount, engine::GameObject*, bool melee) {
  // Damage during a pending offer is dropped, so the player cannot go down again while the choice
  // is open. A NaN amount would make hitPoints NaN, and the threshold test would then never
  // succeed.
  if (dead || _hidden || _offerPending || !std::isfinite(amount) || amount <= 0.0f) return;
  hitPoints -= amount;
  _hurtTime = engine::Time::time();
  _hurtMelee = melee;
  // Any hit interrupts the bomb work.
  ShooterHost::Get().ExplodePickUp(false);
  // With the default threshold of 1, a hit of 99 on 100 points leaves 1 and the player stands;
  // 99.5 leaves 0.5 and the player goes down.
  if (hitPoints < deathThreshold) Down();
}

void PlayerController::HealPlayer(float amount) {
  if (dead || !std::isfinite(amount) || amount <= 0.0f) return;
  hitPoints = std::min(hitPoints + amount, maximumHitPoints);
}

void PlayerController::Down() {
  if (dead || _offerPending) return;
  // Both flags are set before the host is asked, because it may call the answer inside
  // OfferRevival.
  restarting = true;
  _offerPending = true;
  if (auto* h = weaponHolder()) {
    h->ResetGrenadeState();
    if (auto* w = h->CurrentWeaponBehavior()) w->CancelReload();
  }
  // The answer may come after this player is gone (scene left during the offer).
  engine::Ref<PlayerController> self(this);
  const bool offered = ShooterHost::Get().OfferRevival(*this, [self](bool revive) {
    if (auto* p = self.get()) p->Answer(revive);
  });
  // If the answer already came during the call, _offerPending is false and the outcome stands
  // whatever was returned.
  if (!offered && _offerPending) Die();
}

void PlayerController::Answer(bool revive) {
  if (!_offerPending) return;  // answered already
  _offerPending = false;
  if (revive)
    Revive();
  else
    Die();
}

void PlayerController::Revive() {
  // Cleared here as well as in Answer, so a direct call to Revive or Die makes a late answer to
  // the offer do nothing.
  _offerPending = false;
  dead = false;
  restarting = false;
  hitPoints = maximumHitPoints;
  if (auto* h = weaponHolder())
    if (!h->SelectWeapon(h->currentWeapon)) h->RefreshOwnedGuns();
}

void PlayerController::Die() {
  if (dead) return;
  _offerPending = false;
  dead = true;
  restarting = true;
  // Leftover points below the threshold drop to zero, so 0.5 becomes 0, while -20 stays -20.
  hitPoints = std::min(hitPoints, 0.0f);
  zoomed = false;
  ApplyZoom(false, 0.0f);
  if (auto* h = weaponHolder()) {
    h->ResetGrenadeState();
    if (auto* w = h->CurrentWeaponBehavior()) w->CancelReload();
  }
}

void PlayerController::HidePlayer() {
  _hidden = true;
  zoomed = false;
  ApplyZoom(false, 0.0f);
  engine::GameObject* cam = cameraObj.get();
  // Switched off by itself, since a weapon object under the camera's branch would survive the loop
  // below.
  if (auto* g = weaponObj.get()) g->SetActive(false);
  // The body goes; the camera keeps drawing the scene behind the results.
  for (auto& child : transform()->Children())
    if (!cam || !cam->transform()->IsChildOf(child->transform())) child->SetActive(false);
  // The player object itself stays active, so a renderer directly on it has to be disabled
  // separately.
  for (auto& c : gameObject()->Components())
    if (std::strcmp(c->TypeName(), "MeshRenderer") == 0) c->SetEnabled(false);
  if (auto* w = walker()) w->SetEnabled(false);
  if (auto* cc = capsule()) cc->SetEnabled(false);
}

void PlayerController::ApplyZoom(bool on, float fov) {
  engine::Camera* cam = camera();
  if (!cam) return;
  if (on) {
    // Runs every frame while zoomed, so the base is saved only once. From 60 with a zoom of 30,
    // the first call saves 60 and sets 30; saving again would store 30 as the base. Zooming out
    // restores 60 and resets the mark to -1, after which further calls with false change nothing.
    if (_baseFov < 0.0f) _baseFov = cam->fieldOfView;
    cam->fieldOfView = fov;
  } else if (_baseFov >= 0.0f) {
    cam->fieldOfView = _baseFov;
    _baseFov = -1.0f;
  }
}

WeaponBehavior* PlayerController::ZoomGun(const InputSource& in) const {
  WeaponHolder* h = weaponHolder();
  WeaponBehavior* gun = h && !h->pullGrenadeState ? h->CurrentWeaponBehavior() : nullptr;
  // Starting a reload ends the zoom even while the button is held; it returns once the reload is
  // over.
  if (!gun || !in.zoomHold || !gun->canZoom || gun->reloading()) return nullptr;
  return gun->kind == WeaponKind::Grenade ? nullptr : gun;
}

void PlayerController::FeedWalker(Walker& w) const {
  if (_hidden) return;
  InputSource* in = input();
  if (dead || restarting || !in) {
    // Zeroed rather than skipped, or the walker would keep moving with the last values it was
    // given.
    w.inputMove = glm::vec2(0.0f);
    w.inputRun = w.inputJump = w.inputCrouch = false;
    w.zoomBlocksMovement = false;
    return;
  }
  glm::vec2 move(std::clamp(Finite(in->moveX), -kMoveRange, kMoveRange),
                 std::clamp(Finite(in->moveY), -kMoveRange, kMoveRange));
  const float amount = glm::length(move);
  glm::vec2 m = move / kMoveRange;
  // Keeps diagonals from being faster: input (3, 3) scales to (1, 1), length 1.41, and is cut to
  // about (0.71, 0.71).
  if (glm::length(m) > 1.0f) m = glm::normalize(m);
  w.inputMove = m;
  // Uses the length before scaling, so input (1.2, 1.2), about 1.7, runs, while a straight 1.5
  // still walks.
  w.inputRun = amount > kRunAbove || in->sprintHold;
  w.inputJump = in->jumpPress;
  w.inputCrouch = in->crouchHold;
  const WeaponBehavior* zoomGun = ZoomGun(*in);
  w.zoomBlocksMovement = zoomGun && zoomGun->scoped;
}

void PlayerController::Update() {
  if (_hidden) return;
  InputSource* in = input();
  // The walker takes its controls itself, before it moves (FeedWalker).
  if (dead || restarting || !in) {
    // Dying or going down while zoomed must give the camera its own field of view back.
    if (zoomed) {
      zoomed = false;
      ApplyZoom(false, 0.0f);
    }
    ShooterHost::Get().ScopeZoom(false);
    return;
  }
  if (auto* l = look()) l->AddInput(in->lookX, in->lookY);
  DriveWeapons(*in);
}

void PlayerController::DriveWeapons(InputSource& in) {
  WeaponHolder* h = weaponHolder();
  if (h) {
    if (in.selectNextPress) h->SelectNext(1);
    if (in.selectPrevPress) h->SelectNext(-1);
    // Keys 1 to 9 pick the first to ninth usable gun, and key 0 the tenth.
    for (int k = 0; k < 10; ++k)
      if (in.selectWeapPress[k]) h->SelectWeapon(NthUsable(*h, k == 0 ? 10 : k));
    // Clears the hold in the InputSource itself, so it reads as released until the input is
    // written again.
    if (h->UpdateGrenade(in.grenadeHold)) in.grenadeHold = false;
  }
  // Fetched after the selection and grenade steps, so the trigger acts on the gun now in hand, and
  // on none while a grenade is pulled.
  WeaponBehavior* gun = h && !h->pullGrenadeState ? h->CurrentWeaponBehavior() : nullptr;
  zoomed = ZoomGun(in) != nullptr;
  // A missing gun passes 0, which is not used: ZoomGun needs the same gun, so zoomed is false
  // then.
  ApplyZoom(zoomed, gun ? gun->zoomFov : 0.0f);
  // The walker reads the same zoom from FeedWalker.
  const bool scopedIn = zoomed && gun->scoped;
  ShooterHost::Get().ScopeZoom(scopedIn);
  if (!gun) return;
  const bool oneShot = gun->semiAuto || gun->kind == WeaponKind::Grenade;
  // Semi-automatic guns and grenades need a new press per shot; other guns call Fire each frame
  // while held.
  if (oneShot ? in.firePress : in.fireHold) gun->Fire();
  if (in.reloadPress) gun->Reload();
  // An emptied magazine refills by itself when there is ammunition.
  if (gun->bulletsLeft <= 0 && gun->ammo > 0) gun->Reload();
}

void PlayerController::OnTriggerEnter(const engine::TriggerInfo& t) {
  if (dead || !t.other || !t.other->CompareTag("C4")) return;
  ShooterHost::Get().ExplodePickUp(true);
}

void PlayerController::OnTriggerExit(const engine::TriggerInfo& t) {
  // No check for dead here, unlike on entering, so the host hears about the exit even after the
  // player died in the zone.
  if (!t.other || !t.other->CompareTag("C4")) return;
  ShooterHost::Get().ExplodePickUp(false);
}

}  // namespace kit
