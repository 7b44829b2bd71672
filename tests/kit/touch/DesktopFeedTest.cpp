/*
 * Checks that keyboard, mouse and game pad input arrives as the same named buttons and axes that
 * the touch controls report. Raw state is fed inside the callback of Frame(), which opens a new
 * input frame before the callback and ticks the world after it, so the assertions that follow read
 * the finished result through controls(). Pad readings stay as last set until changed, while mouse
 * motion counts for one frame only; several steps rely on that.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/kit/touch/TouchFixture.h"

namespace {

using engine::Input;
using kit::Axis;

class DesktopFeedTest : public kittest::TouchFixture {
 protected:
  glm::vec2 Move() {
    return {controls().GetAxis("moveJoystick", Axis::Horizontal),
            controls().GetAxis("moveJoystick", Axis::Vertical)};
  }
  glm::vec2 Look() {
    return {controls().GetAxis("rotatePad", Axis::Horizontal),
            controls().GetAxis("rotatePad", Axis::Vertical)};
  }
  // The names come out in the order of KeyBindings::Actions(), not in the order of pressing.
  // Expected lists must follow it: "Down" with "Left" gives Left, then Back.
  std::vector<std::string> HeldButtons() {
    std::vector<std::string> out;
    for (const auto& a : kit::KeyBindings::Actions())
      if (controls().GetButton(a)) out.push_back(a);
    return out;
  }
};

TEST_F(DesktopFeedTest, KeysAndMouseButtonsPressTheirButtonsAndSteer) {
  // Two keys at right angles would give (1, 1), of length 1.414. Scaled back to length 1, each
  // part is 0.7071, so diagonal movement is no faster.
  const float d = std::sqrt(0.5f);
  struct Case {
    std::vector<std::string> keys;
    std::vector<int> mouse;
    std::vector<std::string> held;
    glm::vec2 move;
  } cases[] = {
      {{}, {}, {}, {0, 0}},
      {{"W"}, {}, {"Forward"}, {0, 1}},
      {{"Up"}, {}, {"Forward"}, {0, 1}},
      {{"S"}, {}, {"Back"}, {0, -1}},
      {{"A", "D"}, {}, {"Left", "Right"}, {0, 0}},
      {{"W", "D"}, {}, {"Forward", "Right"}, {d, d}},
      {{"Down", "Left"}, {}, {"Left", "Back"}, {-d, -d}},
      {{"W", "Up"}, {}, {"Forward"}, {0, 1}},
      {{"R"}, {}, {"Reload"}, {0, 0}},
      {{"Space"}, {}, {"Jump"}, {0, 0}},
      {{"G"}, {}, {"Grenade"}, {0, 0}},
      {{}, {0}, {"Fire"}, {0, 0}},
      {{}, {1}, {"Zoom"}, {0, 0}},
      {{}, {2}, {}, {0, 0}},
      {{"Q", "Escape"}, {}, {}, {0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.keys) + ::testing::PrintToString(c.mouse));
    // Lets go of the previous row's keys, which would otherwise still be held in this one.
    Input::Reset();
    Frame([&] {
      for (const auto& k : c.keys) Input::SetKey(k, true);
      for (int b : c.mouse) Input::SetMouseButton(b, true);
    });
    EXPECT_EQ(HeldButtons(), c.held);
    // Two keys for one action do not add up: "W" with "Up" still steers 1, not 2.
    EXPECT_NEAR(Move().x, c.move.x, 1e-5f);
    EXPECT_NEAR(Move().y, c.move.y, 1e-5f);
    // The stick counts as held only while the keys leave a net direction. With "A" and "D" both
    // buttons are held, yet they cancel and the stick is at rest.
    EXPECT_EQ(controls().GetButton("moveJoystick"), c.move != glm::vec2(0.0f));
  }
}

TEST_F(DesktopFeedTest, PressAndReleaseShowForOneFrameEach) {
  struct Step {
    bool down;
    bool held, pressed, released;
  } steps[] = {{false, false, false, false},
               {true, true, true, false},
               {true, true, false, false},
               {false, false, false, true},
               {false, false, false, false}};
  // The key state is fed again on every step, so pressed and released must come from comparing it
  // with the frame before. The second step with the key down is therefore held but no longer
  // pressed.
  for (const auto& s : steps) {
    Frame([&] { Input::SetKey("Space", s.down); });
    EXPECT_EQ(controls().GetButton("Jump"), s.held);
    EXPECT_EQ(controls().GetButtonDown("Jump"), s.pressed);
    EXPECT_EQ(controls().GetButtonUp("Jump"), s.released);
  }
}

TEST_F(DesktopFeedTest, MouseMotionTurnsTheLookPad) {
  Frame([] { Input::AddMouseDelta({3.0f, -2.0f}); });
  // Motion is scaled by 0.1, so 3 becomes 0.3 and -2 becomes -0.2.
  EXPECT_NEAR(Look().x, 0.3f, 1e-5f);
  EXPECT_NEAR(Look().y, -0.2f, 1e-5f);
  Frame();  // no motion, no look
  EXPECT_EQ(Look(), glm::vec2(0.0f));
  Frame([] { Input::AddMouseDelta({400.0f, 0.0f}); });
  // 400 would scale to 40 and is cut off at exactly 1.
  EXPECT_EQ(Look().x, 1.0f);

  // With the cursor free, motion looks only while a button is held.
  controls().Desktop().mouseLook = kit::MouseLook::WhileButtonHeld;
  Frame([] { Input::AddMouseDelta({3.0f, 0.0f}); });
  EXPECT_EQ(Look().x, 0.0f);
  // The button goes down in the same frame as the motion, and that motion already counts.
  Frame([] {
    Input::SetMouseButton(1, true);
    Input::AddMouseDelta({3.0f, 0.0f});
  });
  EXPECT_NEAR(Look().x, 0.3f, 1e-5f);
}

TEST_F(DesktopFeedTest, GamePadSticksHaveADeadZoneAndButtonsMapToActions) {
  struct Case {
    float leftx, lefty;
    glm::vec2 move;
  } sticks[] = {
      {0.1f, 0.0f, {0, 0}},               // resting drift
      {0.0f, -1.0f, {0, 1}},              // pushed up is forward
      {0.575f, 0.0f, {0.5f, 0}},          // half-way past the 0.15 zone
      {1.0f, 1.0f, {0.7071f, -0.7071f}},  // corners are clamped to the circle
  };
  // The range past the dead zone is stretched back to 0..1: (0.575 - 0.15) / 0.85 = 0.5. The sign
  // of lefty is flipped, since the pad reports down as positive.
  for (const auto& c : sticks) {
    SCOPED_TRACE(c.leftx);
    Frame([&] {
      Input::SetPadConnected(true);
      Input::SetPadAxis("leftx", c.leftx);
      Input::SetPadAxis("lefty", c.lefty);
    });
    EXPECT_NEAR(Move().x, c.move.x, 1e-3f);
    EXPECT_NEAR(Move().y, c.move.y, 1e-3f);
  }

  Frame([] {
    Input::SetPadAxis("leftx", 0.0f);
    Input::SetPadAxis("lefty", 0.0f);
    Input::SetPadAxis("rightx", 1.0f);
    Input::SetPadAxis("righty", -0.5f);
    Input::SetPadAxis("righttrigger", 0.8f);
    Input::SetPadAxis("lefttrigger", 0.3f);  // not far enough in
    Input::SetPadButton("x", true);
    Input::SetPadButton("a", true);
    Input::SetPadButton("rightshoulder", true);
  });
  EXPECT_EQ(HeldButtons(), (std::vector<std::string>{"Fire", "Reload", "Jump", "Grenade"}));
  // The push has length 1.118, so a clamp to the circle leaves about 0.894 and 0.447, above both
  // bounds.
  EXPECT_GT(Look().x, 0.8f);
  EXPECT_GT(Look().y, 0.3f);  // pushed up looks up
  Frame([] {
    // The zone is measured on the combined length, here 0.141, which is under 0.15.
    Input::SetPadAxis("rightx", 0.1f);  // both inside the zone together
    Input::SetPadAxis("righty", 0.1f);
  });
  EXPECT_EQ(Look(), glm::vec2(0.0f));

  // A pad that went away leaves its last readings in the input; they are not used.
  Frame([] { Input::SetPadConnected(false); });
  EXPECT_TRUE(HeldButtons().empty());
  EXPECT_EQ(Look(), glm::vec2(0.0f));
}

TEST_F(DesktopFeedTest, CustomBindingsReplaceTheDefaults) {
  // Starting from the defaults leaves the other actions bound, while Set replaces an action's
  // whole key list, so "Space" and the left mouse button stop working.
  auto bindings = kit::KeyBindings::Defaults();
  bindings.Set("Jump", {"J"});
  bindings.Set("Fire", {"Left Ctrl", "MouseMiddle"});
  controls().SetBindings(bindings);
  Frame([] { Input::SetKey("Space", true); });
  EXPECT_FALSE(controls().GetButton("Jump"));
  Frame([] { Input::SetKey("J", true); });
  EXPECT_TRUE(controls().GetButtonDown("Jump"));
  Frame([] { Input::SetMouseButton(0, true); });
  EXPECT_FALSE(controls().GetButton("Fire"));
  Frame([] { Input::SetMouseButton(2, true); });
  EXPECT_TRUE(controls().GetButton("Fire"));
}

}  // namespace
