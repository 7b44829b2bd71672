// The player's controls as fed by the desktop (keys and pad drive the touch controls).
#include "engine/core/Input.h"
#include "game/frame/EventDispatcher.h"
#include "game/frame/EventStringEnum.h"
#include "game/hud/ChangeControlMotion.h"
#include "game/hud/InputControl.h"
#include "game/ui/GameUtility.h"
#include "tests/game/hud/HudTestFixture.h"

namespace hudtest {
namespace {

// Feeds keys, mouse and pad through the touch controls, runs a frame and reads the result from the
// player's InputControl.
class InputControlTest : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    MakePlayer();
    // Pad sticks read raw here, so only our own dead zone is in play.
    kit::TouchControls::Instance().Desktop().stickDeadZone = 0.0f;
    engine::Input::SetPadConnected(true);
    Frames(1);
  }
  // Takes up as positive and flips it for the pad: an up of 0.6 is sent as -0.6.
  void Stick(float x, float up) {
    engine::Input::SetPadAxis("leftx", x);
    engine::Input::SetPadAxis("lefty", -up);  // pads report y down
  }
};

// The dead zone applies to the stick's length, not to each axis, and the rest is stretched to fill
// 0 to 1. With a zone of 0.2, a push of 0.6 gives (0.6 - 0.2) / 0.8 = 0.5, exactly 0.2 still gives
// 0, and the diagonal 0.6, 0.8 has length 1 and stays 1. A NaN gives no movement.
TEST(InputControlDeadZone, RadialAndRescaled) {
  struct Case {
    glm::vec2 in;
    float length;
  } cases[] = {{{0.0f, 0.15f}, 0.0f}, {{0.0f, 0.2f}, 0.0f}, {{0.6f, 0.0f}, 0.5f},
               {{0.0f, 1.0f}, 1.0f},  {{0.6f, 0.8f}, 1.0f}, {{NAN, 0.5f}, 0.0f}};
  for (auto c : cases)
    EXPECT_NEAR(glm::length(game::InputControl::ApplyDeadZone(c.in, 0.2f)), c.length, 1e-5f)
        << c.in.x << "," << c.in.y;
}

TEST_F(InputControlTest, JoystickDeadZoneKeysAndTheClamp) {
  struct Case {
    float stickUp;
    const char* key;
    float moveY;
  } cases[] = {{0.15f, nullptr, 0.0f},  // inside the dead zone
               {0.6f, nullptr, 1.5f},   // (0.6 - 0.2) / 0.8 = 0.5, times 3
               {1.0f, "W", 3.0f},       // (1 + 1) x 3 = 6, clamped
               {0.0f, "S", -3.0f}};
  // Stick and key add up before the scaling and the clamp to 3. The key is let go after each case,
  // so it cannot count in the next.
  for (auto c : cases) {
    Stick(0.0f, c.stickUp);
    if (c.key) engine::Input::SetKey(c.key, true);
    Frames(1);
    EXPECT_NEAR(input->moveY, c.moveY, 1e-4f) << c.stickUp << " " << (c.key ? c.key : "");
    if (c.key) engine::Input::SetKey(c.key, false);
  }
  // The stick is centred first, so only the two opposing keys are left to decide the result.
  Stick(0.0f, 0.0f);
  engine::Input::SetKey("A", true);
  engine::Input::SetKey("D", true);
  Frames(1);
  EXPECT_EQ(input->moveXButton, 0.0f) << "left and right cancel out";
  EXPECT_EQ(input->moveX, 0.0f);
}

TEST_F(InputControlTest, SensitivityComesFromTheSliderEvent) {
  auto& bus = game::EventDispatcher::GetInstance().GetEventManagerInstance();
  struct Case {
    float sent, factor;
  } cases[] = {{0.5f, 1.0f}, {1.0f, 1.5f}};
  for (auto c : cases) {
    // No frame runs between the event and the check, so the control must take the new value at
    // once.
    bus.TriggerEvent(game::EventStringEnum::OnSensitivityValueChanged, c.sent);
    // The look factor is the sent value plus a half: 0.5 gives 1.0 and 1.0 gives 1.5.
    EXPECT_FLOAT_EQ(input->lookOffset * (input->MouseLookSensitivity + 0.5f), c.factor);
  }
  // The settings' slider: 0.02 is stored as it is, but the controls get 0.05.
  auto* setting = engine::Resources::Instantiate("UIInterface/Setting", canvas->transform());
  ASSERT_NE(setting, nullptr);
  Frames(1);
  auto* slider = game::GameUtility::FindDeepChild<engine::Slider>(setting, "Slider");
  ASSERT_NE(slider, nullptr);
  slider->SetValue(0.02f);
  EXPECT_FLOAT_EQ(input->MouseLookSensitivity, 0.05f);
  EXPECT_FLOAT_EQ(game::ArchiveData::GetInstance().GetSensivityValue(), 0.02f);
}

TEST_F(InputControlTest, NothingIsReadWhileRestartingOrDrivenByTheBot) {
  // The button stays down for the whole test, so fireHold can only drop because of the player's
  // state.
  engine::Input::SetMouseButton(0, true);
  Frames(1);
  EXPECT_TRUE(input->fireHold);
  player->restarting = true;
  Frames(1);
  EXPECT_FALSE(input->fireHold) << "a restarting player lets go of the trigger";
  player->restarting = false;
  input->externallyDriven = true;
  // No key or stick is in use, so a normal read would put this back to 0.
  input->moveY = 2.5f;
  Frames(1);
  EXPECT_EQ(input->moveY, 2.5f) << "the bot's values stay";
  // The button is still pressed here, which shows that fire is skipped as well as movement.
  EXPECT_FALSE(input->fireHold);
}

TEST_F(InputControlTest, GrenadeButtonNeedsGrenades) {
  auto* obj = engine::GameObject::Create("Controls");
  auto* motion = obj->AddComponent<game::ChangeControlMotion>();
  Frames(1);
  auto& archive = game::ArchiveData::GetInstance();
  // An empty stock is tried first; the same call must then work once the count is 3, so the stock
  // is looked up at each press.
  archive.SetGrenadeNum(0);
  motion->selectGrende();
  EXPECT_FALSE(input->grenadeHold);
  archive.SetGrenadeNum(3);
  motion->selectGrende();
  EXPECT_TRUE(input->grenadeHold);
}

TEST_F(InputControlTest, ScopedZoomMakesTheWholeScreenTheLookPad) {
  auto& touch = kit::TouchControls::Instance();
  // Kept as a copy, so it still holds the old area after the pad has been resized.
  const kit::ScreenRect padBefore = touch.Get("rotatePad")->Rect();
  auto* obj = engine::GameObject::Create("Controls");
  auto* scope = engine::GameObject::Create("Scope", obj->transform());
  // Inactive until the scope picture is assigned, so the component starts with it.
  obj->SetActive(false);
  auto* motion = obj->AddComponent<game::ChangeControlMotion>();
  motion->sniperAimPic = engine::Ref<engine::GameObject>(scope);
  obj->SetActive(true);
  Frames(1);
  // Switched off before zooming, so the last check can tell a restored setting from one that is
  // simply turned on.
  Gun0()->aimAssist = false;  // this gun has none of its own
  motion->ChangeAllScreenRotate(true);
  // Sizes are shares of the screen, so 1 by 1 covers all of it. The joystick lies under the
  // enlarged pad and is off until the zoom ends.
  EXPECT_EQ(touch.Get("rotatePad")->Rect().size, glm::vec2(1.0f));
  EXPECT_FALSE(touch.Get("moveJoystick")->Enabled());
  EXPECT_TRUE(scope->activeSelf());
  motion->ChangeAllScreenRotate(false);
  // Position and size must both return, or the look area would stay shifted after the first zoom.
  EXPECT_EQ(touch.Get("rotatePad")->Rect().min, padBefore.min);
  EXPECT_EQ(touch.Get("rotatePad")->Rect().size, padBefore.size);
  EXPECT_TRUE(touch.Get("moveJoystick")->Enabled());
  EXPECT_FALSE(scope->activeSelf());
  EXPECT_FALSE(Gun0()->aimAssist) << "unzooming gives the gun back its own setting";
}

}  // namespace
}  // namespace hudtest
