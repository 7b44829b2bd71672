/*
 * Checks how SDL input turns into engine events, first through the translator alone and then
 * through a real window's queue. The table test fills SDL structs by hand, pairs each with the
 * engine events it should give, and runs them through one translator with fixed sizes. The window
 * tests need a display and share one hidden window, so the queue is drained before use and text
 * input is switched off again at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/sdl/SdlEventTranslator.h"
#include "platform/sdl/SdlWindow.h"
#include "tests/platform/gl/GlTestWindow.h"

namespace platform::testing {
namespace {

using engine::InputEvent;
using engine::InputEventType;

// The scancode is derived from the key symbol, so the two fields agree whichever one is read.
SDL_Event Key(Uint32 type, SDL_Keycode sym, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = sym;
  e.key.keysym.scancode = SDL_GetScancodeFromKey(sym);
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

// An empty expected list means the event must be dropped.
struct TranslateCase {
  const char* name;
  SDL_Event event;
  std::vector<InputEvent> expected;  // compared on the fields that matter per type
};

// Fields that an event does not use are compared too, so they have to keep the defaults of the
// expected event.
void ExpectSame(const InputEvent& got, const InputEvent& want) {
  EXPECT_EQ(got.type, want.type);
  EXPECT_EQ(got.name, want.name);
  EXPECT_EQ(got.repeat, want.repeat);
  EXPECT_EQ(got.text, want.text);
  EXPECT_FLOAT_EQ(got.x, want.x);
  EXPECT_FLOAT_EQ(got.y, want.y);
  EXPECT_FLOAT_EQ(got.dx, want.dx);
  EXPECT_FLOAT_EQ(got.dy, want.dy);
  EXPECT_EQ(got.button, want.button);
  EXPECT_EQ(got.finger, want.finger);
  EXPECT_FLOAT_EQ(got.value, want.value);
  EXPECT_EQ(got.width, want.width);
  EXPECT_EQ(got.height, want.height);
}

// Runs without a display: only the translation, with a 2x high-DPI scale.
TEST(SdlEventTranslator, TurnsSdlEventsIntoEngineEvents) {
  std::vector<TranslateCase> cases;
  cases.push_back({"key down repeat",
                   Key(SDL_KEYDOWN, SDLK_w, true),
                   {InputEvent::Key(InputEventType::KeyDown, "W", true)}});
  cases.push_back({"escape up",
                   Key(SDL_KEYUP, SDLK_ESCAPE),
                   {InputEvent::Key(InputEventType::KeyUp, "Escape")}});
  cases.push_back({"left shift",
                   Key(SDL_KEYDOWN, SDLK_LSHIFT),
                   {InputEvent::Key(InputEventType::KeyDown, "Left Shift")}});
  cases.push_back(
      {"f11", Key(SDL_KEYDOWN, SDLK_F11), {InputEvent::Key(InputEventType::KeyDown, "F11")}});
  {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // Two UTF-8 bytes form one character here and must come through together.
    std::strcpy(e.text.text, "\xc3\xa9");
    cases.push_back({"text", e, {InputEvent::Text("\xc3\xa9")}});
  }
  {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_RIGHT;
    // SDL gives mouse positions in window units. The drawable is twice as large, so (10, 20)
    // becomes (20, 40).
    e.button.x = 10;
    e.button.y = 20;
    cases.push_back({"right button in pixels",
                     e,
                     {InputEvent::Mouse(InputEventType::MouseButtonDown, 20, 40, 3)}});
    // SDL also sends mouse events for touches, marked with this id; letting them through would
    // report one touch twice. The first case holds its own copy of the event, so changing it here
    // is fine.
    e.button.which = SDL_TOUCH_MOUSEID;
    cases.push_back({"mouse made up from touch is dropped", e, {}});
  }
  {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 5;
    e.motion.y = 6;
    // Relative motion scales like the position: (-1, 2) becomes (-2, 4).
    e.motion.xrel = -1;
    e.motion.yrel = 2;
    InputEvent m = InputEvent::Mouse(InputEventType::MouseMove, 10, 12);
    m.dx = -2;
    m.dy = 4;
    cases.push_back({"motion", e, {m}});
  }
  {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.preciseY = 1.5f;
    // SDL marks a reversed wheel this way, and the sign is turned back: 1.5 becomes -1.5.
    e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    InputEvent w = InputEvent::Of(InputEventType::MouseWheel);
    w.dy = -1.5f;
    cases.push_back({"flipped wheel", e, {w}});
  }
  {
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 7;
    // Touch positions are fractions of the window, so they are multiplied by the drawable size and
    // not by the 2x scale: 0.5 * 640 = 320 and 0.25 * 480 = 120.
    e.tfinger.x = 0.5f;
    e.tfinger.y = 0.25f;
    cases.push_back(
        {"touch in pixels", e, {InputEvent::Touch(InputEventType::TouchDown, 7, 320, 120)}});
  }
  {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
    // The axis range is lopsided: -32768 / 32767 falls just below -1 and has to be clamped.
    e.caxis.value = -32768;
    InputEvent a = InputEvent::Of(InputEventType::ControllerAxis);
    a.name = "leftx";
    a.value = -1.0f;
    cases.push_back({"axis clamps to -1", e, {a}});
    e.caxis.axis = SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
    e.caxis.value = 32767;
    a.name = "righttrigger";
    a.value = 1.0f;
    cases.push_back({"trigger", e, {a}});
  }
  {
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.button = SDL_CONTROLLER_BUTTON_DPAD_UP;
    InputEvent b = InputEvent::Of(InputEventType::ControllerButtonDown);
    // Controller buttons and axes go by SDL's own mapping names, such as dpup and leftx.
    b.name = "dpup";
    cases.push_back({"dpad", e, {b}});
  }
  {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    cases.push_back({"focus lost", e, {InputEvent::Of(InputEventType::FocusLost)}});
    // The event itself carries no size here, so 640 by 480 can only come from the drawable size
    // given to SetSizes.
    e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    InputEvent r = InputEvent::Of(InputEventType::Resized);
    r.width = 640;
    r.height = 480;
    cases.push_back({"resized reports drawable pixels", e, {r}});
  }
  {
    SDL_Event e{};
    e.type = SDL_QUIT;
    cases.push_back({"quit", e, {InputEvent::Of(InputEventType::Quit)}});
    e.type = SDL_CONTROLLERDEVICEREMOVED;
    // No controller was ever opened, so this id matches none.
    e.cdevice.which = 42;
    cases.push_back({"removing an unknown controller says nothing", e, {}});
  }

  // The translator is built on this object, so it is declared first and destroyed last.
  SdlControllers controllers;
  SdlEventTranslator translator(controllers);
  // Window size, then drawable size. This sets the 2x scale and has to come before the first
  // Translate.
  translator.SetSizes({320, 240}, {640, 480});
  for (const TranslateCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<InputEvent> out;
    translator.Translate(c.event, out);
    // A wrong count ends the whole test here, which keeps the loop below from indexing past the
    // expected list.
    ASSERT_EQ(out.size(), c.expected.size());
    for (std::size_t i = 0; i < out.size(); ++i) ExpectSame(out[i], c.expected[i]);
  }
}

class SdlWindowTest : public GlWindowSuite {};

TEST_F(SdlWindowTest, QueuedSdlEventsComeOutOfPollEvents) {
  // Opening the window or an earlier test may have left events queued.
  std::vector<InputEvent> drain;
  Window().PollEvents(drain);

  SDL_Event key = Key(SDL_KEYDOWN, SDLK_SPACE);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  // SDL returns 1 only if the event was really queued, not filtered out.
  ASSERT_EQ(SDL_PushEvent(&key), 1);
  ASSERT_EQ(SDL_PushEvent(&quit), 1);
  std::vector<InputEvent> out;
  Window().PollEvents(out);
  std::vector<InputEventType> types;
  for (const InputEvent& e : out) {
    if (e.type == InputEventType::KeyDown) {
      EXPECT_EQ(e.name, "Space");
    }
    types.push_back(e.type);
  }
  // The window system can add events of its own, so the test searches for the two types instead of
  // comparing the whole list.
  EXPECT_NE(std::find(types.begin(), types.end(), InputEventType::KeyDown), types.end());
  EXPECT_NE(std::find(types.begin(), types.end(), InputEventType::Quit), types.end());
}

TEST_F(SdlWindowTest, ReportsDrawableSizeAndTogglesTextInput) {
  const glm::ivec2 size = Window().Size();
  // On a high-DPI display the drawable can be larger than the 320 by 240 asked for.
  EXPECT_GE(size.x, 320);
  EXPECT_GE(size.y, 240);
  // SDL 2 can start with text input switched on, so this also shows that the window does not leave
  // it that way.
  EXPECT_FALSE(SDL_IsTextInputActive());
  Window().StartTextInput();
  EXPECT_TRUE(SDL_IsTextInputActive());
  Window().StopTextInput();
  EXPECT_FALSE(SDL_IsTextInputActive());
  Window().Present();
}

}  // namespace
}  // namespace platform::testing
