/*
 * Shows the held weapon in front of the camera and moves it with walking, aiming, firing and
 * reloading. Each LateUpdate takes the player and weapon from the main CameraControl, hides the
 * gun or swaps its mesh when needed, then places it. The muzzle marker and flash follow, since
 * both read the barrel tip from the transform just set. The last shot time seen is kept between
 * frames so that one shot gives at most one flash.
 */
#include "kit/visual/ViewModel.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/res/ContentBuilder.h"
#include "engine/res/FieldReader.h"
#include "engine/scene3d/Effects.h"
#include "engine/scene3d/MeshRenderer.h"
#include "kit/shooter/CameraControl.h"
#include "kit/shooter/PlayerController.h"
#include "kit/shooter/Walker.h"
#include "kit/shooter/WeaponBehavior.h"
#include "kit/shooter/WeaponHolder.h"

namespace kit {
namespace {

float Toward(float from, float to, float rate, float dt) {
  return from + (to - from) * std::min(1.0f, rate * dt);
}

glm::quat EulerDegrees(float xDeg, float yDeg, float zDeg) {
  return glm::quat(glm::radians(glm::vec3(xDeg, yDeg, zDeg)));
}

// The kind is tested first because FamilyOf would turn a number outside its table into a rifle.
GunFamily FamilyOfWeapon(const WeaponBehavior& w) {
  return w.kind == WeaponKind::Grenade ? GunFamily::Grenade : GunModels::FamilyOf(w.weaponNumber);
}

}  // namespace

void ViewModel::Read(engine::FieldReader& r) {
  NF_FIELDS(r, hipOffset, aimOffset, bobAmount, recoilAmount, muzzleFlash);
}

void ViewModel::Awake() { EnsureGun(); }

void ViewModel::EnsureGun() {
  if (_gun) return;
  auto* g = engine::GameObject::Create("ViewModelGun", transform());
  _renderer = g->AddComponent<engine::MeshRenderer>();
  _renderer->mesh = GunModels::MeshNameFor(1);  // the starting rifle until a gun is known
  // Stays invisible until LateUpdate has found a weapon to show.
  _renderer->SetEnabled(false);
  _gun = engine::Ref<engine::GameObject>(g);
}

engine::GameObject* ViewModel::gunObject() const { return _gun.get(); }

bool ViewModel::shown() const { return _gun && _renderer && _renderer->enabled(); }

glm::vec3 ViewModel::MuzzlePosition() const {
  const engine::GameObject* g = _gun.get();
  if (!g) return transform()->position();
  // The barrel tip is carried through the gun's full transform, so the result is current only once
  // Place has run for the frame.
  return glm::vec3(g->transform()->LocalToWorld() * glm::vec4(GunModels::MuzzleOffset(_family), 1));
}

void ViewModel::LateUpdate() {
  EnsureGun();
  if (!_gun || !_renderer) return;
  CameraControl* cc = CameraControl::Main();
  PlayerController* player = cc ? cc->player() : nullptr;
  WeaponHolder* holder = cc ? cc->weaponHolder() : nullptr;
  WeaponBehavior* weapon = holder ? holder->CurrentWeaponBehavior() : nullptr;
  const bool zoomed = player && player->zoomed;
  const bool hide =
      !weapon || (player && (player->dead || player->hidden())) || (zoomed && weapon->scoped);
  _renderer->SetEnabled(!hide);
  if (hide) {
    // Shots fired while hidden are marked as seen, so no late flash appears when the gun comes
    // back.
    _seenShot = weapon ? weapon->lastShotTime() : _seenShot;
    return;
  }
  if (weapon->weaponNumber != _weaponNumber || FamilyOfWeapon(*weapon) != _family) {
    // A new gun comes up from below.
    const bool first = _weaponNumber < 0;
    _weaponNumber = weapon->weaponNumber;
    _family = FamilyOfWeapon(*weapon);
    _renderer->mesh = _family == GunFamily::Grenade ? GunModels::MeshName(GunFamily::Grenade)
                                                    : GunModels::MeshNameFor(_weaponNumber);
    if (_family == GunFamily::Grenade) GunModels::Mesh(GunFamily::Grenade);
    // The first weapon is shown in place; later ones start fully lowered, and Place eases them up.
    if (!first) _lower = 1.0f;
    // Takes over the new weapon's own shot time, so a shot it fired before the switch does not
    // flash now.
    _seenShot = weapon->lastShotTime();
  }
  const float dt = engine::Time::deltaTime();
  const Walker* walker = player ? player->walker() : nullptr;
  const glm::vec3 v = walker ? walker->velocity() : glm::vec3(0.0f);
  const float speed = glm::length(glm::vec2(v.x, v.z));
  const bool walking = walker && walker->grounded() && speed > 0.3f;
  Place(dt, weapon, walking, speed, zoomed);
  PlaceMuzzleMarker(weapon);
  if (weapon->lastShotTime() > _seenShot) {
    _seenShot = weapon->lastShotTime();
    // cc needs no check here, as the weapon was reached through it.
    if (muzzleFlash && !cc->weaponEffects()) ShowFlash(weapon);
  }
}

void ViewModel::Place(float dt, WeaponBehavior* weapon, bool walking, float speed, bool zoomed) {
  _aim = Toward(_aim, zoomed ? 1.0f : 0.0f, 12.0f, dt);
  // The gun drops faster than it returns, and a weapon change uses the same return.
  _lower = Toward(_lower, weapon->reloading() ? 1.0f : 0.0f, weapon->reloading() ? 8.0f : 5.0f, dt);
  _bobWeight = Toward(_bobWeight, walking ? std::min(1.0f, speed / 4.0f) : 0.0f, 6.0f, dt);
  // Two bobs a stride, a stride every 1.6 m.
  _bobPhase = std::fmod(_bobPhase + dt * (speed / 1.6f) * glm::pi<float>(), glm::two_pi<float>());
  // Aiming fully leaves a quarter of the bob.
  const float bob = _bobWeight * bobAmount * (1.0f - 0.75f * _aim);

  glm::vec3 pos = glm::mix(hipOffset, aimOffset, _aim);
  pos.x += 0.012f * std::sin(_bobPhase) * bob;
  pos.y += 0.009f * std::cos(2.0f * _bobPhase) * bob - 0.004f * bob;

  const double since = engine::Time::time() - weapon->lastShotTime();
  // The kick usually ends before the next shot: a fireRate of 0.1 gives 0.09 s, and slow weapons
  // are capped at 0.2 s. Halfway through, the squared fade leaves a quarter of the kick.
  const float window = std::clamp(weapon->fireRate * 0.9f, 0.06f, 0.2f);
  float kick = 0.0f;
  if (since >= 0.0 && since < window) {
    const float t = 1.0f - static_cast<float>(since) / window;
    kick = t * t * recoilAmount;
  }
  const bool heavy = _family == GunFamily::Shotgun || _family == GunFamily::Sniper ||
                     _family == GunFamily::GrenadeLauncher;
  const float kickScale = heavy ? 1.6f : 1.0f;
  pos.z -= 0.05f * kick * kickScale;
  pos.y += 0.008f * kick * kickScale;
  pos.y -= 0.17f * _lower;
  engine::Transform* t = _gun->transform();
  t->localPosition = pos;
  // Negative pitch lifts the muzzle for the kick, while positive pitch drops it for the reload
  // dip.
  t->localRotation = EulerDegrees(-7.0f * kick * kickScale + 38.0f * _lower, -1.5f * (1.0f - _aim),
                                  -12.0f * _lower);
}

void ViewModel::ShowFlash(WeaponBehavior* weapon) {
  if (weapon->kind == WeaponKind::Grenade || weapon->kind == WeaponKind::Melee) return;
  const glm::vec3 at = MuzzlePosition();
  auto& fx = engine::Effects::Instance();
  fx.Sprite(at, glm::vec2(0.16f), {1.0f, 0.82f, 0.45f, 1.0f}, 0.05f);
  fx.Sprite(at, glm::vec2(0.32f), {1.0f, 0.55f, 0.2f, 0.5f}, 0.04f);
}

void ViewModel::PlaceMuzzleMarker(WeaponBehavior* weapon) {
  // Shots and their flashes leave from the weapon's "Muzzle"; one at the end of the barrel on
  // screen makes tracers start where the player sees the gun.
  if (_family == GunFamily::Grenade || _family == GunFamily::MedKit) return;
  engine::GameObject* owner = weapon->gameObject();
  // The search runs only when the weapon changes; otherwise the marker found earlier is reused.
  if (_markerOwner.get() != weapon) {
    _markerOwner = engine::Ref<engine::Component>(weapon);
    _marker.reset();
    engine::GameObject* found = engine::FindDeepChild(owner, "Muzzle");
    if (!found) {
      found = engine::GameObject::Create("Muzzle", owner->transform());
      // Remembering the markers made here lets a later return to the same weapon recognise its
      // muzzle and move it again.
      _markers.emplace_back(found);
    }
    // A muzzle the weapon came with stays where its maker put it.
    for (auto& mine : _markers)
      if (mine.get() == found) _marker = mine;
  }
  // _marker is empty when the weapon brought its own muzzle, so nothing is moved then.
  if (auto* m = _marker.get()) m->transform()->SetPosition(MuzzlePosition());
}

}  // namespace kit
