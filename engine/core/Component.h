#pragma once
// Behaviour attached to a GameObject. Callbacks are empty by default; the
// world calls them in this order: Awake (first activation), OnEnable, Start
// (before the first Update), Update, routines, LateUpdate, OnDisable,
// OnDestroy.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class FieldReader;
struct TriggerInfo;

using TimerId = std::uint64_t;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  GameObject* gameObject() const { return _gameObject; }
  Transform* transform() const;
  const std::string& name() const;

  bool enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // Enabled and on an object active in the hierarchy.
  bool isActiveAndEnabled() const;

  // The content type name this component was registered under.
  virtual const char* TypeName() const { return "Component"; }
  // Reads fields from content; object references are resolved after the whole
  // tree exists, so they may point anywhere in it.
  virtual void Read(FieldReader&) {}

  // Runs the routine at once up to its first wait; it then belongs to this
  // component and ends with it (destroy or deactivation).
  RoutineId StartCoroutine(Routine routine);
  void StopCoroutine(RoutineId id);
  void StopAllCoroutines();

  // Game-time timers owned by this component.
  TimerId Invoke(std::function<void()> fn, float delay);
  TimerId InvokeRepeating(std::function<void()> fn, float delay, float rate);
  void CancelInvoke(TimerId id);
  void CancelInvoke();

  // Lifecycle, called by the world, in this order within a frame.
  // Once, when the object is first active (inactive objects wait); before any OnEnable.
  virtual void Awake() {}
  // Each time the component becomes enabled on an active object, right after Awake the first time.
  virtual void OnEnable() {}
  // Once, at the start of the first frame that finds it active and enabled, before its first
  // Update.
  virtual void Start() {}
  // Every frame, over a snapshot of the live components, before routines and timers run.
  virtual void Update() {}
  // Every frame, after every Update, routine, timer and frame hook of the frame.
  virtual void LateUpdate() {}
  // When the component or its object stops being active, and before OnDestroy.
  virtual void OnDisable() {}
  // At the end of the frame that destroyed it, after OnDisable; references to it then read empty.
  virtual void OnDestroy() {}
  // Physics step: another collider entered, stayed in or left this trigger volume.
  virtual void OnTriggerEnter(const TriggerInfo&) {}
  virtual void OnTriggerStay(const TriggerInfo&) {}
  virtual void OnTriggerExit(const TriggerInfo&) {}
  // The application lost (true) or regained (false) focus.
  virtual void OnApplicationPause(bool) {}
  // Once, when the application quits.
  virtual void OnApplicationQuit() {}

 private:
  friend class GameObject;
  friend class World;
  GameObject* _gameObject = nullptr;
  bool _enabled = true;
  bool _awoken = false;
  bool _onEnableCalled = false;  // OnEnable ran and OnDisable has not yet
  bool _started = false;
};

// Destroys an object or component at the end of this frame.
void Destroy(Object* obj);
void Destroy(GameObject* obj);
void Destroy(Component* component);
void DontDestroyOnLoad(GameObject* obj);

}  // namespace engine
