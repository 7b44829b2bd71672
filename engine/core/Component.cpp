/*
 * Connects a component to the world, which does the real work: routine, timer and destroy calls
 * are forwarded to the World singleton, with this passed as owner wherever work is started or
 * stopped in bulk. The owner pointer may be null, so the accessors here test it before use.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Transform* Component::transform() const { return _gameObject ? _gameObject->transform() : nullptr; }

const std::string& Component::name() const {
  // Static, so the returned reference stays valid when there is no owner.
  static const std::string none;
  return _gameObject ? _gameObject->name() : none;
}

void Component::SetEnabled(bool enabled) {
  // Setting the same value again must not wake or sleep the component twice.
  if (_enabled == enabled) return;
  _enabled = enabled;
  auto& w = World::Instance();
  if (enabled)
    w.WakeComponent(*this);
  else
    w.SleepComponent(*this);
}

bool Component::isActiveAndEnabled() const {
  return _enabled && _gameObject && _gameObject->activeInHierarchy();
}

RoutineId Component::StartCoroutine(Routine routine) {
  return World::Instance().StartRoutine(this, std::move(routine));
}
void Component::StopCoroutine(RoutineId id) { World::Instance().StopRoutine(id); }
void Component::StopAllCoroutines() { World::Instance().StopRoutinesOf(this); }

TimerId Component::Invoke(std::function<void()> fn, float delay) {
  return World::Instance().AddTimer(this, std::move(fn), delay, 0.0f);
}
TimerId Component::InvokeRepeating(std::function<void()> fn, float delay, float rate) {
  // Invoke passes a rate of 0, so zero or negative rates are raised to stay distinct from it.
  return World::Instance().AddTimer(this, std::move(fn), delay, rate > 0 ? rate : 0.0001f);
}
void Component::CancelInvoke(TimerId id) { World::Instance().CancelTimer(id); }
void Component::CancelInvoke() { World::Instance().CancelTimersOf(this); }

// A null obj fails both casts, so nothing happens.
void Destroy(Object* obj) {
  if (auto* g = dynamic_cast<GameObject*>(obj)) return Destroy(g);
  if (auto* c = dynamic_cast<Component*>(obj)) return Destroy(c);
}
void Destroy(GameObject* obj) { World::Instance().Destroy(obj); }
void Destroy(Component* component) { World::Instance().Destroy(component); }
void DontDestroyOnLoad(GameObject* obj) { World::Instance().DontDestroyOnLoad(obj); }

}  // namespace engine
