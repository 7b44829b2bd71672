#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "kit/tween/Tween.h"
#include "tests/kit/tween/TweenFixture.h"

namespace {

using kit::LoopType;
using kit::Tween;

class SequenceTest : public kittest::TweenFixture {
 protected:
  void SetUp() override {
    TweenFixture::SetUp();
    obj = engine::GameObject::Create("Animated");
  }
  float X() const { return obj->transform()->localPosition.x; }
  float S() const { return obj->transform()->localScale.x; }

  // Move x to 1, callback, move x on to 3 while scaling to 2; one second each.
  kit::SequenceHandle Build() {
    auto seq = Tween::Sequence();
    seq.Append(Tween::Move(obj, {1, 0, 0}, 1.0f).OnComplete([this] { log.push_back("moved"); }))
        .AppendCallback([this] { log.push_back("callback"); })
        .Append(Tween::Move(obj, {3, 0, 0}, 1.0f))
        .Join(Tween::Scale(obj, 2.0f, 1.0f).OnComplete([this] { log.push_back("scaled"); }));
    seq.OnComplete([this] { log.push_back("done"); });
    return seq;
  }

  engine::GameObject* obj = nullptr;
  std::vector<std::string> log;
};

TEST_F(SequenceTest, StepsPlayInOrderAndJoinRunsAlongside) {
  auto seq = Build();
  EXPECT_FLOAT_EQ(seq.Length(), 2.0f);
  Frames(5);
  EXPECT_NEAR(X(), 0.5f, 1e-4f);
  EXPECT_EQ(S(), 1.0f);  // the joined scale waits for its place
  EXPECT_TRUE(log.empty());
  Frames(10);
  // The second move starts from where the first one left the object.
  EXPECT_NEAR(X(), 2.0f, 1e-4f);
  EXPECT_NEAR(S(), 1.5f, 1e-4f);
  EXPECT_EQ(log, (std::vector<std::string>{"moved", "callback"}));
  Frames(6);
  EXPECT_EQ(X(), 3.0f);
  EXPECT_EQ(S(), 2.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"moved", "callback", "scaled", "done"}));
  EXPECT_TRUE(seq.IsComplete());
  EXPECT_EQ(kit::Tweens::ActiveCount(), 0u);
}

TEST_F(SequenceTest, IntervalDelaysWhatFollows) {
  auto seq = Tween::Sequence();
  seq.AppendInterval(0.5f).Append(Tween::Move(obj, {1, 0, 0}, 0.5f));
  Frames(4);
  EXPECT_EQ(X(), 0.0f);
  Frames(3);
  EXPECT_NEAR(X(), 0.4f, 1e-4f);
}

TEST_F(SequenceTest, RewindPutsBackTheEarliestStartValues) {
  auto seq = Build();
  Frames(15);
  seq.Rewind();
  EXPECT_EQ(X(), 0.0f);  // not 1, where the second move began
  EXPECT_EQ(S(), 1.0f);
  EXPECT_FALSE(seq.IsPlaying());
  seq.Play();
  log.clear();
  Frames(21);
  EXPECT_EQ(X(), 3.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"moved", "callback", "scaled", "done"}));
}

TEST_F(SequenceTest, YoyoComesBackToTheStartAndRestartRepeatsTheCallbacks) {
  auto yoyo = Build();
  yoyo.SetLoops(2, LoopType::Yoyo);
  Frames(30);  // out and half-way back
  EXPECT_NEAR(X(), 1.0f, 1e-4f);
  EXPECT_EQ(S(), 1.0f);
  Frames(12);
  EXPECT_TRUE(yoyo.IsComplete());
  EXPECT_EQ(X(), 0.0f);
  EXPECT_EQ(S(), 1.0f);
  // Callbacks run going forward only.
  EXPECT_EQ(std::count(log.begin(), log.end(), "callback"), 1);

  int calls = 0;
  auto again = Tween::Sequence();
  again.AppendCallback([&] { ++calls; }).AppendInterval(0.25f).AppendCallback([&] { ++calls; });
  again.SetLoops(3, LoopType::Restart);
  Frames(12);
  EXPECT_EQ(calls, 6);
  EXPECT_TRUE(again.IsComplete());
}

TEST_F(SequenceTest, RealTimeSequenceRunsWhileTheGameIsPaused) {
  engine::Time::SetTimeScale(0.0f);
  auto seq = Build();
  seq.SetRealTime();
  Frames(21);
  EXPECT_TRUE(seq.IsComplete());
  EXPECT_EQ(X(), 3.0f);
}

TEST_F(SequenceTest, DestroyedTargetDropsOutAndTheRestCarriesOn) {
  auto* victim = engine::GameObject::Create("Victim");
  bool reached = false;
  auto seq = Tween::Sequence();
  seq.Append(Tween::Scale(victim, 2.0f, 1.0f))
      .Join(Tween::Move(obj, {1, 0, 0}, 1.0f))
      .AppendCallback([&] { reached = true; });
  Frames(3);
  engine::Destroy(victim);
  Frames(10);
  EXPECT_TRUE(reached);
  EXPECT_TRUE(seq.IsComplete());
  EXPECT_EQ(X(), 1.0f);
  // A sequence is reached by KillTarget through the tweens it holds.
  auto more = Tween::Sequence();
  more.Append(Tween::Move(obj, {5, 0, 0}, 1.0f));
  EXPECT_EQ(kit::Tweens::KillTarget(obj), 1);
}

TEST_F(SequenceTest, RefusedStepsWarnAndLeaveTheLayoutAlone) {
  auto seq = Tween::Sequence();
  auto move = Tween::Move(obj, {1, 0, 0}, 1.0f);
  seq.Append(move);
  auto other = Tween::Sequence();
  other.Append(move);                // already belongs to seq
  other.Append(other);               // itself
  other.Append(kit::TweenHandle());  // nothing
  auto stopped = Tween::Scale(obj, 2.0f, 1.0f);
  stopped.Stop();
  other.Append(stopped);
  other.AppendInterval(-1.0f);
  EXPECT_EQ(warnings.size(), 5u);
  EXPECT_EQ(other.Length(), 0.0f);

  // A tween held by seq cannot take seq in (that would be a loop of sequences).
  auto inner = Tween::Sequence();
  seq.Append(inner);
  inner.Append(seq);
  EXPECT_EQ(warnings.size(), 6u);

  Frames(1);
  seq.AppendInterval(1.0f);  // too late: it has begun
  EXPECT_EQ(warnings.size(), 7u);
  EXPECT_EQ(seq.Length(), 1.0f);

  // Forever has no end to queue behind; it plays once.
  auto forever = Tween::Sequence();
  forever.Append(Tween::Scale(obj, 3.0f, 0.5f).SetLoops(-1));
  EXPECT_EQ(forever.Length(), 0.5f);
}

}  // namespace
