/*
 * Checks how EventTriggerListener attaches handlers to buttons and toggles, and when a click sound
 * goes with them. The fixture makes one button and one toggle; each test adds handlers, clicks,
 * and compares what the handlers recorded with the clips that were played. Tests about sound call
 * MakeAudioManager first, while the last one leaves it out to cover a scene without audio.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "game/ui/EventTriggerListener.h"
#include "tests/game/ui/UiTestFixture.h"

namespace game {
namespace {

class EventTriggerListenerTest : public testutil::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    WriteGameClips();
    auto* obj = engine::GameObject::Create("Button_Close");
    button = obj->AddComponent<engine::Button>();
    toggle = engine::GameObject::Create("Toggle_Music")->AddComponent<engine::Toggle>();
  }
  engine::Button* button = nullptr;
  engine::Toggle* toggle = nullptr;
};

TEST_F(EventTriggerListenerTest, ClickSoundPlaysBeforeTheHandler) {
  MakeAudioManager();
  // The first handler stores the number of plays at the moment it runs, so 1 shows that the sound
  // had already been started. 99 is just a marker, and its place in the result shows that handlers
  // run in the order they were added.
  std::vector<std::size_t> playsSeenByHandler;
  EventTriggerListener::OnClickAddListener(
      button, [&] { playsSeenByHandler.push_back(audio.Plays().size()); });
  // The false argument switches the sound off for this handler, so one click leaves one
  // Sound_Button and not two.
  EventTriggerListener::OnClickAddListener(
      button, [&] { playsSeenByHandler.push_back(99); }, false);
  button->Click();
  EXPECT_EQ(playsSeenByHandler, (std::vector<std::size_t>{1, 99}));
  EXPECT_EQ(Played(), std::vector<std::string>{"Sound_Button"});
}

TEST_F(EventTriggerListenerTest, HandlersWithFixedArgumentsPlayNoSound) {
  MakeAudioManager();
  std::vector<std::string> got;
  EventTriggerListener::OnClickAddListener(
      button,
      [&](int day, bool isDouble) { got.push_back(std::to_string(day) + (isDouble ? "x2" : "")); },
      3, true);
  EventTriggerListener::OnClickAddListener(
      button, [&](const std::string& s) { got.push_back(s); }, std::string("shop"));
  // The second click shows that the stored arguments survive the first call; moving them into the
  // handler would lose "shop".
  button->Click();
  button->Click();
  EXPECT_EQ(got, (std::vector<std::string>{"3x2", "shop", "3x2", "shop"}));
  EXPECT_TRUE(Played().empty());
}

TEST_F(EventTriggerListenerTest, ToggleHandlersGetTheNewValueWithoutSound) {
  MakeAudioManager();
  std::vector<bool> values;
  EventTriggerListener::OnToggleValueChangedListener(toggle,
                                                     [&](bool on) { values.push_back(on); });
  // The toggle starts switched off, so the first click reports true and the second false.
  toggle->Click();
  toggle->Click();
  EXPECT_EQ(values, (std::vector<bool>{true, false}));
  EXPECT_TRUE(Played().empty());
}

TEST_F(EventTriggerListenerTest, MissingWidgetsOrAudioAreNotFatal) {
  EXPECT_EQ(EventTriggerListener::OnClickAddListener(nullptr, [] {}), 0u);
  EXPECT_EQ(EventTriggerListener::OnClickAddListener(
                nullptr, [](int) {}, 1),
            0u);
  EXPECT_EQ(EventTriggerListener::OnToggleValueChangedListener(nullptr, [](bool) {}), 0u);
  int clicks = 0;
  EventTriggerListener::OnClickAddListener(button, [&] { ++clicks; });
  // An empty handler on a real button must not stop the click from reaching the counting handler.
  EventTriggerListener::OnClickAddListener(button, nullptr);
  button->Click();  // no audio manager in this scene: the handler still runs
  EXPECT_EQ(clicks, 1);
  // The total is exact, so a warning added or dropped on any of the paths above fails here.
  EXPECT_EQ(log.Warnings().size(), 2u);
}

}  // namespace
}  // namespace game
