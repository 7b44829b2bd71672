/*
 * Resolves the main camera's control and, from there, the player, weapons, effects and input.
 * Explicitly assigned objects are tried before the hierarchy is searched. Two results are cached:
 * the main control, rechecked on each request, and the effects, reused until their reference
 * empties.
 */
#include "kit/shooter/CameraControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/res/FieldReader.h"
#include "engine/scene3d/Camera.h"
#include "kit/shooter/ObjectPool.h"
#include "kit/shooter/PlayerController.h"
#include "kit/shooter/WeaponEffects.h"
#include "kit/shooter/WeaponHolder.h"

namespace kit {
namespace {

// Soldiers and props ask for the main camera every frame: keep the last answer while it holds.
engine::Ref<CameraControl>& Cached() {
  static engine::Ref<CameraControl> cached;
  return cached;
}

// Repeats the conditions that make a camera the main one, so switching cameras, retagging or
// disabling drops the cached answer on the next request.
bool StillMain(CameraControl* c) {
  if (!c || !c->isActiveAndEnabled()) return false;
  engine::GameObject* g = c->gameObject();
  if (!g->CompareTag("MainCamera")) return false;
  auto* cam = g->GetComponent<engine::Camera>();
  return cam && cam->enabled();
}

WeaponEffects* FindEffectsIn(engine::GameObject* g) {
  return g ? g->GetComponentInChildren<WeaponEffects>(true) : nullptr;
}

}  // namespace

void CameraControl::Read(engine::FieldReader& r) { NF_FIELDS(r, playerObj, weaponObj); }

CameraControl* CameraControl::Main() {
  auto& cached = Cached();
  if (CameraControl* c = cached.get(); StillMain(c)) return c;
  cached.reset();
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return nullptr;
  CameraControl* c = cam->gameObject()->GetComponent<CameraControl>();
  // A disabled control is neither cached nor returned, so enabling it later takes effect on the
  // next call.
  if (c && c->enabled()) cached = engine::Ref<CameraControl>(c);
  return c && c->enabled() ? c : nullptr;
}

PlayerController* CameraControl::player() const {
  if (auto* g = playerObj.get()) return g->GetComponent<PlayerController>();
  return gameObject()->GetComponentInParent<PlayerController>();
}

WeaponHolder* CameraControl::weaponHolder() const {
  // An assigned object without a holder does not end the search; the player's holder comes next,
  // then children of the camera, inactive ones included.
  if (auto* g = weaponObj.get())
    if (auto* h = g->GetComponent<WeaponHolder>()) return h;
  if (auto* p = player())
    if (auto* h = p->weaponHolder()) return h;
  return gameObject()->GetComponentInChildren<WeaponHolder>(true);
}

WeaponEffects* CameraControl::weaponEffects() const {
  if (auto* fx = _effects.get()) return fx;
  // After a failed search the next 59 frames return null at once. The initial -1000 lets a search
  // at frame 0 through, as 0 + 1000 is not below 60.
  if (engine::Time::frameCount() - _missFrame < 60) return nullptr;
  WeaponEffects* fx = FindEffectsIn(gameObject());
  if (!fx) fx = gameObject()->GetComponentInParent<WeaponEffects>();
  if (!fx)
    if (auto* pool = ObjectPool::Instance()) fx = FindEffectsIn(pool->gameObject());
  // The costliest step comes last: it visits the world's objects, and the inner test keeps the
  // first match because the walk is not cut short.
  if (!fx)
    engine::World::Instance().ForEachObject([&fx](engine::GameObject& g) {
      if (!fx) fx = g.GetComponent<WeaponEffects>();
    });
  _effects = engine::Ref<WeaponEffects>(fx);
  if (!fx) _missFrame = engine::Time::frameCount();
  return fx;
}

InputSource* CameraControl::input() const {
  auto* p = player();
  return p ? p->input() : nullptr;
}

}  // namespace kit
