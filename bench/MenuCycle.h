#pragma once
// The whole game in-process the way the headless binary runs it, driven through the menu like a
// long session: the level panel opens a map's first level, the bot plays it, and the player goes
// back to the menu. The real scenes, a preference store and log in the given data folder,
// the silent audio device, fixed 1/60 s frames, the start seed. What a cycle must give back is
// counted by `Counts`; what it costs in memory by `HeapBytes` and `RssKb`.
#include <malloc.h>

#include <array>
#include <fstream>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>

#include "app/GameApp.h"
#include "app/GameVerbs.h"
#include "app/ScriptRunner.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/MeshRegistry.h"
#include "engine/render/TextureRegistry.h"
#include "engine/res/SceneFiles.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UITree.h"
#include "game/GameReset.h"
#include "game/bot/BotSwitch.h"
#include "game/frame/GameConst.h"
#include "game/frame/GameValue.h"
#include "kit/npc/NpcRegistry.h"
#include "kit/touch/TouchControls.h"
#include "kit/tween/TweenEventDispatcher.h"
#include "platform/null/NullAudioDevice.h"

namespace benchcycle {

inline constexpr float kStep = 1.0f / 60.0f;
inline constexpr int kMapCount = 9;

// What the game holds between frames; back in the menu, a cycle must leave each as it found it.
struct Counts {
  std::size_t liveObjects = 0;   // objects and components in memory
  std::size_t worldObjects = 0;  // objects in the loaded scenes
  std::size_t routines = 0, timers = 0, frameHooks = 0;
  std::size_t listeners = 0;  // on the integer event dispatcher
  std::size_t physicsObjects = 0, soldiers = 0;
  std::size_t meshes = 0, textures = 0, meshRenderers = 0, canvases = 0;
  std::size_t loopingVoices = 0;  // one-shots of the level may still be ending in the menu

  bool operator==(const Counts&) const = default;
  friend void PrintTo(const Counts& c, std::ostream* os) { *os << c.Describe(); }
  std::string Describe() const {
    std::ostringstream s;
    s << "live objects " << liveObjects << ", world objects " << worldObjects << ", routines "
      << routines << ", timers " << timers << ", frame hooks " << frameHooks << ", listeners "
      << listeners << ", physics objects " << physicsObjects << ", soldiers " << soldiers
      << ", meshes " << meshes << ", textures " << textures << ", mesh renderers " << meshRenderers
      << ", canvases " << canvases << ", looping voices " << loopingVoices;
    return s.str();
  }
};

// Heap bytes in use (small blocks and mapped ones).
inline long HeapBytes() {
  const auto mi = mallinfo2();
  return static_cast<long>(mi.uordblks + mi.hblkhd);
}

inline long RssKb() {
  std::ifstream f("/proc/self/status");
  std::string line;
  while (std::getline(f, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

class MenuCycleRun {
 public:
  // Boots to the main menu with the bot wanted in every level, keeping its files in `dataDir`
  // (an existing folder the caller removes); ok() tells whether the menu came up.
  explicit MenuCycleRun(const std::string& dataDir) : _dataDir(dataDir) {
    game::ResetAllStaticState();
    engine::Application::SetDataPath(_dataDir);
    engine::Log::Init(_dataDir + "/ninefronts.log", false);
    _prefs = std::make_unique<engine::Preferences>(_dataDir + "/prefs.sqlite3");
    engine::Preferences::SetCurrent(_prefs.get());
    engine::AudioDevice::SetCurrent(&_audio);
    engine::Canvas::SetScreenSize(1334.0f, 750.0f);  // the headless front end's screen
    app::GameApp::RegisterAllComponents();
    engine::SceneManager::SetBuildList(app::GameApp::BuildList());
    engine::SceneManager::SetBuilder(engine::BuildSceneFromFile);
    game::BotSwitch::SetWanted(true);
    engine::SceneManager::LoadNow(app::GameApp::BuildList().front());
    _ok = !_dataDir.empty() && Run("wait-scene Start 20\nwait 0.5\n");
  }
  // The session goes while the store and the audio device its objects use are still here.
  ~MenuCycleRun() {
    engine::World::Instance().Reset();
    game::BotSwitch::SetWanted(false);
    engine::Preferences::SetCurrent(nullptr);
    engine::AudioDevice::SetCurrent(nullptr);
    _prefs.reset();
    engine::Log::Init("", false);
  }
  MenuCycleRun(const MenuCycleRun&) = delete;
  MenuCycleRun& operator=(const MenuCycleRun&) = delete;

  bool ok() const { return _ok; }
  const std::string& failure() const { return _failure; }

  // From the menu into level 1 of map 0..8 and back to the menu. With `finish` the bot plays
  // the level to its results window and the player takes its menu button; without it the
  // player leaves after `seconds` of play by the settings window's main-menu event.
  bool Cycle(int map, bool finish, double seconds = 3.0) {
    static constexpr std::array<const char*, kMapCount> kModes = {
        "Team", "Team", "Team", "Normal", "Normal", "Normal", "Defuse", "Defuse", "Team"};
    const std::string button = "ChooseMapBtn" + std::to_string(map + 1);
    std::ostringstream s;
    s << "click Button_Map\n"
      << "wait-object MapLevelChoose 5\n"
      << "click Button_" << kModes[static_cast<std::size_t>(map)] << "Mode\n"
      << "wait 0.1\n"
      << "click " << button << "\n"
      << "wait 0.1\n"
      << "click Level1\n"
      << "click Button_Play\n"
      << "wait-scene " << game::GameConst::GetSceneName(button) << " 30\n";
    if (finish)
      s << "wait-object UIFinish 900\nwait 1\nclick Button_Menu\n";
    else
      s << "wait " << seconds << "\ndispatch 6\n";  // MAINMENU
    s << "wait-scene Start 30\nwait 0.5\n";
    return Run(s.str());
  }

  Counts Count() {
    Counts c;
    c.liveObjects = engine::Object::LiveCount();
    engine::World::Instance().ForEachObject([&](engine::GameObject&) { ++c.worldObjects; });
    c.routines = engine::World::Instance().RoutineCount();
    c.timers = engine::World::Instance().TimerCount();
    c.frameHooks = engine::World::Instance().FrameHookCount();
    for (int id = 0; id <= kit::TweenEventDispatcher::kMaxEventId; ++id)
      c.listeners += kit::TweenEventDispatcher::Instance().ListenerCount(id);
    c.physicsObjects = static_cast<std::size_t>(engine::Physics::Instance().ObjectCount());
    c.soldiers = kit::NpcRegistry::Instance().All().size();
    c.meshes = engine::MeshRegistry::Global().Count();
    c.textures = engine::TextureRegistry::Global().Count();
    c.meshRenderers = engine::MeshRenderer::Active().size();
    c.canvases = engine::UITree::RootCanvases().size();
    c.loopingVoices = _audio.LoopingVoiceCount();
    return c;
  }

 private:
  // Runs a script to its end, one game frame per step as the game's loop makes them.
  bool Run(const std::string& text) {
    app::ScriptRunner script;
    app::AddGameVerbs(script);
    std::string error;
    if (!script.LoadText(text, "cycle", &error)) {
      _failure = error;
      return false;
    }
    auto& world = engine::World::Instance();
    while (!script.Finished()) {
      engine::Input::NewFrame();
      if (!script.Step()) {
        _failure = script.Failure();
        return false;
      }
      world.BeginFrame(kStep);
      world.UpdateFrame();
      engine::UpdateLayouts();
      world.EndFrame();
      engine::AudioDevice::Current().Update(kStep);
    }
    return true;
  }
  std::string _dataDir;
  std::unique_ptr<engine::Preferences> _prefs;
  platform::NullAudioDevice _audio{platform::NullAudioDevice::PlayLog::Drop};  // as the game
  std::string _failure;
  bool _ok = false;
};

}  // namespace benchcycle
