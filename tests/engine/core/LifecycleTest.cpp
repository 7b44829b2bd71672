/*
 * Pins down when component callbacks run, relative to each other and to routines, timers and
 * destruction. CallProbe writes its callbacks to a shared list, and the tests tick the world and
 * compare what TakeCalls returns, which also empties the list for the next step. Where something
 * must happen in the middle of a frame, a probe's hook or a small routine does it. Creation and
 * activation act at once, while Start waits for a frame and destruction for the end of one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "tests/engine/core/EngineTest.h"

namespace engine::enginetest {
namespace {

using Strings = std::vector<std::string>;

class ComponentLifecycleTest : public EngineTest {};

// The label is taken by value because the coroutine outlives the call that made it; a reference
// could dangle by the time the routine resumes.
Routine NoteAfterNextFrame(std::string label) {
  co_await NextFrame{};
  Calls().push_back(std::move(label));
}

Routine RunAfterNextFrame(std::function<void()> fn) {
  co_await NextFrame{};
  fn();
}

Routine RunAtEndOfFrame(std::function<void()> fn) {
  co_await EndOfFrame{};
  fn();
}

// Only the calls whose object is `name`.
Strings CallsOf(const Strings& calls, const std::string& name) {
  Strings out;
  // The dot is part of the prefix, so "New" does not also match an object called "Newer".
  for (auto& c : calls)
    if (c.rfind(name + ".", 0) == 0) out.push_back(c);
  return out;
}

TEST_F(ComponentLifecycleTest, OneObjectSeesEachCallbackInOrderOverItsLife) {
  CallProbe* a = MakeProbe("A");
  EXPECT_EQ(TakeCalls(), (Strings{"A.Awake", "A.OnEnable"}));  // at once, not next frame
  Tick();
  EXPECT_EQ(TakeCalls(), (Strings{"A.Start", "A.Update", "A.LateUpdate"}));
  Tick();
  EXPECT_EQ(TakeCalls(), (Strings{"A.Update", "A.LateUpdate"}));

  a->gameObject()->SetActive(false);
  EXPECT_EQ(TakeCalls(), (Strings{"A.OnDisable"}));
  Tick();
  EXPECT_EQ(TakeCalls(), Strings{});

  a->gameObject()->SetActive(true);  // Awake and Start belong to the first activation only
  EXPECT_EQ(TakeCalls(), (Strings{"A.OnEnable"}));
  Tick();
  EXPECT_EQ(TakeCalls(), (Strings{"A.Update", "A.LateUpdate"}));

  // The hook runs inside Update, so the object is destroyed while its own callback is still on the
  // stack.
  a->hook = [a](std::string_view what) {
    if (what == "Update") Destroy(a->gameObject());
  };
  Tick();
  Strings calls = TakeCalls();
  // Guards the iterator arithmetic below. What comes between Update and the two closing callbacks
  // is left open on purpose of this check: just the first call and the last two are compared.
  ASSERT_GE(calls.size(), 3u);
  EXPECT_EQ(calls.front(), "A.Update");
  EXPECT_EQ(Strings(calls.end() - 2, calls.end()), (Strings{"A.OnDisable", "A.OnDestroy"}));
  Tick();
  EXPECT_EQ(TakeCalls(), Strings{});
}

TEST_F(ComponentLifecycleTest, StartsComeFirstThenUpdatesThenRoutinesThenLateUpdates) {
  CallProbe* a = MakeProbe("A");
  MakeProbe("B");
  a->hook = [a](std::string_view what) {
    // Started during the first frame, the routine waits for the next one, so its label is missing
    // from the first list and sits between the updates and the late updates in the second.
    if (what == "Start") a->StartCoroutine(NoteAfterNextFrame("A.routine"));
  };
  TakeCalls();
  Tick();
  EXPECT_EQ(TakeCalls(), (Strings{"A.Start", "B.Start", "A.Update", "B.Update", "A.LateUpdate",
                                  "B.LateUpdate"}));
  Tick();
  EXPECT_EQ(TakeCalls(),
            (Strings{"A.Update", "B.Update", "A.routine", "A.LateUpdate", "B.LateUpdate"}));
}

TEST_F(ComponentLifecycleTest, DisabledComponentWaitsForItsStartUntilEnabled) {
  CallProbe* a = MakeProbe("A");
  // The probe was already enabled when it was added, so this costs it an OnDisable before it ever
  // had a Start. The Start is kept until a frame finds it enabled.
  a->SetEnabled(false);
  EXPECT_EQ(TakeCalls(), (Strings{"A.Awake", "A.OnEnable", "A.OnDisable"}));
  Tick(3);
  EXPECT_EQ(TakeCalls(), Strings{});
  EXPECT_FALSE(a->isActiveAndEnabled());

  a->SetEnabled(true);
  EXPECT_EQ(TakeCalls(), (Strings{"A.OnEnable"}));
  Tick();
  EXPECT_EQ(TakeCalls(), (Strings{"A.Start", "A.Update", "A.LateUpdate"}));
}

TEST_F(ComponentLifecycleTest, ObjectInactiveFromTheStartAwakesOnlyWhenFirstActivated) {
  GameObject* parent = GameObject::Create("Parent");
  parent->SetActive(false);
  // The component is added under an inactive parent, so even Awake is held back until the parent
  // is activated.
  CallProbe* child = MakeProbe("Child", parent->transform());
  Tick(2);
  EXPECT_EQ(TakeCalls(), Strings{});

  parent->SetActive(true);
  EXPECT_EQ(TakeCalls(), (Strings{"Child.Awake", "Child.OnEnable"}));
  Tick();
  EXPECT_EQ(TakeCalls(), (Strings{"Child.Start", "Child.Update", "Child.LateUpdate"}));
  EXPECT_TRUE(child->isActiveAndEnabled());
}

TEST_F(ComponentLifecycleTest, NeverActivatedObjectGetsNoOnDestroy) {
  GameObject* g = GameObject::Create("Sleeper");
  g->SetActive(false);
  g->AddComponent<CallProbe>();
  // The probe never had its Awake, so there is nothing for OnDestroy to pair with.
  Destroy(g);
  Tick();
  EXPECT_EQ(TakeCalls(), Strings{});
}

// Something made during a frame wakes at once but begins (Start, Update) in the next frame,
// whichever part of the frame made it. An Arm sets a spawner up to call `spawn` in one part of
// the next frame.
using Arm = std::function<void(CallProbe& spawner, std::function<void()> spawn)>;

// The name and the spawn function are captured by value, since the hook runs long after both calls
// have returned. The hook stays in place and fires again in later frames, so spawn has to cope
// with repeated calls.
Arm InCallback(const std::string& callback) {
  return [callback](CallProbe& s, const std::function<void()>& spawn) {
    s.hook = [callback, spawn](std::string_view w) {
      if (w == callback) spawn();
    };
  };
}
// Takes the function that makes the routine, so one helper covers both the next-frame and the
// end-of-frame wait.
Arm InRoutine(Routine (*make)(std::function<void()>)) {
  return [make](CallProbe& s, std::function<void()> spawn) {
    s.StartCoroutine(make(std::move(spawn)));
  };
}
Arm InTimer() {
  // With a delay of zero the timer is expected to fire within the very next tick.
  return [](CallProbe& s, std::function<void()> spawn) { s.Invoke(std::move(spawn), 0.0f); };
}

struct SpawnCase {
  const char* phase;
  Arm arm;
};
// GoogleTest finds this by argument lookup and prints the phase name for a parameter instead of
// its raw bytes.
void PrintTo(const SpawnCase& c, std::ostream* os) { *os << c.phase; }

class SpawnDuringFrameTest : public ComponentLifecycleTest,
                             public ::testing::WithParamInterface<SpawnCase> {};

TEST_P(SpawnDuringFrameTest, BeginsNextFrame) {
  CallProbe* spawner = MakeProbe("Spawner");
  Tick();  // the spawner has started
  TakeCalls();
  bool spawned = false;
  GetParam().arm(*spawner, [&] {
    // A callback hook fires again in the second tick; without this guard a second "New" would add
    // its own Awake and OnEnable to the calls checked there.
    if (spawned) return;
    spawned = true;
    MakeProbe("New");
  });
  Tick();
  ASSERT_TRUE(spawned);
  // Holds even when the spawn happens in the middle of the Update pass: the new object must not be
  // picked up by the rest of that frame.
  EXPECT_EQ(CallsOf(TakeCalls(), "New"), (Strings{"New.Awake", "New.OnEnable"}));
  Tick();
  Strings next = CallsOf(TakeCalls(), "New");
  EXPECT_EQ(next, (Strings{"New.Start", "New.Update", "New.LateUpdate"}));
}

INSTANTIATE_TEST_SUITE_P(Phases, SpawnDuringFrameTest,
                         ::testing::Values(SpawnCase{"Update", InCallback("Update")},
                                           SpawnCase{"LateUpdate", InCallback("LateUpdate")},
                                           SpawnCase{"Routine", InRoutine(RunAfterNextFrame)},
                                           SpawnCase{"EndOfFrame", InRoutine(RunAtEndOfFrame)},
                                           SpawnCase{"Timer", InTimer()}),
                         [](const auto& param_info) {
                           // Becomes the end of the test's name, so a phase must be unique and
                           // made of letters, digits or underscores.
                           return std::string(param_info.param.phase);
                         });

TEST_F(ComponentLifecycleTest, DestroyWaitsForTheEndOfTheFrame) {
  CallProbe* killer = MakeProbe("Killer");
  CallProbe* victim = MakeProbe("Victim");
  CallProbe* child = MakeProbe("Child", victim->transform());
  CallProbe* witness = MakeProbe("Witness");
  // The raw pointers dangle once the objects are gone; a Ref can still be asked and then reads as
  // false.
  Ref<GameObject> victimRef(victim->gameObject());
  Ref<GameObject> childRef(child->gameObject());
  Ref<CallProbe> childProbe(child);
  Tick();
  TakeCalls();

  killer->hook = [&](std::string_view w) {
    if (w == "Update") Destroy(victim->gameObject());
  };
  bool sawPending = false;
  witness->hook = [&](std::string_view w) {
    if (w != "LateUpdate") return;
    // Later in the same frame the object is still there, marked for destruction.
    sawPending = victimRef && victimRef->IsDestroyPending() && childRef;
  };
  Tick();
  EXPECT_TRUE(sawPending);
  Strings calls = TakeCalls();
  // The destruction callbacks come after every LateUpdate.
  auto lastLate = std::find(calls.begin(), calls.end(), "Witness.LateUpdate");
  // Checked first because the range below starts one past this position.
  ASSERT_NE(lastLate, calls.end());
  Strings after(lastLate + 1, calls.end());
  // Sorted because the order among these four callbacks is not part of what is tested, just that
  // they are the only ones left after the last LateUpdate.
  std::sort(after.begin(), after.end());
  EXPECT_EQ(after, (Strings{"Child.OnDestroy", "Child.OnDisable", "Victim.OnDestroy",
                            "Victim.OnDisable"}));
  EXPECT_FALSE(victimRef);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(childProbe);
  EXPECT_EQ(GameObject::Find("Victim"), nullptr);
  // Three roots were made, since Child sits under Victim; without Victim, Killer and Witness
  // remain.
  EXPECT_EQ(World::Instance().ActiveScene().rootCount(), 2);
}

TEST_F(ComponentLifecycleTest, DestroyingAComponentLeavesItsObject) {
  CallProbe* a = MakeProbe("A");
  // Both probes sit on the same object and so log under the same name, "A".
  CallProbe* second = a->gameObject()->AddComponent<CallProbe>();
  Ref<CallProbe> ref(a);
  Ref<GameObject> obj(a->gameObject());
  Tick();
  TakeCalls();

  Destroy(a);
  EXPECT_TRUE(ref);  // until the end of the frame
  // Lookup skips the component as soon as it is marked, though the Ref above still reaches it.
  EXPECT_EQ(obj->GetComponent<CallProbe>(), second);
  Tick();
  EXPECT_FALSE(ref);
  ASSERT_TRUE(obj);
  EXPECT_EQ(obj->Components().size(), 1u);
  Strings calls = TakeCalls();
  // The surviving probe logs to the same list in this frame, so just the last two calls are
  // compared.
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(Strings(calls.end() - 2, calls.end()), (Strings{"A.OnDisable", "A.OnDestroy"}));
  Tick();
  EXPECT_EQ(TakeCalls(), (Strings{"A.Update", "A.LateUpdate"}));  // the one left keeps going
}

}  // namespace
}  // namespace engine::enginetest
