#pragma once
// A headless world for each test: an in-memory preference store, a silent audio device, fixed
// frames. The test starts from the reset of all static state (ResetEachTest.cpp); Clean empties
// the world again, as the end of the test does.
#include <gtest/gtest.h>

#include <memory>

#include "engine/app/Application.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/Preferences.h"
#include "engine/res/Resources.h"
#include "platform/null/NullAudioDevice.h"

namespace testsupport {

class WorldFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    prefs = std::make_unique<engine::Preferences>(":memory:");
    engine::Preferences::SetCurrent(prefs.get());
    engine::AudioDevice::SetCurrent(&audio);
  }
  void TearDown() override {
    // The world goes while the store and the audio device its objects may use are still here.
    Clean();
    engine::Preferences::SetCurrent(nullptr);
    engine::AudioDevice::SetCurrent(nullptr);
  }
  static void Clean() {
    engine::World::Instance().Reset();
    engine::Physics::Instance().Reset();
    engine::SceneManager::Reset();
    engine::Time::Reset();
    engine::Input::Reset();
    engine::Application::ResetForTests();
    engine::Log::SetObserver({});
  }
  // Runs n frames of the given length.
  static void Frames(int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) {
      engine::Input::NewFrame();
      engine::World::Instance().Tick(dt);
    }
  }
  // Runs frames until the unscaled clock has moved by `seconds`.
  static void RunFor(double seconds, float dt = 1.0f / 60.0f) {
    const double end = engine::Time::unscaledTime() + seconds - 1e-9;
    while (engine::Time::unscaledTime() < end) Frames(1, dt);
  }

  std::unique_ptr<engine::Preferences> prefs;
  platform::NullAudioDevice audio;
};

}  // namespace testsupport
