#pragma once
// A world for the window framework and common service tests (it starts from the reset of all
// static state): a private preferences store, a recording audio device and a temp resource
// root that each test fills with the templates and clips it needs.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/EngineComponents.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/WavFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "engine/res/Resources.h"
#include "engine/ui/Canvas.h"
#include "game/ui/AudioManager.h"
#include "game/ui/AudioPlayer.h"
#include "game/ui/RegisterUiComponents.h"
#include "game/ui/ResourceManager.h"
#include "platform/null/NullAudioDevice.h"
#include "tests/game/data/LogCapture.h"
#include "tests/support/TempDir.h"

namespace game::testutil {

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Preferences::SetCurrent(&_prefs);
    engine::AudioDevice::SetCurrent(&audio);
    engine::RegisterEngineComponents();
    RegisterUiComponents();
    root = testsupport::CurrentTestDir() / "res";
    std::filesystem::create_directories(root);
    engine::Resources::SetRoots({root.string()});
  }

  void TearDown() override {
    // The world goes while the store and the audio device its objects may use are still here.
    engine::World::Instance().Reset();
    engine::AudioDevice::SetCurrent(nullptr);
    engine::Preferences::SetCurrent(nullptr);
  }

  // Writes a resource file under the temp root ("UIInterface/ShopPlane.json").
  void Write(const std::string& relPath, const std::string& text) {
    auto file = root / relPath;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }

  // A 16-bit clip of `frames` mono frames (44.1 kHz) at "<folder>/<name>.wav".
  void WriteClip(const std::string& folder, const std::string& name, int frames = 441) {
    engine::AudioClip clip;
    clip.name = name;
    clip.samples.assign(static_cast<std::size_t>(frames), 1000);
    std::filesystem::create_directories(root / folder);
    ASSERT_TRUE(engine::SaveWav((root / folder / (name + ".wav")).string(), clip));
  }
  // Every music and sound clip the game names, in Music/.
  void WriteGameClips() {
    for (const char* n : {"Music_MainInterface", "Music_InGame", "Sound_Button", "Sound_HeadShoot",
                          "Sound_GetCoin"})
      WriteClip("Music", n);
  }
  // The audio manager object as scenes hold it: two players as named children.
  AudioManager* MakeAudioManager() {
    auto* obj = engine::GameObject::Create("AudioManager");
    engine::GameObject::Create("AudioSource_Music", obj->transform())->AddComponent<AudioPlayer>();
    engine::GameObject::Create("AudioSource_Sound", obj->transform())->AddComponent<AudioPlayer>();
    return obj->AddComponent<AudioManager>();
  }
  // Names of the clips the audio device was asked to play.
  std::vector<std::string> Played() const {
    std::vector<std::string> out;
    for (auto& p : audio.Plays()) out.push_back(p.clip);
    return out;
  }

  // Advances real and game time by whole fixed steps.
  void Run(float seconds, float step = 0.1f) {
    for (float t = 0; t < seconds - step * 0.5f; t += step) Frame(step);
  }
  void Frame(float step = 0.1f) {
    engine::World::Instance().Tick(step);
    engine::Input::NewFrame();
  }

  std::filesystem::path root;
  platform::NullAudioDevice audio;
  LogCapture log;

 private:
  engine::Preferences _prefs{":memory:"};
};

}  // namespace game::testutil
