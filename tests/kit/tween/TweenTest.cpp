/*
 * Drives single tweens through whole frames of 0.1 s and checks the values they write, their
 * callbacks and the state their handles report. A tween is set up by chained calls, advanced by
 * the shared runner on each world tick, and then finishes, is stopped, or ends with its target.
 * Since the length of a frame is fixed, the expected values follow from counting frames; tests
 * often run one frame or more beyond the end, so that rounding in the summed time does not matter.
 * The runner is global, which is why several tests also check how many tweens are left in it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "kit/tween/Tween.h"
#include "tests/kit/tween/TweenFixture.h"

namespace {

using kit::Ease;
using kit::LoopType;
using kit::Tween;
using kit::Tweens;

class TweenTest : public kittest::TweenFixture {
 protected:
  void SetUp() override {
    TweenFixture::SetUp();
    obj = engine::GameObject::Create("Tweened");
  }
  engine::GameObject* obj = nullptr;
};

// Adds nothing to Graphic; it gives the colour tweens a component to aim at, one that can also be
// destroyed apart from its object.
struct Swatch : engine::Graphic {};

TEST_F(TweenTest, ReachesTheTargetExactlyAndCompletesOnce) {
  int done = 0;
  auto h =
      Tween::Scale(obj, glm::vec3(2.0f, 3.0f, 4.0f), 1.0f).SetEase(Ease::OutBack).OnComplete([&] {
        ++done;
      });
  EXPECT_TRUE(h.IsPlaying());
  Frames(5);
  EXPECT_TRUE(h.IsPlaying());
  EXPECT_NE(obj->transform()->localScale, glm::vec3(1.0f));
  Frames(10);
  // The comparison is exact, so the last frame has to write the target itself and not a rounded
  // eased value. The run is five frames longer than the tween, which also shows that OnComplete
  // does not fire again.
  EXPECT_EQ(obj->transform()->localScale, glm::vec3(2.0f, 3.0f, 4.0f));
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(h.IsComplete());
  EXPECT_FALSE(h.IsPlaying());
  EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, LoopsEndWhereTheirTypeSays) {
  struct Case {
    LoopType type;
    int loops;
    float end;
  } cases[] = {
      {LoopType::Yoyo, 2, 0.0f}, {LoopType::Yoyo, 3, 10.0f}, {LoopType::Restart, 2, 10.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.loops);
    // The case before may have left the object at 10, and Move takes its start from where the
    // object is.
    obj->transform()->localPosition = glm::vec3(0.0f);
    int done = 0;
    auto h = Tween::Move(obj, glm::vec3(10.0f, 0.0f, 0.0f), 1.0f)
                 .SetLoops(c.loops, c.type)
                 .OnComplete([&] { ++done; });
    Frames(15);  // 1.5 s: half-way through the second pass
    const float mid = obj->transform()->localPosition.x;
    // Both loop types pass 5 at this moment: Yoyo on its way back from 10, Restart on its way out
    // from 0 again.
    EXPECT_NEAR(mid, 5.0f, 1e-3f);
    EXPECT_FALSE(h.IsComplete());
    Frames(c.loops * 10);
    // Yoyo ends at the start after an even number of passes and at the target after an odd number;
    // Restart ends at the target.
    EXPECT_EQ(obj->transform()->localPosition.x, c.end);
    EXPECT_EQ(done, 1);
  }
}

TEST_F(TweenTest, YoyoRunsBackwardsOnTheSecondPass) {
  std::vector<float> xs;
  Tween::Move(obj, glm::vec3(10.0f, 0, 0), 1.0f).SetLoops(2, LoopType::Yoyo).OnStep([&](float) {
    // The step callback runs after the value has been written, so entry i holds the position at (i
    // + 1) * 0.1 s.
    xs.push_back(obj->transform()->localPosition.x);
  });
  Frames(20);
  ASSERT_GE(xs.size(), 20u);
  EXPECT_NEAR(xs[4], 5.0f, 1e-3f);   // 0.5 s out
  EXPECT_NEAR(xs[9], 10.0f, 1e-3f);  // at the far end
  EXPECT_NEAR(xs[14], 5.0f, 1e-3f);  // half-way back
  EXPECT_LT(xs[16], xs[15]);
}

TEST_F(TweenTest, RealTimeTweenRunsWhileTheGameIsPausedAndGameTimeOneWaits) {
  auto* other = engine::GameObject::Create("Other");
  engine::Time::SetTimeScale(0.0f);
  auto real = Tween::Move(obj, glm::vec3(1.0f), 0.5f).SetRealTime();
  auto game = Tween::Move(other, glm::vec3(1.0f), 0.5f);
  Frames(10);
  EXPECT_TRUE(real.IsComplete());
  EXPECT_EQ(obj->transform()->localPosition, glm::vec3(1.0f));
  EXPECT_TRUE(game.IsPlaying());
  // Ten frames have gone by, but at a time scale of zero they add nothing to game time.
  EXPECT_EQ(other->transform()->localPosition, glm::vec3(0.0f));
  engine::Time::SetTimeScale(2.0f);  // game time runs double: 0.5 s in 3 frames of 0.1
  Frames(3);
  EXPECT_TRUE(game.IsComplete());
}

TEST_F(TweenTest, RewindRestoresTheStartAndPlayRunsItAgain) {
  obj->transform()->rect.anchoredPosition = {5.0f, 5.0f};
  int done = 0;
  auto h = Tween::MoveAnchored(obj, {25.0f, -15.0f}, 1.0f).OnComplete([&] { ++done; });
  Frames(4);
  h.Rewind();
  EXPECT_EQ(obj->transform()->rect.anchoredPosition, glm::vec2(5.0f, 5.0f));
  EXPECT_FALSE(h.IsPlaying());
  Frames(3);  // rewound tweens wait for Play
  EXPECT_EQ(obj->transform()->rect.anchoredPosition, glm::vec2(5.0f, 5.0f));
  h.Play();
  // The replay needs its full second: the four frames played before the rewind do not count
  // towards it.
  Frames(11);
  EXPECT_EQ(obj->transform()->rect.anchoredPosition, glm::vec2(25.0f, -15.0f));
  EXPECT_EQ(done, 1);
  // A finished tween can be rewound and replayed too.
  h.Rewind();
  EXPECT_EQ(obj->transform()->rect.anchoredPosition, glm::vec2(5.0f, 5.0f));
  EXPECT_FALSE(h.IsComplete());
  h.Play();
  Frames(11);
  EXPECT_EQ(done, 2);
}

TEST_F(TweenTest, DestroyedTargetEndsTheTweenQuietly) {
  auto* image = obj->AddComponent<Swatch>();
  auto* second = engine::GameObject::Create("Second");
  auto* sprite = second->AddComponent<Swatch>();
  int done = 0;
  auto scale = Tween::Scale(obj, 2.0f, 1.0f).OnComplete([&] { ++done; });
  auto fade = Tween::Fade(image, 0.0f, 1.0f).OnComplete([&] { ++done; });
  auto tint = Tween::Color(sprite, {1, 0, 0, 1}, 1.0f).OnComplete([&] { ++done; });
  Frames(3);
  engine::Destroy(obj);
  engine::Destroy(sprite);  // only the component; its object stays
  Frames(20);
  // A tween that loses its target is neither playing nor complete, and its OnComplete stays
  // silent. Callers that wait for completion must allow for this.
  EXPECT_EQ(done, 0);
  for (const auto* h : {&scale, &fade, &tint}) {
    EXPECT_FALSE(h->IsPlaying());
    EXPECT_FALSE(h->IsComplete());
  }
  EXPECT_EQ(Tweens::ActiveCount(), 0u);
  // Calls on the dead tween do nothing.
  scale.Rewind();
  scale.Play();
  scale.Stop(true);
  EXPECT_EQ(done, 0);
}

TEST_F(TweenTest, DelayWaitsAndStartValuesAreReadWhenItEnds) {
  auto h = Tween::Move(obj, glm::vec3(10.0f, 0, 0), 1.0f).SetDelay(0.5f);
  Frames(3);
  EXPECT_EQ(obj->transform()->localPosition.x, 0.0f);
  obj->transform()->localPosition.x = 6.0f;  // moved by something else during the delay
  Frames(7);                                 // 0.5 s into the tween
  // Ten frames less the delay of 0.5 s leave half of the tween: from 6 to 10 that is 8. A start
  // value read when the tween was created would have given 5.
  EXPECT_NEAR(obj->transform()->localPosition.x, 8.0f, 1e-3f);
  h.Rewind();
  EXPECT_EQ(obj->transform()->localPosition.x, 6.0f);
}

TEST_F(TweenTest, StopLeavesTheValueAndStopCompleteJumpsToTheEnd) {
  auto* image = obj->AddComponent<Swatch>();
  int done = 0;
  auto half = Tween::Fade(image, 0.0f, 1.0f).OnComplete([&] { ++done; });
  Frames(5);
  half.Stop();
  EXPECT_NEAR(image->color.a, 0.5f, 1e-3f);
  Frames(10);
  EXPECT_NEAR(image->color.a, 0.5f, 1e-3f);
  // A plain Stop does not count as completion, so code that relies on OnComplete needs Stop(true).
  EXPECT_EQ(done, 0);
  EXPECT_FALSE(half.IsComplete());

  // Looping forever has no end, so completing finishes the current pass.
  auto pulse = Tween::Color(image, {0, 1, 0, 1}, 1.0f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] {
    ++done;
  });
  Frames(35);
  EXPECT_TRUE(pulse.IsPlaying());
  pulse.Stop(true);
  EXPECT_EQ(image->color, glm::vec4(0, 1, 0, 1));
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(pulse.IsComplete());
}

TEST_F(TweenTest, KillTargetAndKillByIdReachOnlyTheirTweens) {
  auto* image = obj->AddComponent<Swatch>();
  auto* other = engine::GameObject::Create("Other");
  auto scale = Tween::Scale(obj, 2.0f, 1.0f);
  auto fade = Tween::Fade(image, 0.0f, 1.0f);  // aimed at a component of obj
  auto keep = Tween::Scale(other, 2.0f, 1.0f);
  auto byId = Tween::RotateZ(other, 90.0f, 1.0f);
  // Two are counted: the scale on the object and the fade on its component.
  EXPECT_EQ(Tweens::KillTarget(obj), 2);
  EXPECT_FALSE(scale.IsPlaying());
  EXPECT_FALSE(fade.IsPlaying());
  // With true the tween jumps to its end, so the angle is 90 although no frame has run. The second
  // call returns false because the id is no longer active.
  EXPECT_TRUE(Tweens::Kill(byId.Id(), true));
  EXPECT_FALSE(Tweens::Kill(byId.Id()));
  EXPECT_NEAR(other->transform()->eulerAngles().z, 90.0f, 1e-3f);
  EXPECT_TRUE(keep.IsPlaying());
  EXPECT_EQ(Tweens::ActiveCount(), 1u);
  Tweens::KillAll();
  EXPECT_FALSE(keep.IsPlaying());
  EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, PausedTweenHoldsItsPlace) {
  // The setter does nothing; progress is watched through OnStep alone.
  auto h = Tween::Value(0.0f, 1.0f, 1.0f, [](float) {});
  float seen = -1.0f;
  h.OnStep([&](float t) { seen = t; });
  Frames(3);
  h.Pause();
  EXPECT_FALSE(h.IsPlaying());
  Frames(5);
  EXPECT_NEAR(seen, 0.3f, 1e-4f);
  h.Play();
  // Three frames before the pause and seven after it make up the one second, so the five paused
  // frames were not counted.
  Frames(7);
  EXPECT_TRUE(h.IsComplete());
}

TEST_F(TweenTest, RotateZKeepsTheOtherAnglesAndRotateTurnsPastAHalfCircle) {
  obj->transform()->SetLocalEulerAngles({30.0f, 20.0f, 10.0f});
  Tween::RotateZ(obj, 70.0f, 1.0f);
  Frames(11);
  const glm::quat expected = glm::quat(glm::radians(glm::vec3(30.0f, 20.0f, 70.0f)));
  // A quaternion and its negative describe the same rotation, so equal rotations give a dot
  // product of 1 or -1; hence the absolute value.
  EXPECT_NEAR(std::abs(glm::dot(obj->transform()->localRotation, expected)), 1.0f, 1e-5f);

  auto* spinner = engine::GameObject::Create("Spinner");
  Tween::Rotate(spinner, {0.0f, 0.0f, 270.0f}, 1.0f);
  Frames(5);  // half-way is 135 degrees, not the short way round to -45
  EXPECT_NEAR(spinner->transform()->eulerAngles().z, 135.0f, 1e-2f);
}

TEST_F(TweenTest, MissingTargetGivesAnEmptyHandleAndAWarning) {
  // The setters must accept an empty handle, so that a chain like this one needs no check after
  // creation.
  auto h = Tween::Scale(nullptr, 2.0f, 1.0f).SetEase(Ease::InQuad).OnComplete([] {});
  EXPECT_FALSE(h.IsValid());
  EXPECT_FALSE(h.IsPlaying());
  EXPECT_EQ(h.Id(), 0u);
  h.Stop(true);
  h.Rewind();
  // Only the creation warns; the chained setters, Stop and Rewind on the empty handle stay quiet.
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("Scale"), std::string::npos);
  // An object with nothing to fade is refused the same way.
  EXPECT_FALSE(Tween::Fade(obj, 0.0f, 1.0f).IsValid());
}

TEST_F(TweenTest, CallbacksMayStartAndStopTweensWhileTheRunnerTicks) {
  std::vector<std::string> log;
  auto* other = engine::GameObject::Create("Other");
  // The callback adds one tween and kills another while the runner is going through them, so the
  // runner must cope with its list changing. The call comes at 0.2 s and the chained scale takes
  // 0.2 s more, which fits in the six frames.
  Tween::DelayedCall(0.2f, [&] {
    log.push_back("first");
    Tween::Scale(other, 3.0f, 0.2f).OnComplete([&] { log.push_back("chained"); });
    Tweens::KillTarget(obj);
  });
  auto victim = Tween::Move(obj, glm::vec3(1.0f), 1.0f);
  Frames(6);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "chained"}));
  EXPECT_FALSE(victim.IsPlaying());
  EXPECT_EQ(other->transform()->localScale, glm::vec3(3.0f));
}

TEST_F(TweenTest, TheRunnerTicksOncePerFrameAcrossWorldResets) {
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    Clean();
    float value = -1.0f;
    Tween::Value(0.0f, 1.0f, 1.0f, [&](float v) { value = v; });
    Frames(5);
    // Should the runner be hooked in twice, five frames would count as ten and the value would
    // already be 1.
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    // The setter writes to a variable local to this round, so the tween is ended before that goes
    // out of scope.
    Tweens::KillAll();
  }
  // A world reset alone (clocks left running) also leaves exactly one hook.
  engine::World::Instance().Reset();
  float value = -1.0f;
  Tween::Value(0.0f, 1.0f, 1.0f, [&](float v) { value = v; });
  Frames(2);
  // A second hook would give 0.4 here.
  EXPECT_NEAR(value, 0.2f, 1e-4f);
}

TEST_F(TweenTest, ValueOwnerEndsItWithTheOwner) {
  auto* owner = obj->AddComponent<Swatch>();
  int steps = 0;
  // The owner is not animated: it only makes the tween findable by target, since the setter alone
  // says nothing about whom it belongs to.
  auto h = Tween::Value(
      0.0f, 1.0f, 1.0f, [&](float) { ++steps; }, owner);
  Frames(2);
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(Tweens::KillTarget(obj), 1);  // its game object reaches it as well
  Frames(2);
  EXPECT_EQ(steps, 2);
}

}  // namespace
