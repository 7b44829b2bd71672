// Level props: the lift, ambient sounds, the swinging model and the frame-rate readout.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/physics/TriggerInfo.h"
#include "engine/scene3d/Camera.h"
#include "game/mission/RandomBgManager.h"
#include "game/mission/ShowFps.h"
#include "game/mission/SlefRotate.h"
#include "game/mission/playAnimationOnEnter.h"
#include "kit/shooter/CameraControl.h"
#include "tests/game/mission/MissionWorld.h"

namespace game::missiontest {
namespace {

// Adds nothing to MissionWorld; the name just groups these tests.
class LevelPropsTest : public MissionWorld {};

TEST_F(LevelPropsTest, TheLiftRidesTheOtherWayOncePerEntry) {
  auto* playerObj = engine::GameObject::Create("Player");
  playerObj->SetTag("Player");
  // The player starts far below the origin. With this height the lift begins with isUp true and
  // its cabin at the lower position checked below.
  playerObj->transform()->localPosition = {0, -15, 0};
  playerObj->AddComponent<kit::PlayerController>();
  auto* cam = engine::GameObject::Create("Camera", playerObj->transform());
  cam->SetTag("MainCamera");
  cam->AddComponent<engine::Camera>();
  cam->AddComponent<kit::CameraControl>()->playerObj = playerObj;
  auto* cabin = engine::GameObject::Create("Cabin")->AddComponent<engine::Animator>();
  cabin->states = {{"Up", 4.0f}, {"Down", 4.0f}, {"Idle", 1.0f, true}};
  auto* lift = engine::GameObject::Create("LiftTrigger")->AddComponent<playAnimationOnEnter>();
  lift->animationTarget = cabin;
  lift->stateToUpName = "Up";
  lift->stateToDownName = "Down";
  RunTo(engine::Time::time() + 1.25);
  EXPECT_TRUE(lift->isUp);
  EXPECT_EQ(cabin->transform()->localPosition, glm::vec3(-12, -17.6f, 8));
  engine::TriggerInfo enter{playerObj, nullptr};
  lift->OnTriggerEnter(enter);
  EXPECT_EQ(cabin->GetCurrentAnimatorStateInfo().name, "Up");
  // Idle serves as a marker: a second ride would replace it with Up or Down, so finding it
  // unchanged shows that the repeated entry was ignored.
  cabin->Play("Idle");
  lift->OnTriggerEnter(enter);  // still inside: no second ride
  EXPECT_EQ(cabin->GetCurrentAnimatorStateInfo().name, "Idle");
  lift->OnTriggerExit(enter);
  lift->OnTriggerEnter(enter);
  EXPECT_EQ(cabin->GetCurrentAnimatorStateInfo().name, "Down");
  // isUp tells which way the next ride goes, not the current one: it was true before the ride up
  // and is true again after the ride down.
  EXPECT_TRUE(lift->isUp);
}

TEST_F(LevelPropsTest, AmbientSoundsPlayWhileTheMissionRunsAndNeverWithTheSoundOff) {
  for (const char* c : {"first", "amb"}) WriteClip(c);
  for (bool soundOn : {true, false}) {
    SCOPED_TRACE(soundOn);
    engine::World::Instance().Reset();
    kit::NpcRegistry::Instance().Clear();
    audio.ClearPlays();
    // Set before MakeAudioManager, so the manager starts with the right switch.
    ArchiveData::GetInstance().SetSoundIsOn(soundOn);
    MakeAudioManager();
    auto* gc = MakeController(1);
    Start(gc);
    auto* obj = engine::GameObject::Create("Ambient");
    obj->AddComponent<AudioPlayer>();
    auto* bg = obj->AddComponent<RandomBgManager>();
    bg->firstSound = {"Sounds/first"};
    bg->sound = {"Sounds/amb"};
    const double t0 = engine::Time::time();
    // The mission clock runs from 2 s to 92 s, so 61 s is still inside the mission.
    RunTo(t0 + 61.0);
    auto played = Played();
    const auto count = [&](const std::string& n) {
      return std::count(played.begin(), played.end(), n);
    };
    EXPECT_EQ(count("first"), soundOn ? 1 : 0);
    EXPECT_EQ(count("amb"), soundOn ? 2 : 0);
    gc->SetGameStatu(GameController::GameStatu::SUCCESS);
    // Two ambient plays came in the first 61 s, so another 30 s would be long enough for a third
    // if the end of the mission did not stop them.
    RunTo(t0 + 91.0);
    // The lambda captures played by reference, so filling it again is enough for count to see the
    // new plays.
    played = Played();
    EXPECT_EQ(count("amb"), soundOn ? 2 : 0) << "none once the mission is over";
  }
}

TEST_F(LevelPropsTest, ARangedModelSwingsAboutTwentyThreeDegreesEachWay) {
  auto* model = engine::GameObject::Create("Model")->AddComponent<SlefRotate>();
  model->range = true;
  float lo = 0.0f, hi = 0.0f;
  // 1200 frames of 0.125 s are 150 s, long enough to catch both ends of the swing.
  for (int i = 0; i < 1200; ++i) {
    Frames(1, kStep);
    const glm::quat q = model->transform()->localRotation;
    // For a turn about y alone, q.y is the sine of half the angle: 0.201 gives about 23.2 degrees.
    // A quaternion and its negative are the same rotation, so the sign is flipped when w is
    // negative.
    const float yaw = glm::degrees(2.0f * std::asin(q.y)) * (q.w < 0 ? -1.0f : 1.0f);
    lo = std::min(lo, yaw);
    hi = std::max(hi, yaw);
  }
  EXPECT_NEAR(hi, 23.2f, 0.3f);
  EXPECT_NEAR(lo, -23.2f, 0.3f);
}

TEST_F(LevelPropsTest, TheFrameRateReadsSixtyAtSixtyFramesASecond) {
  auto* label = engine::GameObject::Create("Fps")->AddComponent<engine::Text>();
  auto* fps = engine::GameObject::Create("ShowFps")->AddComponent<ShowFps>();
  fps->Show = true;
  fps->label = label;
  // One second of frames at a sixtieth each, in place of the usual kStep, which would read as 8
  // frames a second.
  Frames(60, 1.0f / 60.0f);
  EXPECT_NEAR(fps->fps(), 60.0f, 0.01f);
  EXPECT_EQ(label->text, "FPS:60.00");
  // With the label emptied by hand, any further update would show up as text.
  fps->Show = false;
  label->text.clear();
  Frames(30, 1.0f / 60.0f);
  EXPECT_TRUE(label->text.empty());
}

}  // namespace
}  // namespace game::missiontest
