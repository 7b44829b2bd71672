/*
 * Puts a player built in code through damage, revival, healing, trigger zones, input, zoom and
 * hiding, and checks the state left on the controller and the parts around it. A test makes its
 * player, sets input fields or calls the controller directly, then steps frames where components
 * need them to react before the checks. Game hooks are lambdas on the fixture's host that capture
 * the test's locals by reference, so they are set before the action that raises them. Input keeps
 * its values from frame to frame, so a test that wants a control released has to write zero
 * itself.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/TriggerInfo.h"
#include "tests/kit/shooter/ShooterWorld.h"

namespace shootertest {
namespace {

class PlayerControllerTest : public ShooterWorld {};

// How the game answers a fall below the death threshold.
enum class Offer { NoHook, Refused, AnswerYes, AnswerNo };

TEST_F(PlayerControllerTest, FallingBelowTheThresholdRevivesOrKills) {
  struct Case {
    Offer offer;
    float damage;
    bool dead;
    float hitPoints;  // when alive
  };
  // A player starts with 100 hit points. Damage of 99 leaves 1, which still stands; 99.5 leaves
  // 0.5, which counts as death, and the checks then want hit points at or below 0, not the half
  // point left over.
  const Case cases[] = {
      {Offer::NoHook, 50.0f, false, 50.0f},
      {Offer::NoHook, 99.0f, false, 1.0f},  // exactly at the threshold still stands
      {Offer::NoHook, 99.5f, true, 0.0f},
      {Offer::NoHook, 150.0f, true, 0.0f},
      {Offer::Refused, 150.0f, true, 0.0f},
      {Offer::AnswerYes, 150.0f, false, 100.0f},
      {Offer::AnswerNo, 150.0f, true, 0.0f},
  };
  for (const Case& c : cases) {
    // The offer prints as its number, from 0 for NoHook to 3 for AnswerNo, so a failure can be
    // traced to its row.
    const std::string what =
        std::to_string(static_cast<int>(c.offer)) + " " + std::to_string(c.damage);
    Clean();
    // Drops the hook of the previous row, whose captured locals are gone by now, and leaves the
    // NoHook rows with a host that really has none.
    host = kittest::ScriptedHost();
    Player p = MakePlayer({0, 0, 0}, 2);
    // Written before the first frame, so the holder has it from the start; the rows that survive
    // look for gun 1 in hand at the end.
    p.holder->firstWeapon = 1;
    Frames(1);
    std::function<void(bool)> answer;
    int offers = 0;
    if (c.offer != Offer::NoHook)
      host.revivalOffer = [&](kit::PlayerController&, std::function<void(bool)> a) {
        // The return value says whether the offer was taken up. With Refused the answer is stored
        // but not called, and the player must die without waiting for it.
        ++offers;
        answer = std::move(a);
        return c.offer != Offer::Refused;
      };
    p.pc->ApplyDamage(c.damage);
    if (c.offer == Offer::AnswerYes || c.offer == Offer::AnswerNo) {
      // Stops the test here if no offer came: answer would then be empty, and calling an empty
      // std::function throws.
      ASSERT_EQ(offers, 1) << what;
      EXPECT_TRUE(p.pc->restarting) << what;
      EXPECT_FALSE(p.pc->dead) << what;  // waiting for the answer
      // While the offer is open, more damage changes nothing and input is ignored.
      const float waiting = p.pc->hitPoints;
      p.pc->ApplyDamage(10.0f);
      EXPECT_FLOAT_EQ(p.pc->hitPoints, waiting) << what;
      // If it were heeded, 3 would reach the walker as a forward input of 1, so the zero vector
      // shows that the controller holds input back while it waits.
      p.input->moveY = 3.0f;
      Frames(2);
      EXPECT_EQ(p.walker->inputMove, glm::vec2(0.0f)) << what;
      p.input->moveY = 0.0f;
      answer(c.offer == Offer::AnswerYes);
      // The opposite of the first answer, so heeding it would turn the row around: AnswerYes would
      // end dead and AnswerNo alive.
      answer(c.offer != Offer::AnswerYes);  // a second answer is ignored
      // Still one: the extra 10 damage did not raise a second offer.
      ASSERT_EQ(offers, 1) << what;
    }
    EXPECT_EQ(p.pc->dead, c.dead) << what;
    if (c.dead) {
      EXPECT_LE(p.pc->hitPoints, 0.0f) << what;
      EXPECT_TRUE(p.pc->restarting) << what;
    } else {
      EXPECT_FLOAT_EQ(p.pc->hitPoints, c.hitPoints) << what;
      EXPECT_FALSE(p.pc->restarting) << what;
      // The gun in hand is drawn (again, after a revival).
      EXPECT_EQ(p.holder->currentWeapon, 1) << what;
      EXPECT_TRUE(p.guns[1]->gameObject()->activeSelf()) << what;
    }
  }
}

TEST_F(PlayerControllerTest, AnswerAfterThePlayerIsGoneIsHarmless) {
  Player p = MakePlayer({0, 0, 0});
  std::function<void(bool)> pending;
  host.revivalOffer = [&](kit::PlayerController&, std::function<void(bool)> a) {
    pending = std::move(a);
    return true;
  };
  // A Ref reads null once its object is destroyed, which lets the test watch the controller go
  // without touching freed memory through p.pc.
  engine::Ref<kit::PlayerController> gone(p.pc);
  p.pc->ApplyDamage(500.0f);
  ASSERT_TRUE(pending) << "the dying player was offered a revival";
  engine::Destroy(p.obj);
  // The frame lets the destruction finish, so that the answer below arrives after the player is
  // really gone.
  Frames(1);
  ASSERT_EQ(gone.get(), nullptr) << "the player is gone before the answer";
  pending(true);  // under the sanitizers a touch of the freed player fails here
  pending(false);
  Frames(1);
  EXPECT_EQ(gone.get(), nullptr) << "a late answer brings nothing back";
}

TEST_F(PlayerControllerTest, EveryHitInterruptsTheBombAndHealingIsCapped) {
  Player p = MakePlayer({0, 0, 0});
  std::vector<bool> raised;
  host.explodePickUp = [&](bool in) { raised.push_back(in); };
  p.pc->ApplyDamage(10.0f, nullptr, false);
  p.pc->ApplyDamage(5.0f, p.obj, true);
  p.pc->ApplyDamage(0.0f);    // nothing happened
  p.pc->ApplyDamage(-20.0f);  // never heals
  // Comparisons with NaN are false, so a guard that asks whether the damage is at or below zero
  // would let it through and spoil the hit points for good.
  p.pc->ApplyDamage(std::nanf(""));
  // Two real hits raise the hook twice, each time with false; the zero, negative and NaN calls
  // raise nothing.
  EXPECT_EQ(raised, (std::vector<bool>{false, false}));
  // 100 - 10 - 5 = 85, so the last three calls took nothing and gave nothing back.
  EXPECT_FLOAT_EQ(p.pc->hitPoints, 85.0f);
  EXPECT_TRUE(p.pc->lastHurtMelee());

  struct Heal {
    float amount;
    float expected;
  };
  // The rows run on the same player, in this order: 85 + 10 = 95, then 95 + 35 = 130 is cut to
  // 100, and -5 leaves the 100 alone.
  for (const Heal h : {Heal{10.0f, 95.0f}, Heal{35.0f, 100.0f}, Heal{-5.0f, 100.0f}}) {
    p.pc->HealPlayer(h.amount);
    EXPECT_FLOAT_EQ(p.pc->hitPoints, h.expected) << h.amount;
  }
  p.pc->Die();
  p.pc->HealPlayer(50.0f);
  EXPECT_LE(p.pc->hitPoints, 0.0f);  // the dead stay dead
}

TEST_F(PlayerControllerTest, BombZoneRaisesTheHookOnEnterAndExit) {
  Floor();
  engine::BoxCollider* zone = Box("Zone", {0, 1, 5}, {2, 2, 2});
  zone->isTrigger = true;
  zone->gameObject()->SetTag("C4");
  engine::BoxCollider* other = Box("Other", {0, 1, 10}, {2, 2, 2});
  other->isTrigger = true;
  Player p = MakePlayer({0, 0, 0});
  std::vector<bool> raised;
  host.explodePickUp = [&](bool in) { raised.push_back(in); };
  p.input->moveY = 1.5f;  // walk through both volumes
  RunFor(4.0, 0.02f);
  // The second volume ends at z 11 and the capsule has a radius of 0.4, so beyond 11.5 the player
  // has left both.
  EXPECT_GT(p.obj->transform()->position().z, 11.5f);
  // One enter and one exit come from the volume tagged "C4"; the untagged trigger adds nothing to
  // the list.
  EXPECT_EQ(raised, (std::vector<bool>{true, false}));
}

TEST_F(PlayerControllerTest, InputDrivesWalkerLookAndGun) {
  Floor();
  Player p = MakePlayer({0, 0, 0});
  Frames(2);
  struct Case {
    float moveX, moveY;
    glm::vec2 walk;
    bool run;
  };
  // Input is divided by 3, so 1.5 becomes 0.5 and does not run, while 3 becomes 1 and does. The
  // diagonal 9, 9 is cut to length 1, about 0.7071 on each axis, so it is no faster than straight
  // ahead.
  for (const Case c : {Case{0, 3, {0, 1}, true}, Case{0, 1.5f, {0, 0.5f}, false},
                       Case{-3, 0, {-1, 0}, true}, Case{9, 9, {0.7071f, 0.7071f}, true}}) {
    p.input->moveX = c.moveX;
    p.input->moveY = c.moveY;
    Frames(1);
    EXPECT_NEAR(p.walker->inputMove.x, c.walk.x, 1e-3f) << c.moveX << "," << c.moveY;
    EXPECT_NEAR(p.walker->inputMove.y, c.walk.y, 1e-3f) << c.moveX << "," << c.moveY;
    EXPECT_EQ(p.walker->inputRun, c.run) << c.moveX << "," << c.moveY;
  }
  p.input->moveX = p.input->moveY = 0.0f;
  // Looking right turns the body; looking up tips the camera.
  p.look->sensitivity = 1.0f;
  p.input->lookX = 90.0f;
  p.input->lookY = 10.0f;
  Frames(1);
  // Left set, the look values would turn the view again on the frames that follow.
  p.input->lookX = p.input->lookY = 0.0f;
  EXPECT_NEAR(p.look->horizontalAngle(), 90.0f, 1e-3f);
  const glm::vec3 f = p.pc->forward();
  EXPECT_NEAR(f.x, std::cos(glm::radians(10.0f)), 1e-3f);
  EXPECT_NEAR(f.y, std::sin(glm::radians(10.0f)), 1e-3f);
  // The body turns fully to +x and stays level; the 10 degrees of pitch show in the controller's
  // forward alone.
  EXPECT_NEAR(p.obj->transform()->forward().x, 1.0f, 1e-3f);
  // Fire held shoots; a dead player's trigger does nothing.
  p.input->fireHold = true;
  Frames(1);
  EXPECT_EQ(p.guns[0]->bulletsLeft, 29);
  p.pc->Die();
  Frames(10);
  EXPECT_EQ(p.guns[0]->bulletsLeft, 29);
}

TEST_F(PlayerControllerTest, ZoomNarrowsTheViewAndAScopeStopsTheFeet) {
  Floor();
  Player p = MakePlayer({0, 0, 0}, 2);
  p.guns[1]->scoped = true;
  p.guns[1]->zoomFov = 20.0f;
  p.guns[0]->zoomFov = 45.0f;
  std::vector<bool> scope;
  host.scopeZoom = [&](bool on) { scope.push_back(on); };
  Frames(1);
  auto* cam = p.cam->GetComponent<engine::Camera>();
  const float base = cam->fieldOfView;
  struct Case {
    int gun;
    bool zoom;
    float fov;
    bool blocks;
  };
  // The rows share one player, so each starts from the state of the row before: the second changes
  // guns with zoom still held, and the third lets go while the scoped gun is in hand.
  for (const Case c : {Case{0, true, 45.0f, false}, Case{1, true, 20.0f, true},
                       Case{1, false, base, false}, Case{0, false, base, false}}) {
    p.holder->SelectWeapon(c.gun);
    p.input->zoomHold = c.zoom;
    // Cleared after the switch of guns, so the list holds what the next frame reports: exactly one
    // call, and false for a gun that zooms without a scope.
    scope.clear();
    Frames(1);
    EXPECT_FLOAT_EQ(cam->fieldOfView, c.fov) << c.gun << c.zoom;
    EXPECT_EQ(p.pc->zoomed, c.zoom);
    EXPECT_EQ(p.walker->zoomBlocksMovement, c.blocks);
    EXPECT_EQ(scope, std::vector<bool>{c.blocks});
  }
  // Scoped in, forward input goes nowhere.
  p.holder->SelectWeapon(1);
  p.input->zoomHold = true;
  p.input->moveY = 3.0f;
  const glm::vec3 before = p.obj->transform()->position();
  // This is 0.6 s, in which a running player would cover about four units.
  Frames(30, 0.02f);
  EXPECT_NEAR(glm::distance(p.obj->transform()->position(), before), 0.0f, 0.02f);
}

TEST_F(PlayerControllerTest, HidingLeavesTheCameraDrawing) {
  Player p = MakePlayer({0, 0, 0});
  // Stands in for the visible model: a child of the player beside the camera, which hiding has to
  // switch off.
  engine::GameObject* body = engine::GameObject::Create("Body", p.obj->transform());
  Frames(1);
  p.pc->HidePlayer();
  EXPECT_FALSE(body->activeSelf());
  EXPECT_FALSE(p.holder->gameObject()->activeSelf());
  // The camera sits under the player object, so switching that object off as a whole would stop
  // the drawing; hiding has to work on the other children instead.
  EXPECT_TRUE(p.cam->activeInHierarchy());
  EXPECT_TRUE(p.cam->GetComponent<engine::Camera>()->isActiveAndEnabled());
  EXPECT_FALSE(p.cc->enabled());
  EXPECT_EQ(kit::CameraControl::Main(), p.cam->GetComponent<kit::CameraControl>());
}

}  // namespace
}  // namespace shootertest
