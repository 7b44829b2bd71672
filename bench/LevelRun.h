#pragma once
// A level played in-process the way the headless game runs it: in-memory preferences, the
// silent audio device, the real scenes, fixed 1/60 s frames, the start seed. The splash scene is
// loaded first for its run-long objects, then the level scene with the chosen map and level,
// as the level panel would leave them. Nobody steers the player; the soldiers fight alone.
#include <algorithm>
#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/Preferences.h"
#include "engine/res/SceneFiles.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UIPainter.h"
#include "game/GameReset.h"
#include "game/frame/GameConst.h"
#include "game/mission/GameController.h"
#include "game/mission/GameControllerBigMap.h"
#include "kit/npc/CharacterDamage.h"
#include "kit/npc/NpcAI.h"
#include "kit/npc/NpcRegistry.h"
#include "kit/shooter/PlayerController.h"
#include "kit/touch/TouchControls.h"
#include "platform/null/NullAudioDevice.h"

namespace benchlevel {

inline constexpr float kStep = 1.0f / 60.0f;

class LevelRun {
 public:
  // Boots the game and loads the level scene of map button `mapName` at `level`.
  LevelRun(const std::string& mapName, int level) {
    game::ResetAllStaticState();
    // Lines go to a file as in a real run, not to the terminal the figures print on.
    engine::Log::Init("/tmp/nf_bench_level.log", false);
    _prefs = std::make_unique<engine::Preferences>(":memory:");
    engine::Preferences::SetCurrent(_prefs.get());
    engine::AudioDevice::SetCurrent(&_audio);
    app::GameApp::RegisterAllComponents();
    engine::SceneManager::SetBuildList(app::GameApp::BuildList());
    engine::SceneManager::SetBuilder(engine::BuildSceneFromFile);
    engine::Canvas::SetScreenSize(1334.0f, 750.0f);  // the headless front end's screen
    engine::SceneManager::LoadNow("Splash");
    Frame();  // the run-long objects start
    auto& gc = game::GameConst::GetInstance();
    gc.currentMapName = mapName;
    gc.currentMapLevel = level;
    scene = game::GameConst::GetSceneName(mapName);
    loaded = engine::SceneManager::LoadNow(scene);
  }
  // The level goes while the store and the audio device its objects use are still here. No
  // more than that: a run kept for the whole bench ends during the program's exit.
  ~LevelRun() {
    engine::World::Instance().Reset();
    engine::Preferences::SetCurrent(nullptr);
    engine::AudioDevice::SetCurrent(nullptr);
  }
  LevelRun(const LevelRun&) = delete;
  LevelRun& operator=(const LevelRun&) = delete;

  // One headless frame, as the game's loop makes it (layouts run, nothing is drawn).
  static void Frame() {
    engine::Input::NewFrame();
    auto& world = engine::World::Instance();
    world.BeginFrame(kStep);
    world.UpdateFrame();
    engine::UpdateLayouts();
    world.EndFrame();
    engine::AudioDevice::Current().Update(kStep);
  }
  // Runs frames until `done` holds or `seconds` of game time have passed; true when it held.
  template <typename Pred>
  static bool RunUntil(Pred done, double seconds) {
    const double end = engine::Time::time() + seconds;
    while (!done()) {
      if (engine::Time::time() >= end) return false;
      Frame();
    }
    return true;
  }

  static std::vector<kit::NpcAI*> Soldiers(bool enemies) {
    std::vector<kit::NpcAI*> out;
    for (auto* ai : kit::NpcRegistry::Instance().Alive())
      if ((ai->factionNum != 1) == enemies && ai->gameObject()->activeInHierarchy())
        out.push_back(ai);
    return out;
  }
  // Soldiers that have a target in view or are closing in on one.
  static int Fighting() {
    int n = 0;
    for (auto* ai : kit::NpcRegistry::Instance().Alive())
      if (ai->mode() == kit::NpcMode::Combat || ai->mode() == kit::NpcMode::Hunt) ++n;
    return n;
  }
  std::string scene;
  bool loaded = false;

 private:
  std::unique_ptr<engine::Preferences> _prefs;
  platform::NullAudioDevice _audio;
};

// Keeps the fight going for as long as a bench runs: nobody on the field dies any more and the
// clock never ends the mission; shots, hits and damage still happen as before. Soldiers join
// over several seconds; each is made durable the first time it is seen.
class Keeper {
 public:
  void Update() {
    for (auto* ai : kit::NpcRegistry::Instance().Alive())
      if (_seen.insert(ai).second)
        if (auto* d = ai->gameObject()->GetComponentInChildren<kit::CharacterDamage>(true))
          d->AddHitPoints(1e7f);
    auto* gc = game::GameController::instance;
    auto* big = game::GameControllerBigMap::Instance;
    kit::PlayerController* player = gc ? gc->m_Player.get() : big ? big->m_Player.get() : nullptr;
    if (player) player->hitPoints = player->maximumHitPoints = 1e9f;
    if (gc) gc->timeLeft = 100000;
    if (big) big->timeLeft = 100000;
  }

 private:
  std::set<kit::NpcAI*> _seen;
};

// Per-frame wall times of one run, for the median and 99th percentile counters.
class FrameTimes {
 public:
  void Reserve(std::size_t n) { _ms.reserve(n); }
  void Start() { _t0 = std::chrono::steady_clock::now(); }
  void Stop() {
    _ms.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - _t0).count());
  }
  double Percentile(int p) {
    if (_ms.empty()) return 0.0;
    std::sort(_ms.begin(), _ms.end());
    return _ms[std::min(_ms.size() - 1, _ms.size() * static_cast<std::size_t>(p) / 100)];
  }

 private:
  std::chrono::steady_clock::time_point _t0;
  std::vector<double> _ms;
};

}  // namespace benchlevel
