/*
 * Drives the game frame by frame and decides when component callbacks run. BeginFrame moves the
 * clocks, UpdateFrame runs starts, updates, routines, timers and hooks, and EndFrame resumes
 * end-of-frame routines and carries out queued destruction. Callbacks may change the world while
 * it is being walked, so loops work on copies or bounded counts and check state again before each
 * call. Stopping a routine or timer just marks it dead; the run loops sweep the marked entries out
 * afterwards.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
// An exception_ptr can be inspected only by rethrowing it; anything not derived from
// std::exception is logged without a message.
void LogRoutineFailure(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& ex) {
    Log::Error(std::string("routine failed: ") + ex.what());
  } catch (...) {
    Log::Error("routine failed");
  }
}
}  // namespace

struct World::RoutineEntry {
  RoutineId id;
  // Compared by address to find an owner's entries and not dereferenced; calls on the owner go
  // through the Ref below, after a null check.
  Component* ownerRaw;
  Ref<Component> owner;
  Routine routine;
  // Entries are marked rather than erased on a stop, because the stop may come from inside the
  // loop that is walking the list.
  bool dead = false;
  // Set while the coroutine's code is on the stack: RunRoutines then neither resumes it a second
  // time nor erases it.
  bool running = false;
};

struct World::TimerEntry {
  TimerId id;
  Component* ownerRaw;
  Ref<Component> owner;
  std::function<void()> fn;
  // Game time of the next call, so a time scale of 0 holds timers back.
  double next;
  float rate;  // 0: once
  bool dead = false;
};

World& World::Instance() {
  static World world;
  return world;
}

World::World()
    : _active(std::make_unique<Scene>("")),
      _persistent(std::make_unique<Scene>("DontDestroyOnLoad")) {}

void World::Tick(float realDelta) {
  BeginFrame(realDelta);
  UpdateFrame();
  EndFrame();
}

void World::BeginFrame(float realDelta) { Time::Advance(realDelta); }

std::vector<Component*> World::LiveComponents() {
  std::vector<Component*> out;
  ForEachObject([&](GameObject& g) {
    if (!g.activeInHierarchy() || g.IsDestroyPending()) return;
    for (auto& c : g._components)
      if (c->_enabled && c->_awoken && !c->IsDestroyPending()) out.push_back(c.get());
  });
  return out;
}

void World::RunStarts() {
  // One pass over a snapshot: what a Start creates begins next frame, like
  // anything else made during a frame.
  for (Component* c : LiveComponents()) {
    // Checked again, since an earlier Start in this pass may have disabled or destroyed this
    // component.
    if (c->_started || !c->isActiveAndEnabled() || c->IsDestroyPending()) continue;
    c->_started = true;
    c->Start();
  }
}

void World::UpdateFrame() {
  RunStarts();
  // The walk uses a snapshot: what is added during it begins next frame.
  // Nothing is freed before the end of the frame, so the pointers stay valid.
  auto live = LiveComponents();
  for (Component* c : live)
    if (c->_started && c->isActiveAndEnabled() && !c->IsDestroyPending()) c->Update();
  RunRoutines(false);
  RunTimers();
  // A hook may add or remove hooks, which would upset a walk over the member list. One removed
  // during this walk still runs this frame.
  auto hooks = _frameHooks;
  for (auto& [id, hook] : hooks) hook();
  // The same snapshot as for Update, so a component added since then gets neither call this frame.
  for (Component* c : live)
    if (c->_started && c->isActiveAndEnabled() && !c->IsDestroyPending()) c->LateUpdate();
}

void World::EndFrame() {
  RunRoutines(true);
  ProcessDestroys();
  // The hook runs after this frame's queued objects are gone; the second pass takes what the hook
  // itself queues.
  if (_endHook) _endHook();
  ProcessDestroys();
}

void World::ForEachObject(const std::function<void(GameObject&)>& fn) {
  // Copy the roots: fn may add or move objects.
  for (Scene* s : {_active.get(), _persistent.get()}) {
    // The copied shared pointers also keep each root alive while its tree is visited.
    auto roots = s->_roots;
    for (auto& r : roots) r->ForEachInTree(fn);
  }
}

void World::AddRoot(std::shared_ptr<GameObject> obj, Scene* scene) {
  if (!scene) scene = _active.get();
  obj->_transform._parent = nullptr;
  obj->SetSceneRecursive(scene);
  scene->_roots.push_back(std::move(obj));
}

// Awake runs once in a component's life, even if the component is disabled, while OnEnable
// alternates with OnDisable through _onEnableCalled. Calling this again on an awake, enabled
// component does nothing.
void World::WakeComponent(Component& c) {
  GameObject* g = c._gameObject;
  if (!g || !g->_scene || !g->activeInHierarchy() || c.IsDestroyPending()) return;
  if (!c._awoken) {
    // Set before the call, so that a wake triggered from inside Awake does not run it twice.
    c._awoken = true;
    c.Awake();
    // Awake may have switched off or destroyed its own object, and then OnEnable must not follow.
    if (!g->activeInHierarchy() || c.IsDestroyPending()) return;
  }
  if (c._enabled && !c._onEnableCalled) {
    c._onEnableCalled = true;
    c.OnEnable();
  }
}

void World::SleepComponent(Component& c) {
  if (c._onEnableCalled) {
    c._onEnableCalled = false;
    c.OnDisable();
  }
}

void World::WakeTree(GameObject& root) {
  if (!root.activeInHierarchy()) return;
  // The tree is listed before any callback runs, because Awake may move, add or destroy objects;
  // each entry is then checked again when its turn comes.
  std::vector<Ref<GameObject>> objs;
  root.ForEachInTree([&](GameObject& g) { objs.emplace_back(&g); });
  for (auto& ref : objs) {
    GameObject* g = ref.get();
    if (!g || !g->activeInHierarchy()) continue;
    // Awake or OnEnable may add components, which could reallocate the original vector.
    auto comps = g->_components;
    for (auto& c : comps) WakeComponent(*c);
  }
}

// Does not ask whether the tree is active, as SetParent calls it once the tree has already stopped
// being live. Routines and timers are cancelled for good: a later WakeTree does not bring them
// back.
void World::SleepTree(GameObject& root) {
  std::vector<Ref<GameObject>> objs;
  root.ForEachInTree([&](GameObject& g) { objs.emplace_back(&g); });
  for (auto& ref : objs) {
    GameObject* g = ref.get();
    if (!g) continue;
    auto comps = g->_components;
    for (auto& c : comps) {
      SleepComponent(*c);
      StopRoutinesOf(c.get());
      CancelTimersOf(c.get());
    }
  }
}

// The whole tree is marked at once, so updates and Find skip it from now on, but only its top is
// queued. The pending check keeps an object from being queued twice.
void World::Destroy(GameObject* obj) {
  if (!obj || obj->IsDestroyPending() || obj->IsDestroyed()) return;
  obj->ForEachInTree([](GameObject& g) {
    g._destroyPending = true;
    for (auto& c : g._components) c->_destroyPending = true;
  });
  _destroyObjects.emplace_back(obj);
}

void World::Destroy(Component* c) {
  if (!c || c->IsDestroyPending() || c->IsDestroyed()) return;
  c->_destroyPending = true;
  _destroyComponents.emplace_back(c);
}

// Moves the topmost ancestor with its whole tree, whichever object was passed. SwapActiveScene
// destroys only the active scene's roots, so the tree outlives it. No wake or sleep callbacks run
// here.
void World::DontDestroyOnLoad(GameObject* obj) {
  if (!obj) return;
  GameObject* root = obj;
  while (root->_transform._parent) root = root->_transform._parent;
  if (root->_scene == _persistent.get()) return;
  Scene* from = root->_scene;
  if (!from) return;
  auto& roots = from->_roots;
  auto it = std::find_if(roots.begin(), roots.end(), [&](auto& p) { return p.get() == root; });
  if (it == roots.end()) return;
  auto keep = *it;
  roots.erase(it);
  keep->SetSceneRecursive(_persistent.get());
  _persistent->_roots.push_back(std::move(keep));
}

void World::DetachFromOwner(GameObject* obj) {
  std::vector<std::shared_ptr<GameObject>>* list = nullptr;
  if (obj->_transform._parent)
    list = &obj->_transform._parent->_transform._children;
  else if (obj->_scene)
    list = &obj->_scene->_roots;
  if (!list) return;
  auto it = std::find_if(list->begin(), list->end(), [&](auto& p) { return p.get() == obj; });
  if (it == list->end()) return;
  auto hold = *it;  // keeps the tree alive until the callbacks below are done
  list->erase(it);
  obj->_transform._parent = nullptr;
  obj->SetSceneRecursive(nullptr);
  hold->ForEachInTree([](GameObject& g) {
    g._destroyed = true;
    for (auto& c : g._components) c->_destroyed = true;
  });
}

// The order matters: OnDisable comes first through SleepTree, then OnDestroy while the objects are
// still linked to their parent and scene, and only then is the tree detached and marked destroyed.
void World::DestroyNow(GameObject* obj) {
  if (obj->IsDestroyed()) return;
  if (obj->activeInHierarchy()) SleepTree(*obj);
  std::vector<Ref<GameObject>> objs;
  obj->ForEachInTree([&](GameObject& g) { objs.emplace_back(&g); });
  for (auto& ref : objs) {
    GameObject* g = ref.get();
    if (!g) continue;
    auto comps = g->_components;
    for (auto& c : comps) {
      // Repeated here because an inactive tree skipped SleepTree, and an OnDisable may have
      // started something new.
      StopRoutinesOf(c.get());
      CancelTimersOf(c.get());
      // A component that never woke has nothing to undo, so it gets no OnDestroy.
      if (c->_awoken) c->OnDestroy();
    }
  }
  DetachFromOwner(obj);
}

void World::DestroyNow(Component* c) {
  if (c->IsDestroyed()) return;
  SleepComponent(*c);
  StopRoutinesOf(c);
  CancelTimersOf(c);
  if (c->_awoken) c->OnDestroy();
  GameObject* g = c->_gameObject;
  if (!g) return;
  auto& list = g->_components;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
  if (it == list.end()) return;
  auto hold = *it;
  list.erase(it);
  // The local shared pointer still owns the component after the erase, so this write is valid.
  c->_destroyed = true;
}

void World::ProcessDestroys() {
  // OnDestroy may destroy more; keep going until the queue is empty.
  for (int guard = 0; guard < 16 && (!_destroyObjects.empty() || !_destroyComponents.empty());
       ++guard) {
    // Moving the queue out lets OnDestroy append to the member while this batch is walked; the
    // next round picks those up. After 16 rounds the rest stays queued for the next call.
    auto comps = std::move(_destroyComponents);
    _destroyComponents.clear();
    for (auto& r : comps)
      if (auto* c = r.get()) DestroyNow(c);
    auto objs = std::move(_destroyObjects);
    _destroyObjects.clear();
    for (auto& r : objs)
      if (auto* g = r.get()) DestroyNow(g);
  }
}

void World::SwapActiveScene(std::unique_ptr<Scene> scene) {
  // The new scene becomes active before the old objects go, so a root that an OnDestroy adds
  // without naming a scene lands in the new one.
  auto old = std::move(_active);
  _active = std::move(scene);
  // The old scene's objects go now, as a real engine unloads them.
  auto roots = old->_roots;
  for (auto& r : roots) {
    r->_scene = old.get();
    if (!r->IsDestroyed()) DestroyNow(r.get());
  }
  // Copied because an Awake may add roots to the scene while it is being walked.
  auto newRoots = _active->_roots;
  for (auto& r : newRoots) WakeTree(*r);
}

RoutineId World::StartRoutine(Component* owner, Routine routine) {
  // Ids start at 1, so 0 can stand for "not started". Routines, timers and frame hooks draw from
  // the same counter.
  if (!routine.Valid()) return 0;
  auto e = std::make_unique<RoutineEntry>();
  e->id = _nextId++;
  e->ownerRaw = owner;
  e->owner = Ref<Component>(owner);
  e->routine = std::move(routine);
  RoutineId id = e->id;
  // Resume may start further routines and make the vector grow; the entry itself sits on the heap
  // and does not move.
  RoutineEntry* raw = e.get();
  _routines.push_back(std::move(e));
  // Runs at once up to its first wait.
  raw->running = true;
  raw->routine.Resume();
  raw->running = false;
  auto& p = raw->routine.Promise();
  if (p.error) {
    LogRoutineFailure(p.error);
    raw->dead = true;
  }
  if (raw->routine.Done()) raw->dead = true;
  // The id is returned even if the routine finished or failed in its first run; stopping it then
  // has no effect.
  return id;
}

void World::StopRoutine(RoutineId id) {
  for (auto& e : _routines)
    if (e->id == id) e->dead = true;
}

void World::StopRoutinesOf(const Component* owner) {
  for (auto& e : _routines)
    if (e->ownerRaw == owner) e->dead = true;
}

std::size_t World::RoutineCount() const {
  return static_cast<std::size_t>(
      std::count_if(_routines.begin(), _routines.end(), [](auto& e) { return !e->dead; }));
}

std::size_t World::TimerCount() const {
  return static_cast<std::size_t>(
      std::count_if(_timers.begin(), _timers.end(), [](auto& e) { return !e->dead; }));
}

// Runs twice a frame: the first pass handles every kind of wait except EndOfFrame, the second only
// that one.
void World::RunRoutines(bool endOfFrame) {
  const std::int64_t frame = Time::frameCount();
  const std::size_t count = _routines.size();  // new ones wait for the next frame
  for (std::size_t i = 0; i < count && i < _routines.size(); ++i) {
    RoutineEntry* e = _routines[i].get();
    if (e->dead || e->running) continue;
    Component* owner = e->owner.get();
    // A routine whose owner is gone or inactive ends here instead of pausing.
    if (!owner || !owner->gameObject() || !owner->gameObject()->activeInHierarchy()) {
      e->dead = true;
      continue;
    }
    auto& p = e->routine.Promise();
    bool ready = false;
    switch (p.kind) {
      case WaitKind::EndOfFrame:
        ready = endOfFrame;
        break;
      case WaitKind::None:
        ready = !endOfFrame;
        break;
      case WaitKind::NextFrame:
        // A wait stamped with the current frame is not ready yet: one stamped 41 can resume from
        // frame 42 on. The timed waits below have the same test, so even a wait of zero seconds
        // does not end in the frame it is stamped with.
        ready = !endOfFrame && frame > p.frame;
        break;
      case WaitKind::GameTime:
        ready = !endOfFrame && frame > p.frame && Time::time() >= p.until;
        break;
      case WaitKind::RealTime:
        ready = !endOfFrame && frame > p.frame && Time::unscaledTime() >= p.until;
        break;
      case WaitKind::Until:
        // The condition is the routine's own code: if it throws, the routine fails.
        try {
          // The frame test comes first, so the condition is not called in the stamped frame. An
          // empty condition is never ready.
          ready = !endOfFrame && frame > p.frame && p.condition && p.condition();
        } catch (...) {
          LogRoutineFailure(std::current_exception());
          e->dead = true;
          continue;
        }
        break;
    }
    if (!ready) continue;
    // The old wait is used up before resuming, as the resumed code may set a new one. If it sets
    // none, the routine is ready again in the next frame's first pass.
    p.kind = WaitKind::None;
    e->running = true;
    e->routine.Resume();
    e->running = false;
    if (p.error) {
      LogRoutineFailure(p.error);
      e->dead = true;
    }
    if (e->routine.Done()) e->dead = true;
  }
  std::erase_if(_routines, [](auto& e) { return e->dead && !e->running; });
}

TimerId World::AddTimer(Component* owner, std::function<void()> fn, float delay, float rate) {
  auto t = std::make_unique<TimerEntry>();
  t->id = _nextId++;
  t->ownerRaw = owner;
  t->owner = Ref<Component>(owner);
  t->fn = std::move(fn);
  // A delay of 0 is due at the next RunTimers, even if game time stands still.
  t->next = Time::time() + delay;
  t->rate = rate;
  TimerId id = t->id;
  _timers.push_back(std::move(t));
  return id;
}

void World::CancelTimer(TimerId id) {
  for (auto& t : _timers)
    if (t->id == id) t->dead = true;
}

void World::CancelTimersOf(const Component* owner) {
  for (auto& t : _timers)
    if (t->ownerRaw == owner) t->dead = true;
}

void World::RunTimers() {
  const double now = Time::time();
  // Timers that a callback adds lie beyond this count and wait for the next run.
  const std::size_t count = _timers.size();
  for (std::size_t i = 0; i < count && i < _timers.size(); ++i) {
    TimerEntry* t = _timers[i].get();
    if (t->dead) continue;
    Component* owner = t->owner.get();
    if (!owner || !owner->gameObject() || !owner->gameObject()->activeInHierarchy()) {
      t->dead = true;
      continue;
    }
    // A rate shorter than the frame fires several times, so the count keeps up with time.
    while (!t->dead && now >= t->next) {
      // Steps on from the due time, not from now, so late frames cause no drift. With next 1.0,
      // rate 0.25 and now 1.6 it fires for 1.0, 1.25 and 1.5, then stops at 1.75. A one-shot is
      // marked dead before its call, so it cannot fire again.
      if (t->rate > 0)
        t->next += t->rate;
      else
        t->dead = true;
      auto fn = t->fn;  // the callback may cancel its own timer
      try {
        fn();
      } catch (const std::exception& ex) {
        Log::Error(std::string("timer failed: ") + ex.what());
      }
    }
  }
  std::erase_if(_timers, [](auto& t) { return t->dead; });
}

std::uint64_t World::AddFrameHook(std::function<void()> hook) {
  const std::uint64_t id = _nextId++;
  _frameHooks.emplace_back(id, std::move(hook));
  return id;
}

void World::RemoveFrameHook(std::uint64_t id) {
  std::erase_if(_frameHooks, [id](auto& h) { return h.first == id; });
}

void World::ApplicationPause(bool paused) {
  for (Component* c : LiveComponents()) c->OnApplicationPause(paused);
}

void World::ApplicationQuit() {
  for (Component* c : LiveComponents()) c->OnApplicationQuit();
}

void World::Reset() {
  _routines.clear();
  _timers.clear();
  _destroyObjects.clear();
  _destroyComponents.clear();
  for (Scene* s : {_active.get(), _persistent.get()}) {
    auto roots = s->_roots;
    for (auto& r : roots)
      if (!r->IsDestroyed()) DestroyNow(r.get());
  }
  // Cleared again, because OnDisable or OnDestroy may have started routines or timers during the
  // teardown.
  _routines.clear();
  _timers.clear();
  _active = std::make_unique<Scene>("");
  _persistent = std::make_unique<Scene>("DontDestroyOnLoad");
}

}  // namespace engine
