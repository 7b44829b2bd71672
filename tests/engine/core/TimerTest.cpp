/*
 * Checks timers started with Invoke and InvokeRepeating: when they fire in game time, how they
 * catch up in long frames, and what stops them. Callbacks record the clock or bump a counter while
 * the test ticks the world.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/core/EngineTest.h"

namespace engine::enginetest {
namespace {

// No frame is run in SetUp, so game time is 0 when a test sets its timers and the recorded times
// equal the delays.
class InvokeTimerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    owner = MakeProbe("Owner");
  }
  // Game times at which a timer fired.
  std::vector<double> fired;
  std::function<void()> Record() {
    return [this] { fired.push_back(Time::time()); };
  }
  CallProbe* owner = nullptr;
};

TEST_F(InvokeTimerTest, RepeatingFiresFirstAfterTheDelayThenEveryRate) {
  owner->InvokeRepeating(Record(), 0.5f, 0.25f);
  Tick(16);  // 2 s
  // The doubles can be compared exactly because these delays and steps are all exact in binary.
  EXPECT_EQ(fired, (std::vector<double>{0.5, 0.75, 1.0, 1.25, 1.5, 1.75, 2.0}));
}

TEST_F(InvokeTimerTest, RateShorterThanAFrameStillFiresEveryRate) {
  // 1/16 s apart over 1 s of quarter-second frames: 0, 1/16, ..., 1.
  int calls = 0;
  owner->InvokeRepeating([&calls] { ++calls; }, 0.0f, 0.0625f);
  // The first frame fires 5 times, for 0 to 0.25 s inclusive, and the other three 4 times each: 5
  // + 12 = 17.
  Tick(4, 0.25f);
  EXPECT_EQ(calls, 17);
}

TEST_F(InvokeTimerTest, FollowsGameTime) {
  owner->InvokeRepeating(Record(), 0.25f, 0.25f);
  Tick(2);
  Time::SetTimeScale(0.0f);
  Tick(10);
  Time::SetTimeScale(2.0f);  // game time now runs at 0.25 a frame
  Tick(2);
  EXPECT_EQ(fired, (std::vector<double>{0.25, 0.5, 0.75}));
}

TEST_F(InvokeTimerTest, CancelledTimersStop) {
  int a = 0, b = 0, once = 0;
  TimerId first = owner->InvokeRepeating([&a] { ++a; }, kStep, kStep);
  owner->InvokeRepeating([&b] { ++b; }, kStep, kStep);
  owner->Invoke([&once] { ++once; }, kStep);
  Tick(2);
  owner->CancelInvoke(first);
  Tick(2);
  // `a` fired at 0.125 and 0.25 before it was cancelled; `b` went on for two more frames.
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 4);
  EXPECT_EQ(once, 1);
  owner->CancelInvoke();
  Tick(2);
  EXPECT_EQ(b, 4);
}

TEST_F(InvokeTimerTest, CallbackCanCancelItsOwnTimerEvenWhenCatchingUp) {
  int calls = 0;
  TimerId id = 0;
  // The callback takes `id` by reference because it is assigned only when this call returns. The
  // first 0.25 s frame has about 25 firings due, so the third call cancels in the middle of the
  // catch-up and the rest must be dropped.
  id = owner->InvokeRepeating(
      [&] {
        if (++calls == 3) owner->CancelInvoke(id);
      },
      0.0f, 0.01f);
  Tick(3, 0.25f);
  EXPECT_EQ(calls, 3);
}

TEST_F(InvokeTimerTest, EndsWithItsOwner) {
  int calls = 0;
  owner->InvokeRepeating([&calls] { ++calls; }, kStep, kStep);
  Tick();
  owner->gameObject()->SetActive(false);
  owner->gameObject()->SetActive(true);
  // Reactivating the owner does not bring its timer back, so the count stays at the one firing
  // before.
  Tick(2);
  EXPECT_EQ(calls, 1);

  owner->InvokeRepeating([&calls] { ++calls; }, kStep, kStep);
  Destroy(owner->gameObject());
  Tick(3);
  // The second timer may fire once more in the frame of the Destroy call, but not in the two after
  // it.
  EXPECT_LE(calls, 2);
}

}  // namespace
}  // namespace engine::enginetest
