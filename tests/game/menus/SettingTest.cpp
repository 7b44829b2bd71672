// The settings window built from its real template, in a level (no window controller).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/EngineComponents.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/res/ContentBuilder.h"
#include "engine/res/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "game/data/ArchiveData.h"
#include "game/frame/EventDispatcher.h"
#include "game/frame/EventStringEnum.h"
#include "game/menus/SensivitySlider.h"
#include "game/menus/Setting.h"
#include "game/services/RemoteConfigManager.h"
#include "game/ui/AudioManager.h"
#include "game/ui/AudioPlayer.h"
#include "game/ui/RegisterUiComponents.h"
#include "tests/support/AnalyticsLog.h"
#include "tests/support/TempDir.h"
#include "tests/support/WorldFixture.h"

namespace game {
namespace {

class SettingTest : public testsupport::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    engine::RegisterEngineComponents();
    RegisterUiComponents();
    // The window's own component types are registered before any test builds the template, which
    // is made of components looked up through the registry.
    engine::ComponentRegistry::Register<Setting>();
    engine::ComponentRegistry::Register<SensivitySlider>();
    auto* audioObj = engine::GameObject::Create("AudioManager");
    // The two audio sources exist as children before the manager is added, so it can find them
    // from its first moment.
    engine::GameObject::Create("AudioSource_Music", audioObj->transform())
        ->AddComponent<AudioPlayer>();
    engine::GameObject::Create("AudioSource_Sound", audioObj->transform())
        ->AddComponent<AudioPlayer>();
    audioManager = audioObj->AddComponent<AudioManager>();
    auto& bus = EventDispatcher::GetInstance().GetEventManagerInstance();
    // The owner and the number given with each listener are what identify it. TearDown hands over
    // a different, empty function with the same pair to take it off again.
    for (const char* name : {EventStringEnum::OnMusicChanged, EventStringEnum::OnVolumeChanged})
      bus.AddEventListener(name, Listener<>([this, name] { events.push_back(name); }, this, 1));
    bus.AddEventListener(EventStringEnum::OnSensitivityValueChanged,
                         Listener<float>([this](float v) { sensitivity.push_back(v); }, this, 2));
  }
  void TearDown() override {
    // The listeners capture this fixture, so they have to leave the shared bus before the fixture
    // goes. Otherwise an event in a later test would call into a destroyed object.
    auto& bus = EventDispatcher::GetInstance().GetEventManagerInstance();
    for (const char* name : {EventStringEnum::OnMusicChanged, EventStringEnum::OnVolumeChanged})
      bus.RemoveEventListener(name, Listener<>([] {}, this, 1));
    bus.RemoveEventListener(EventStringEnum::OnSensitivityValueChanged,
                            Listener<float>([](float) {}, this, 2));
    WorldFixture::TearDown();
  }
  // The window as a level holds it: an inactive panel under a canvas, shown on demand.
  Setting* Open() {
    auto* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* obj = engine::Resources::Instantiate("UIInterface/Setting", canvas->transform(), false);
    if (!obj) return nullptr;
    // Child and BloodShown go through this pointer without checking it, so a test must first see
    // that Open returned a window.
    window = obj->GetComponent<Setting>();
    return window;
  }
  template <class T>
  T* Child(const char* name) {
    auto* g = engine::FindDeepChild(window->gameObject(), name);
    return g ? g->GetComponent<T>() : nullptr;
  }
  // The results stand in the order of the stored colour ids: Toggle_Blood1 is id 0, Toggle_Blood2
  // is 1 and Toggle_Blood3 is 2.
  std::vector<bool> BloodShown() {
    return {Child<engine::Toggle>("Toggle_Blood1")->isOn(),
            Child<engine::Toggle>("Toggle_Blood2")->isOn(),
            Child<engine::Toggle>("Toggle_Blood3")->isOn()};
  }
  ArchiveData& archive() { return ArchiveData::GetInstance(); }

  AudioManager* audioManager = nullptr;
  Setting* window = nullptr;
  std::vector<std::string> events;
  std::vector<float> sensitivity;
};

TEST_F(SettingTest, SwitchesStoreTheArchiveTellTheAudioManagerAndRaiseTheirEvent) {
  ASSERT_NE(Open(), nullptr);
  // Events raised while the window opened are dropped, so the list below holds only what the
  // clicks caused.
  events.clear();
  Child<engine::Toggle>("Toggle_Music")->Click();
  EXPECT_FALSE(archive().GetMusicIsOn());
  EXPECT_FALSE(audioManager->isMusicVolumeOn());
  // Switching the music off must leave the sound on, which shows that the two switches do not
  // share their state.
  EXPECT_TRUE(audioManager->isSoundVolumeOn());
  Child<engine::Toggle>("Toggle_Sound")->Click();
  EXPECT_FALSE(archive().GetSoundIsOn());
  EXPECT_FALSE(audioManager->isSoundVolumeOn());
  EXPECT_EQ(events, (std::vector<std::string>{"ON_MUSIC_CHANGED", "ON_VOLUME_CHANGED"}));
  Child<engine::Toggle>("Toggle_Music")->Click();
  EXPECT_TRUE(archive().GetMusicIsOn());
  EXPECT_TRUE(audioManager->isMusicVolumeOn());
}

TEST_F(SettingTest, ShowingTheWindowMatchesTheStoredStateRunningOnlyChangedHandlers) {
  // The archive is changed before the window exists. Sound stored as off differs from the switch
  // as built, so its handler runs and raises one event. Music already matches and must stay
  // silent.
  archive().SetSoundIsOn(false);
  archive().SetBloodColor(1);
  ASSERT_NE(Open(), nullptr);
  EXPECT_TRUE(Child<engine::Toggle>("Toggle_Music")->isOn());
  EXPECT_FALSE(Child<engine::Toggle>("Toggle_Sound")->isOn());
  EXPECT_EQ(events, (std::vector<std::string>{"ON_VOLUME_CHANGED"}));
  EXPECT_EQ(BloodShown(), (std::vector<bool>{false, true, false}));
}

TEST_F(SettingTest, BloodTogglesStoreTheirColourAndAnUnknownIdShowsNone) {
  // No toggle stands for id 7. All three must be off, and the act of showing them must not write
  // one of their ids over the stored 7.
  archive().SetBloodColor(7);
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(BloodShown(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(archive().GetBloodColor(), 7) << "showing the window stores nothing";
  // A click stores the toggle's own id, here 2 for the third one. Clicking the first then stores 0
  // and turns the third off, so only one can be on.
  Child<engine::Toggle>("Toggle_Blood3")->Click();
  EXPECT_EQ(archive().GetBloodColor(), 2);
  Child<engine::Toggle>("Toggle_Blood1")->Click();
  EXPECT_EQ(archive().GetBloodColor(), 0);
  EXPECT_EQ(BloodShown(), (std::vector<bool>{true, false, false}));
}

TEST_F(SettingTest, TheUsageDataSwitchShowsTheStoredChoiceAndOffStopsEveryEvent) {
  // Events are written to a file of this test's own, so a file that does not exist proves that
  // nothing was logged.
  testsupport::AnalyticsLog analytics((testsupport::CurrentTestDir() / "analytics.jsonl").string());
  ASSERT_NE(Open(), nullptr);
  auto* toggle = Child<engine::Toggle>("Toggle_Analytics");
  EXPECT_TRUE(toggle->isOn()) << "on until the player turns it off";
  toggle->Click();
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(prefs->GetInt(RemoteConfigManager::kShareUsageDataKey, -1), 0);
  RemoteConfigManager::LogEvent("PassLevel_5");
  RemoteConfigManager::LogLevelEvent();
  EXPECT_FALSE(std::filesystem::exists(analytics.service.Path()));
  window->gameObject()->SetActive(false);
  window->gameObject()->SetActive(true);  // shown again: the stored choice
  EXPECT_FALSE(toggle->isOn());
  toggle->Click();
  RemoteConfigManager::LogEvent("WatchVideo_1");
  // Only the event sent after switching on again is there. Those sent while it was off are dropped
  // for good and not kept for later.
  EXPECT_EQ(analytics.Events(), std::vector<std::string>{"WatchVideo_1"});
}

TEST_F(SettingTest, LeavingTheGameWaitsATenthOfASecondOfGameTime) {
  ASSERT_NE(Open(), nullptr);
  Child<engine::Button>("Button_QuitGame")->Click();
  // Steps of 0.01 s bring the time to 0.05 s, before the delay of 0.1 s ends, and then to 0.11 s,
  // just past it.
  RunFor(0.05, 0.01f);
  EXPECT_FALSE(engine::Application::IsQuitRequested());
  RunFor(0.06, 0.01f);
  EXPECT_TRUE(engine::Application::IsQuitRequested());
}

TEST_F(SettingTest, ClosingWithoutAWindowControllerHidesThePanel) {
  ASSERT_NE(Open(), nullptr);
  // With no window controller to take the window off a stack, the button has to deactivate the
  // panel itself.
  Child<engine::Button>("Button_Close")->Click();
  EXPECT_FALSE(window->gameObject()->activeSelf());
}

TEST_F(SettingTest, TheSliderShowsTheStoredSensitivityAndSendsAtLeastTheFloor) {
  archive().SetSensivityValue(0.8f);
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(Child<engine::Text>("Text_SetValue")->text, "80");
  // Opening sends the stored value exactly once, so listeners get the right sensitivity without
  // the player touching the slider.
  ASSERT_EQ(sensitivity.size(), 1u);
  EXPECT_FLOAT_EQ(sensitivity[0], 0.8f);
  // Three results part ways here: listeners receive the floor, the archive keeps 0.01, and the
  // text shows 1, the stored value times a hundred.
  Child<engine::Slider>("Slider")->SetValue(0.01f);
  EXPECT_FLOAT_EQ(sensitivity.back(), SensivitySlider::kMinSensivity);
  EXPECT_FLOAT_EQ(archive().GetSensivityValue(), 0.01f) << "the value itself is stored";
  EXPECT_EQ(Child<engine::Text>("Text_SetValue")->text, "1");
}

}  // namespace
}  // namespace game
