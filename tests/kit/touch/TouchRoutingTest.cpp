#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/kit/touch/TouchFixture.h"

namespace {

using engine::Input;
using kit::Axis;

// The screen is 1000 x 500 pixels; the standard joystick covers the lower left, radius 50 px.
class TouchRoutingTest : public kittest::TouchFixture {
 protected:
  glm::vec2 Stick() {
    return {controls().GetAxis("moveJoystick", Axis::Horizontal),
            controls().GetAxis("moveJoystick", Axis::Vertical)};
  }
};

TEST_F(TouchRoutingTest, JoystickReadsTheOffsetFromWhereTheFingerCameDown) {
  Frame([] { Input::TouchDown(1, {100, 100}); });
  EXPECT_TRUE(controls().GetButtonDown("moveJoystick"));
  EXPECT_EQ(Stick(), glm::vec2(0.0f));
  struct Case {
    glm::vec2 finger;
    glm::vec2 axes;
  } cases[] = {
      {{103, 100}, {0, 0}},        // inside the 10 % dead zone
      {{125, 100}, {0.4444f, 0}},  // half-way: (0.5 - 0.1) / 0.9
      {{100, 150}, {0, 1}},        // full deflection up
      {{400, 100}, {1, 0}},        // far past the radius is still full
      {{700, 100}, {1, 0}},        // off the stick: it swipes out, so it keeps the finger
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.finger.x);
    Frame([&] { Input::TouchMove(1, c.finger); });
    EXPECT_NEAR(Stick().x, c.axes.x, 1e-3f);
    EXPECT_NEAR(Stick().y, c.axes.y, 1e-3f);
    EXPECT_TRUE(controls().GetButton("moveJoystick"));
  }
  // The knob stops at the radius: 50 px right of the start.
  const auto view = controls().View();
  auto stick = std::find_if(view.controls.begin(), view.controls.end(),
                            [](const auto& v) { return v.name == "moveJoystick"; });
  ASSERT_NE(stick, view.controls.end());
  EXPECT_NEAR(stick->knob.x, 0.15f, 1e-4f);
  Frame([] { Input::TouchUp(1, {700, 100}); });
  EXPECT_TRUE(controls().GetButtonUp("moveJoystick"));
  EXPECT_EQ(Stick(), glm::vec2(0.0f));
  // The look pad under the finger was never touched by it.
  EXPECT_FALSE(controls().GetButton("rotatePad"));
}

TEST_F(TouchRoutingTest, TouchPadReadsThisFramesDragTimesItsSensitivity) {
  controls().GetTouchPad("rotatePad")->SetSensitivity(0.02f);
  Frame([] { Input::TouchDown(4, {600, 300}); });
  Frame([] { Input::TouchMove(4, {620, 290}); });
  EXPECT_NEAR(controls().GetAxis("rotatePad", Axis::Horizontal), 0.4f, 1e-5f);
  EXPECT_NEAR(controls().GetAxis("rotatePad", Axis::Vertical), -0.2f, 1e-5f);
  Frame();  // resting finger: held, no motion
  EXPECT_TRUE(controls().GetButton("rotatePad"));
  EXPECT_EQ(controls().GetAxis("rotatePad", Axis::Horizontal), 0.0f);
  Frame([] { Input::TouchMove(4, {1000, 300}); });
  EXPECT_EQ(controls().GetAxis("rotatePad", Axis::Horizontal), 1.0f);
}

TEST_F(TouchRoutingTest, SwipeInTakesASlidingFingerAndSwipeOutKeepsIt) {
  controls().Clear();
  auto& button = controls().AddButton("Fire", {{0.5f, 0.5f}, {0.2f, 0.2f}});  // 500..700, 250..350
  struct Case {
    bool swipeIn, swipeOut;
    bool heldOnSlideIn, heldAfterSlideOff;
  } cases[] = {
      {false, false, false, false},
      {true, false, true, false},
      {true, true, true, true},
  };
  int finger = 10;
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.swipeIn << c.swipeOut);
    button.SetSwipeIn(c.swipeIn);
    button.SetSwipeOut(c.swipeOut);
    ++finger;
    Frame([&] { Input::TouchDown(finger, {300, 300}); });  // lands outside every control
    EXPECT_FALSE(controls().GetButton("Fire"));
    Frame([&] { Input::TouchMove(finger, {600, 300}); });
    EXPECT_EQ(controls().GetButton("Fire"), c.heldOnSlideIn);
    EXPECT_EQ(controls().GetButtonDown("Fire"), c.heldOnSlideIn);
    Frame([&] { Input::TouchMove(finger, {900, 300}); });
    EXPECT_EQ(controls().GetButton("Fire"), c.heldAfterSlideOff);
    EXPECT_EQ(controls().GetButtonUp("Fire"), c.heldOnSlideIn && !c.heldAfterSlideOff);
    Frame([&] { Input::TouchUp(finger, {900, 300}); });
    EXPECT_FALSE(controls().GetButton("Fire"));
  }
}

TEST_F(TouchRoutingTest, AFingerBelongsToOneControlAtATime) {
  controls().SetSwipeIn("Fire", true);
  // Down on the look pad, then onto the fire button: the pad keeps the finger.
  Frame([] { Input::TouchDown(1, {600, 300}); });
  Frame([] { Input::TouchMove(1, {880, 150}); });
  EXPECT_TRUE(controls().GetButton("rotatePad"));
  EXPECT_FALSE(controls().GetButton("Fire"));
  // Down where the button lies over the pad: the button, added later, is on top.
  Frame([] { Input::TouchDown(2, {880, 150}); });
  EXPECT_TRUE(controls().GetButton("Fire"));
  // A second finger on a control already held goes to what lies below it.
  Frame([] { Input::TouchDown(3, {885, 155}); });
  EXPECT_EQ(controls().Get("Fire")->Finger(), 2);
  EXPECT_EQ(controls().Get("rotatePad")->Finger(), 1);
  // Input forgetting its touches lets every control go.
  Input::Reset();
  Frame();
  EXPECT_TRUE(controls().GetButtonUp("Fire"));
  EXPECT_FALSE(controls().GetButton("rotatePad"));
}

TEST_F(TouchRoutingTest, SwitchedOffControlReadsZeroAndNotHeld) {
  Frame([] {
    Input::TouchDown(1, {100, 100});
    Input::SetKey("Space", true);
  });
  Frame([] { Input::TouchMove(1, {150, 100}); });
  ASSERT_EQ(Stick().x, 1.0f);
  EXPECT_TRUE(controls().SetEnabled("moveJoystick", false));
  EXPECT_TRUE(controls().SetEnabled("Jump", false));
  EXPECT_FALSE(controls().SetEnabled("NoSuchControl", false));
  // Off at once, before the next frame is read.
  EXPECT_EQ(Stick(), glm::vec2(0.0f));
  for (int i = 0; i < 2; ++i) {
    Frame([] { Input::TouchMove(1, {140, 120}); });
    EXPECT_EQ(Stick(), glm::vec2(0.0f));
    EXPECT_FALSE(controls().GetButton("moveJoystick"));
    EXPECT_FALSE(controls().GetButtonUp("moveJoystick"));
    EXPECT_FALSE(controls().GetButton("Jump"));
    EXPECT_FALSE(controls().GetButtonUp("Jump"));
  }
  // Hidden from the painter, and the finger it dropped does not fall to the pad below.
  for (const auto& v : controls().View().controls) EXPECT_NE(v.name, "moveJoystick");
  EXPECT_FALSE(controls().GetButton("rotatePad"));
  // Back on with the key still down: a fresh press.
  controls().SetEnabled("Jump", true);
  Frame();
  EXPECT_TRUE(controls().GetButtonDown("Jump"));
}

TEST_F(TouchRoutingTest, ViewListsOnScreenControlsOnceTheScreenWasTouched) {
  EXPECT_FALSE(kit::TouchControls::ShouldDraw());
  Frame([] { Input::TouchDown(1, {880, 150}); });
  EXPECT_TRUE(kit::TouchControls::ShouldDraw());
  const auto view = controls().View();
  std::vector<std::string> names;
  for (const auto& v : view.controls) names.push_back(v.name);
  // Keyboard-only buttons have no place on screen.
  EXPECT_EQ(names, (std::vector<std::string>{"rotatePad", "moveJoystick", "Fire", "Zoom", "Reload",
                                             "Jump", "Grenade"}));
  const auto& fire = view.controls[2];
  EXPECT_TRUE(fire.held);
  EXPECT_EQ(fire.kind, kit::ControlKind::Button);
  EXPECT_EQ(fire.knob, fire.rect.Center());
  EXPECT_EQ(view.controls[1].knob, view.controls[1].rect.Center());  // untouched stick
}

}  // namespace
