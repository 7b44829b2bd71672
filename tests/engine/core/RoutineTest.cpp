/*
 * Pins down when routines resume, in what order, and what ends them. Tests start coroutines on the
 * `owner` probe, step the world with Tick, and compare counters or the call list. Routines and
 * probes write to the same list, which is how their order within a frame becomes visible. A
 * default Tick is 0.125 s, a binary fraction, so sums of steps are exact and a wait ends in a
 * predictable frame. Counters are passed by pointer and have to outlive the routines that write to
 * them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "tests/engine/core/EngineTest.h"

namespace engine::enginetest {
namespace {

using Strings = std::vector<std::string>;

// Ticks once and empties the call list, so the owner's first-time callbacks are over and expected
// lists begin with Owner.Update. That tick also means game time already stands at 0.125 s when a
// test begins.
class RoutineTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    owner = MakeProbe("Owner");
    Tick();
    TakeCalls();
  }
  CallProbe* owner = nullptr;
};

// Writes `label` into the call list once the wait is over.
template <class Wait>
Routine NoteAfter(Wait wait, std::string label) {
  // NOLINTNEXTLINE(bugprone-use-after-move): the check reads the suspension as a second pass
  co_await std::move(wait);
  // Both parameters are taken by value and so live in the coroutine frame, where they survive the
  // suspension.
  Calls().push_back(std::move(label));
}

// Counts before it waits: once inside StartCoroutine, then once a frame. After n ticks the counter
// is n + 1.
Routine CountFrames(int* frames) {
  for (;;) {
    ++*frames;
    co_await NextFrame{};
  }
}

// Raises `reached` just before throwing, so a value of 1 shows that the body got there and was not
// run again. With `frames` at 0 it throws while StartCoroutine is still running.
Routine ThrowAfterFrames(int frames, int* reached) {
  for (int i = 0; i < frames; ++i) co_await NextFrame{};
  ++*reached;
  throw std::runtime_error("boom");
}

TEST_F(RoutineTest, WaitForSecondsFollowsGameTimeAndStandsStillWhilePaused) {
  bool done = false;
  // The pointer is a parameter, not a capture: captures live in the lambda object, which is gone
  // after this statement, while parameters are kept in the coroutine frame.
  owner->StartCoroutine([](bool* d) -> Routine {
    co_await WaitForSeconds{0.5f};
    *d = true;
  }(&done));
  Tick(3);  // 0.375 s
  EXPECT_FALSE(done);
  Time::SetTimeScale(0.0f);
  Tick(20);  // real seconds pass, game time does not
  EXPECT_FALSE(done);
  Time::SetTimeScale(1.0f);
  // 0.375 s before the pause plus this 0.125 s make exactly 0.5 s.
  Tick();
  EXPECT_TRUE(done);
}

TEST_F(RoutineTest, WaitForSecondsRealtimeRunsWhilePaused) {
  bool done = false;
  owner->StartCoroutine([](bool* d) -> Routine {
    co_await WaitForSecondsRealtime{0.5f};
    *d = true;
  }(&done));
  // Stops game time right after the start, so the four steps of 0.125 s count on the real clock
  // alone.
  Time::SetTimeScale(0.0f);
  Tick(3);
  EXPECT_FALSE(done);
  Tick();
  EXPECT_TRUE(done);
}

TEST_F(RoutineTest, EachWaitResumesInItsPartOfTheFrame) {
  // Started outside the frame; each resumes in frame 1 except where noted.
  owner->StartCoroutine(NoteAfter(NextFrame{}, "next"));
  owner->StartCoroutine(NoteAfter(EndOfFrame{}, "end"));
  owner->StartCoroutine(NoteAfter(WaitForSeconds{kStep}, "seconds"));
  bool flag = false;
  owner->StartCoroutine(NoteAfter(WaitUntil{[&flag] { return flag; }}, "until"));
  Tick();
  // "next" and "seconds" come between the Update and LateUpdate passes, "end" after both. "until"
  // is absent because its condition is still false.
  EXPECT_EQ(TakeCalls(), (Strings{"Owner.Update", "next", "seconds", "Owner.LateUpdate", "end"}));
  Tick(2);
  EXPECT_EQ(TakeCalls(),
            (Strings{"Owner.Update", "Owner.LateUpdate", "Owner.Update", "Owner.LateUpdate"}));
  flag = true;
  Tick();
  EXPECT_EQ(TakeCalls(), (Strings{"Owner.Update", "until", "Owner.LateUpdate"}));
}

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWait) {
  int frames = 0;
  owner->StartCoroutine(CountFrames(&frames));
  EXPECT_EQ(frames, 1);
  Tick(3);
  EXPECT_EQ(frames, 4);  // once a frame, never twice
}

TEST_F(RoutineTest, WaitsEndingInTheSameFrameResumeInStartOrder) {
  // Four routines that all end in frame 4 (0.5 s), started in an order unlike their waits.
  owner->StartCoroutine(NoteAfter(WaitForSecondsRealtime{0.5f}, "first"));
  owner->StartCoroutine([]() -> Routine {
    // The second wait counts from the frame in which the first one ended: frame 2, then frame 4.
    co_await WaitForSeconds{0.25f};
    co_await WaitForSeconds{0.25f};
    Calls().push_back("second");
  }());
  owner->StartCoroutine([]() -> Routine {
    for (int i = 0; i < 4; ++i) co_await NextFrame{};
    Calls().push_back("third");
  }());
  // The clock started at 0.125 s because of SetUp, so 0.625 s is reached in frame 4 like the
  // others.
  owner->StartCoroutine(NoteAfter(WaitUntil{[] { return Time::time() >= 0.625; }}, "fourth"));
  owner->StartCoroutine(NoteAfter(WaitForSeconds{0.5f}, "fifth"));
  Tick(3);
  EXPECT_EQ(TakeCalls().size(), 6u);  // only Updates and LateUpdates so far
  Tick();
  EXPECT_EQ(TakeCalls(), (Strings{"Owner.Update", "first", "second", "third", "fourth", "fifth",
                                  "Owner.LateUpdate"}));
}

TEST_F(RoutineTest, EndsWhenItsComponentIsDestroyed) {
  int frames = 0;
  owner->StartCoroutine(CountFrames(&frames));
  Destroy(owner);
  Tick();  // still runs in the frame of the Destroy call
  // Taken after the tick, since Destroy lets the current frame finish; from here on the count must
  // not move.
  const int atDestroy = frames;
  Tick(3);
  EXPECT_EQ(frames, atDestroy);
  EXPECT_EQ(World::Instance().RoutineCount(), 0u);
}

TEST_F(RoutineTest, EndsWhenItsObjectOrAParentIsDeactivatedAndStaysEnded) {
  CallProbe* child = MakeProbe("Child", owner->transform());
  int ownFrames = 0, childFrames = 0;
  owner->StartCoroutine(CountFrames(&ownFrames));
  child->StartCoroutine(CountFrames(&childFrames));
  Tick();
  owner->gameObject()->SetActive(false);
  // Checked without a tick in between: SetActive(false) ends the routines at once, the child's
  // included.
  EXPECT_EQ(World::Instance().RoutineCount(), 0u);
  owner->gameObject()->SetActive(true);
  Tick(3);
  // One run at the start and one in the first tick. Reactivating the object does not bring a
  // routine back.
  EXPECT_EQ(ownFrames, 2);
  EXPECT_EQ(childFrames, 2);
}

TEST_F(RoutineTest, StopCoroutineEndsOnlyThatRoutine) {
  int a = 0, b = 0;
  RoutineId first = owner->StartCoroutine(CountFrames(&a));
  owner->StartCoroutine(CountFrames(&b));
  owner->StopCoroutine(first);
  Tick(2);
  // `a` ran only inside StartCoroutine; `b` ran there and in two frames.
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 3);
  owner->StopAllCoroutines();
  Tick();
  EXPECT_EQ(b, 3);
}

struct ThrowCase {
  const char* name;
  int framesBeforeThrow;  // 0: throws before its first wait
};
// Found by gtest through argument-dependent lookup, so failures show the case name and not raw
// bytes.
void PrintTo(const ThrowCase& c, std::ostream* os) { *os << c.name; }

class RoutineThrowTest : public RoutineTest, public ::testing::WithParamInterface<ThrowCase> {};

// Four ticks go beyond the later throw in frame 2, so a routine resumed after its error would
// show. The other routine gives 1 + 4 = 5, and the owner 4 Updates plus 4 LateUpdates.
TEST_P(RoutineThrowTest, IsLoggedAndStoppedWhileOthersGoOn) {
  int reached = 0, other = 0;
  owner->StartCoroutine(ThrowAfterFrames(GetParam().framesBeforeThrow, &reached));
  owner->StartCoroutine(CountFrames(&other));
  Tick(4);
  EXPECT_EQ(reached, 1);
  EXPECT_EQ(other, 5);
  EXPECT_TRUE(LoggedError("boom"));
  EXPECT_EQ(World::Instance().RoutineCount(), 1u);
  EXPECT_EQ(TakeCalls().size(), 8u);  // the owner went on updating
}

TEST_F(RoutineTest, ThrowingWaitConditionIsLoggedAndStopsItsRoutine) {
  int other = 0, polls = 0;
  owner->StartCoroutine(NoteAfter(WaitUntil{[&polls]() -> bool {
                                    if (++polls == 2) throw std::runtime_error("bad condition");
                                    return false;
                                  }},
                                  "never"));
  owner->StartCoroutine(CountFrames(&other));
  Tick(4);
  // Still 2 after four ticks: once the condition has thrown, it is not asked again.
  EXPECT_EQ(polls, 2);
  EXPECT_EQ(other, 5);
  EXPECT_TRUE(LoggedError("bad condition"));
  EXPECT_EQ(World::Instance().RoutineCount(), 1u);
}

// The lambda turns case names into test names, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(When, RoutineThrowTest,
                         ::testing::Values(ThrowCase{"AtStart", 0}, ThrowCase{"AfterWaiting", 2}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace engine::enginetest
