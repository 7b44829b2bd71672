// A button that carries an integer event.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "game/frame/ButtonClick.h"
#include "kit/tween/TweenEventDispatcher.h"
#include "tests/support/WorldFixture.h"

namespace {

using ButtonClickTest = testsupport::WorldFixture;

// The listener is registered for NONE as well, so a count of 0 there shows that nothing was sent,
// while the sound and the log line are still expected.
TEST_F(ButtonClickTest, DispatchesItsEventPlaysItsClipAndLogs) {
  struct Case {
    game::Events id;
    bool dispatches;
  } cases[] = {{game::Events::GAMEQUIT, true}, {game::Events::NONE, false}};
  for (auto& c : cases) {
    auto* obj = engine::GameObject::Create("Btn");
    auto* button = obj->AddComponent<engine::Button>();
    auto* click = obj->AddComponent<game::ButtonClick>();
    click->EventId = c.id;
    click->clickClip = "Music/Sound_Button";
    int got = 0;
    auto token = kit::TweenEventDispatcher::Instance().AddListener(
        static_cast<int>(c.id), [&](const kit::TweenEvent&) { ++got; });
    int logged = 0;
    // The observer holds a reference to this pass's counter, so it has to be removed before the
    // pass ends, as does the listener on got.
    engine::Log::SetObserver(
        [&](engine::Log::Level, std::string_view t) { logged += t == "button Clicked"; });
    // Cleared so that exactly one recorded play can be put down to this click.
    audio.ClearPlays();
    button->Click();
    EXPECT_EQ(got, c.dispatches ? 1 : 0);
    EXPECT_EQ(logged, 1);
    ASSERT_EQ(audio.Plays().size(), 1u);
    EXPECT_EQ(audio.Plays()[0].clip, "Sound_Button");
    // Inactive buttons are unsubscribed.
    obj->SetActive(false);
    // One click after switching off and on takes the count from 1 to 2; a subscription left over
    // from before would make it 3.
    obj->SetActive(true);
    button->Click();
    EXPECT_EQ(logged, 2);
    kit::TweenEventDispatcher::Instance().RemoveListener(static_cast<int>(c.id), token);
    engine::Log::SetObserver({});
    engine::Destroy(obj);
    Frames(1);
  }
}

}  // namespace
