#pragma once
// The running game world: the loaded scenes, the per-frame walk over
// components, routines, timers and deferred destruction. One per process.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

namespace engine {

class World {
 public:
  static World& Instance();

  // One whole frame: advance the clocks, Start, Update, routines, timers,
  // LateUpdate, end-of-frame routines, destruction, pending scene loads.
  void Tick(float realDelta);
  // The same in parts, so the app can draw between them.
  void BeginFrame(float realDelta);
  void UpdateFrame();
  void EndFrame();

  Scene& ActiveScene() { return *_active; }
  Scene& PersistentScene() { return *_persistent; }
  // Replaces the active scene: the old one's objects are disabled and
  // destroyed at once, the new roots are added and woken.
  void SwapActiveScene(std::unique_ptr<Scene> scene);

  // Adds a detached object as a root of a scene (the active one by default).
  void AddRoot(std::shared_ptr<GameObject> obj, Scene* scene = nullptr);
  // Runs Awake/OnEnable over a tree that just became part of the world.
  void WakeTree(GameObject& root);
  void SleepTree(GameObject& root);
  void WakeComponent(Component& c);
  void SleepComponent(Component& c);

  void Destroy(GameObject* obj);
  void Destroy(Component* c);
  void DontDestroyOnLoad(GameObject* obj);

  RoutineId StartRoutine(Component* owner, Routine routine);
  void StopRoutine(RoutineId id);
  void StopRoutinesOf(const Component* owner);
  std::size_t RoutineCount() const;
  std::size_t TimerCount() const;
  std::size_t FrameHookCount() const { return _frameHooks.size(); }

  TimerId AddTimer(Component* owner, std::function<void()> fn, float delay, float rate);
  void CancelTimer(TimerId id);
  void CancelTimersOf(const Component* owner);

  // Tells every live component that the app lost or regained focus.
  void ApplicationPause(bool paused);
  void ApplicationQuit();

  // Every object in the loaded scenes, parents first (active scene first).
  void ForEachObject(const std::function<void(GameObject&)>& fn);
  // Runs every frame after the routines and timers, before LateUpdate (the
  // tween library ticks here). Returns an id for RemoveFrameHook.
  std::uint64_t AddFrameHook(std::function<void()> hook);
  void RemoveFrameHook(std::uint64_t id);
  // Hook run at the end of each frame (the scene manager's pending loads).
  void SetEndOfFrameHook(std::function<void()> hook) { _endHook = std::move(hook); }

  // Drops everything at once: tests start from an empty world.
  void Reset();

 private:
  World();
  struct RoutineEntry;
  struct TimerEntry;
  void RunStarts();
  void RunRoutines(bool endOfFrame);
  void RunTimers();
  void ProcessDestroys();
  void DestroyNow(GameObject* obj);
  void DestroyNow(Component* c);
  std::vector<Component*> LiveComponents();
  void DetachFromOwner(GameObject* obj);

  std::unique_ptr<Scene> _active;
  std::unique_ptr<Scene> _persistent;
  std::vector<Ref<GameObject>> _destroyObjects;
  std::vector<Ref<Component>> _destroyComponents;
  std::vector<std::unique_ptr<RoutineEntry>> _routines;
  std::vector<std::unique_ptr<TimerEntry>> _timers;
  std::uint64_t _nextId = 1;
  std::function<void()> _endHook;
  std::vector<std::pair<std::uint64_t, std::function<void()>>> _frameHooks;
};

}  // namespace engine
