// Named states played on an object: timing, events to receivers, chaining, triggers and
// flags, moves, and the content form the levels use.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineComponents.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/res/ContentBuilder.h"
#include "engine/scene3d/RegisterScene3DComponents.h"
#include "tests/support/WorldFixture.h"

namespace engine {
namespace {

// An eighth is exact in binary, so summed steps land precisely on times such as 0.25 and 1.0, and
// events due at those times don't slip by a frame.
constexpr float kStep = 0.125f;

// Keeps the event names in arrival order, repeats included, so tests can check both order and
// count.
class Recorder : public Component, public AnimationEventReceiver {
 public:
  std::vector<std::string> got;
  bool OnAnimationEvent(std::string_view name) override {
    got.emplace_back(name);
    return name != "Unknown";
  }
};

class AnimatorTest : public testsupport::WorldFixture {
 protected:
  // The object stays inactive until its states and default are set, so the animator first becomes
  // active with its data complete. The recorder sits on the same object to receive the events.
  // With no default state named, the tests expect the first one in the list to play.
  Animator* Make(std::vector<Animator::State> states, std::string first = "") {
    obj = GameObject::Create("Anim");
    obj->SetActive(false);
    rec = obj->AddComponent<Recorder>();
    auto* a = obj->AddComponent<Animator>();
    a->states = std::move(states);
    a->defaultState = std::move(first);
    obj->SetActive(true);
    return a;
  }
  GameObject* obj = nullptr;
  Recorder* rec = nullptr;
};

// After one frame the time is 0.125, short of the first event; the second frame reaches 0.25 and
// fires it. Six more reach 1.0, where the final event fires and Idle takes over in the same frame.
TEST_F(AnimatorTest, AStatePlaysThroughFiresItsEventsOnceAndHandsOverToTheNext) {
  Animator::State plant{"BombPlant_1", 1.0f};
  plant.events = {{0.25f, "C4Click"}, {1.0f, "C4Ready"}};
  plant.next = "Idle";
  auto* a = Make({plant, {"Idle", 2.0f, true}});
  EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).name, "BombPlant_1");
  Frames(1, kStep);
  EXPECT_TRUE(rec->got.empty());
  Frames(1, kStep);
  EXPECT_EQ(rec->got, (std::vector<std::string>{"C4Click"}));
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
  Frames(6, kStep);
  EXPECT_EQ(rec->got, (std::vector<std::string>{"C4Click", "C4Ready"}));
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  // Half a second into Idle the count is still two, so the finished state's events don't fire
  // again.
  Frames(4, kStep);
  EXPECT_EQ(rec->got.size(), 2u);
}

// Six frames make 0.75 s of a 0.5 s state, a normalized time of 1.5. It isn't capped at 1, so code
// can wait for a value past the end.
TEST_F(AnimatorTest, AStateWithoutNextKeepsGrowingPastOne) {
  auto* a = Make({{"BombPlant_1", 0.5f}});
  Frames(6, kStep);
  auto info = a->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(info.IsName("BombPlant_1"));
  EXPECT_GT(info.normalizedTime, 1.0f);
}

// An event at time 0 belongs to the start of a lap, so the first counts as soon as playing begins
// and the third lands exactly on the last frame.
TEST_F(AnimatorTest, ALoopFiresItsEventEveryLap) {
  Animator::State walk{"Walk", 0.5f, true};
  walk.events = {{0.0f, "Step"}};
  Make({walk});
  Frames(8, kStep);  // 1 s: laps at 0, 0.5 and 1.0
  EXPECT_EQ(rec->got.size(), 3u);
}

TEST_F(AnimatorTest, TriggersAndFlagsEnterTheStateTheyName) {
  Animator::State attack{"Fire", 0.25f};
  attack.trigger = "Attack";
  attack.next = "Idle";
  Animator::State die{"Dead", 1.0f};
  die.trigger = "Die";
  auto* a = Make({{"Idle", 1.0f, true}, attack, die}, "Idle");
  // The trigger takes effect inside the call: Fire is current before any frame has run.
  a->SetTrigger("Attack");
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Fire"));
  // Three frames make 0.375 s, past Fire's 0.25 s, so its next state has taken over.
  Frames(3, kStep);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  a->SetBool("Die", true);
  EXPECT_TRUE(a->GetBool("Die"));
  Frames(2, kStep);
  a->SetBool("Die", true);  // already on: no restart
  // Two frames into a one-second state give 0.25; a restart by the second SetBool would have put
  // this back to 0.
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
  // A trigger that no state names is ignored and leaves the current state playing.
  a->SetTrigger("Nothing");
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Dead"));
}

TEST_F(AnimatorTest, AMovingStateCarriesTheObjectBetweenItsKeys) {
  Animator::State ride{"Down", 1.0f};
  ride.moves = true;
  ride.fromPosition = {-12, 0, 8};
  ride.toPosition = {-12, -17.6f, 8};
  Make({ride});
  // Half of the one-second ride puts y halfway from 0 to -17.6, at -8.8. The next eight frames run
  // to 1.5 s, where the position holds at the end key instead of overshooting.
  Frames(4, kStep);
  EXPECT_NEAR(obj->transform()->localPosition.y, -8.8f, 1e-4f);
  Frames(8, kStep);
  EXPECT_NEAR(obj->transform()->localPosition.y, -17.6f, 1e-4f);
}

// Component types are registered before Build, which finds them by name. An empty error list shows
// that every key used here is accepted, including whole numbers given for float fields such as
// speed and length.
TEST_F(AnimatorTest, StatesComeFromContent) {
  RegisterEngineComponents();
  RegisterScene3DComponents();
  ContentErrors errors;
  ContentBuilder b(errors, "test");
  auto root = b.Build(nlohmann::json::parse(R"({"name": "C4Ani", "components": [{
    "type": "Animator", "defaultState": "BombPlant_1", "speed": 2,
    "states": [{"name": "BombPlant_1", "length": 3, "events": [{"time": 1.5, "name": "C4Ready"}]},
               {"name": "Lift", "length": 4, "moves": true, "fromPosition": [0, 0, 0],
                "toPosition": [0, -17.6, 0], "trigger": "Go"}]}]})"));
  ASSERT_TRUE(root);
  EXPECT_TRUE(errors.list.empty());
  auto* a = root->GetComponent<Animator>();
  ASSERT_EQ(a->states.size(), 2u);
  EXPECT_EQ(a->states[0].events[0].name, "C4Ready");
  EXPECT_TRUE(a->states[1].moves);
  EXPECT_FLOAT_EQ(a->states[1].toPosition.y, -17.6f);
  EXPECT_EQ(a->states[1].trigger, "Go");
  EXPECT_FLOAT_EQ(a->speed, 2.0f);
}

}  // namespace
}  // namespace engine
