/*
 * Moves a player over floors, against walls, under a slab and through ladder triggers, and checks
 * where it ends up and whether it is grounded, crouched or climbing. Tests mostly write to the
 * input source and step the world at a fixed step; walker fields are set by hand where a state has
 * to exist without the play that leads to it. The transform sits at the player's feet, so a height
 * near 0 means standing on the floor.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "kit/shooter/LadderHandler.h"
#include "tests/kit/shooter/ShooterWorld.h"

namespace shootertest {
namespace {

constexpr float kStep = 0.02f;  // one physics step a frame

class WalkerTest : public ShooterWorld {
 protected:
  static float Feet(const Player& p) { return p.obj->transform()->position().y; }
  static float Z(const Player& p) { return p.obj->transform()->position().z; }
};

TEST_F(WalkerTest, FallsLandsAndJumps) {
  Floor();
  Player p = MakePlayer({0, 3, 0});
  Frames(3, kStep);
  EXPECT_FALSE(p.walker->grounded());
  EXPECT_LT(Feet(p), 3.0f);
  RunFor(1.5, kStep);
  ASSERT_TRUE(p.walker->grounded());
  EXPECT_NEAR(Feet(p), 0.0f, 0.05f);
  // A jump leaves the ground, peaks near v^2 / 2g and comes back down.
  p.input->jumpPress = true;
  Frames(1, kStep);
  // The input does not reset itself; left set, it would ask for another jump on landing.
  p.input->jumpPress = false;
  EXPECT_FALSE(p.walker->grounded());
  float peak = 0.0f;
  // The limit of 100 steps is two seconds, so a walker that does not come down ends the loop and
  // fails the grounded check below instead of hanging.
  for (int i = 0; i < 100 && !p.walker->grounded(); ++i) {
    Frames(1, kStep);
    peak = std::max(peak, Feet(p));
  }
  const float expected = p.walker->jumpSpeed * p.walker->jumpSpeed / (2 * p.walker->gravity);
  EXPECT_NEAR(peak, expected, 0.15f);
  EXPECT_TRUE(p.walker->grounded());
  EXPECT_NEAR(Feet(p), 0.0f, 0.05f);
}

TEST_F(WalkerTest, WalksRunsAndCrouchesAtTheirSpeeds) {
  struct Case {
    float moveY;
    bool crouch;
    float speed;
  };
  // Speeds are in units a second. Input of 1.5 walks at 4 and half of that at 2, full input runs
  // at 7, and crouching holds the same full input down to 2.
  for (const Case c : {Case{1.5f, false, 4.0f}, Case{3.0f, false, 7.0f}, Case{3.0f, true, 2.0f},
                       Case{0.75f, false, 2.0f}}) {
    Clean();
    Floor();
    Player p = MakePlayer({0, 0.02f, 0});
    // The player starts slightly above the floor; this lets it land before its pace is measured.
    RunFor(0.2, kStep);
    p.input->crouchHold = c.crouch;
    p.input->moveY = c.moveY;
    Frames(5, kStep);  // settle into the pace
    const float start = Z(p);
    RunFor(1.0, kStep);
    EXPECT_NEAR(Z(p) - start, c.speed, 0.15f) << c.moveY << (c.crouch ? " crouched" : "");
    EXPECT_TRUE(p.walker->grounded());
    EXPECT_EQ(p.walker->crouched, c.crouch);
  }
}

TEST_F(WalkerTest, WallStopsThePlayerAndTheLowCeilingKeepsItCrouched) {
  Floor();
  Box("Wall", {0, 1.5f, 5}, {6, 3, 0.4f});
  Player p = MakePlayer({0, 0.02f, 0});
  p.input->moveY = 3.0f;
  RunFor(3.0, kStep);
  // The near face of the wall is at 5 - 0.2 = 4.8 and the capsule stops its radius of 0.4 short of
  // it, at 4.4. The next check shows that the player did get to the wall.
  EXPECT_LT(Z(p), 5.0f - 0.2f - p.cc->radius + 0.01f);
  EXPECT_GT(Z(p), 4.0f);
  // Crouched under a slab 1.4 above the floor: letting go of crouch does not stand up into it.
  Clean();
  Floor();
  // The slab covers z from -2 to 2, and its underside is too low for the standing height of 1.8.
  // The player starts outside it at z 3 and backs in crouched.
  Box("Slab", {0, 1.6f, 0}, {4, 0.4f, 4});
  Player q = MakePlayer({0, 0.02f, 3});
  q.input->crouchHold = true;
  q.input->moveY = -1.5f;
  RunFor(1.0, kStep);
  ASSERT_TRUE(q.walker->crouched);
  EXPECT_LT(Z(q), 1.0f);
  q.input->moveY = 0.0f;
  q.input->crouchHold = false;
  Frames(5, kStep);
  EXPECT_TRUE(q.walker->crouched);
  EXPECT_NEAR(q.cc->height, q.walker->crouchHeight, 1e-4f);
  q.input->moveY = 1.5f;  // out from under it
  RunFor(1.5, kStep);
  // Beyond z 2 there is headroom again, and the walker stands up without any new input because
  // crouch was let go earlier.
  EXPECT_FALSE(q.walker->crouched);
  EXPECT_NEAR(q.cc->height, q.walker->standHeight, 1e-4f);
  EXPECT_NEAR(Feet(q), 0.0f, 0.05f);
}

TEST_F(WalkerTest, ClimbsWithForwardInputAndLandsOnlyAfterTheDelay) {
  Floor();
  Player p = MakePlayer({0, 0.02f, 0});
  RunFor(0.2, kStep);
  p.walker->climbing = true;
  p.input->moveY = 1.5f;
  RunFor(1.0, kStep);
  // Input of 1.5 counts as 0.5, so one second of climbing gains half of climbSpeed.
  EXPECT_NEAR(Feet(p), 0.5f * p.walker->climbSpeed, 0.1f);
  EXPECT_NEAR(Z(p), 0.0f, 1e-3f);  // straight up, no walking
  p.input->moveY = 0.0f;
  p.walker->climbing = false;
  RunFor(1.0, kStep);
  ASSERT_NEAR(Feet(p), 0.0f, 0.05f);
  // The feet are already on the floor, yet the walker must report itself off the ground for 0.25
  // s. The two single frames below use up 0.04 s of that, and the 0.3 s run passes its end.
  p.walker->DelayLanding(0.25f);
  Frames(1, kStep);
  EXPECT_FALSE(p.walker->grounded());
  p.input->jumpPress = true;  // no jump before landing
  Frames(1, kStep);
  p.input->jumpPress = false;
  EXPECT_NEAR(Feet(p), 0.0f, 0.05f);
  RunFor(0.3, kStep);
  EXPECT_TRUE(p.walker->grounded());
}

// Writes down which ladder call came.
class FakeLadder : public engine::Component, public kit::LadderHandler {
 public:
  std::vector<std::string> calls;
  void SetPlayerPo() override { calls.push_back("SetPlayerPo"); }
  void setPlayer() override { calls.push_back("setPlayer"); }
};

TEST_F(WalkerTest, LadderEndTriggersCallTheLadder) {
  struct Case {
    bool onLadderGround;  // standing at the top when reaching "po2"
    const char* call;
    bool flagAfter;
  };
  // With the flag clear, "po2" calls setPlayer and sets it; with the flag set, it calls
  // SetPlayerPo and clears it.
  for (const Case c : {Case{false, "setPlayer", true}, Case{true, "SetPlayerPo", false}}) {
    Clean();
    Floor();
    engine::GameObject* ladder = engine::GameObject::Create("Ladder");
    auto* handler = ladder->AddComponent<FakeLadder>();
    const auto trigger = [&](const char* name, float z) {
      // The triggers are children of the ladder, while the handler sits on the ladder itself, so
      // the walker has to look upwards from the volume it entered.
      Box(name, {0, 1, z}, {3, 2, 0.5f}, 0, ladder->transform())->isTrigger = true;
    };
    trigger("po2", 3.0f);
    trigger("po", 6.0f);
    Player p = MakePlayer({0, 0.02f, 0});
    p.walker->onLadderGround = c.onLadderGround;
    p.input->moveY = 1.5f;
    double enteredAt = -1.0;
    // Stops on the frame the call arrives, which makes enteredAt the time of entry, to within a
    // step.
    for (int i = 0; i < 200 && handler->calls.empty(); ++i) {
      Frames(1, kStep);
      enteredAt = engine::Time::time();
    }
    ASSERT_EQ(handler->calls, std::vector<std::string>{c.call});
    EXPECT_EQ(p.walker->onLadderGround, c.flagAfter) << c.call;
    if (c.flagAfter) {
      // Off the top: climbing over, a short wait before landing.
      EXPECT_FALSE(p.walker->climbing);
      EXPECT_NEAR(p.walker->landNotBefore, enteredAt + 0.25, 0.03);
    }
    // "po" clears the flag.
    p.walker->onLadderGround = true;
    // The flag was just set by hand, so that its clearing shows in both rows. Walking on carries
    // the player through "po" at z 6, which calls no ladder method.
    RunFor(1.5, kStep);
    EXPECT_GT(Z(p), 6.0f);
    EXPECT_FALSE(p.walker->onLadderGround) << c.call;
    EXPECT_EQ(handler->calls.size(), 1u);
  }
}

}  // namespace
}  // namespace shootertest
