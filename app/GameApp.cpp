/*
 * Boots the game's services in a fixed order and drives the frame loop until a quit request, a
 * closed window or a failed script line ends it. Run sets the data path and log first, then the
 * services, the front end and the script, and loads the first scene last so that scene code finds
 * them in place. Each frame goes through input, script, world update, render, audio and timed
 * screenshots. Impl owns the services while the rest of the program reaches them through static
 * SetCurrent pointers, which Run clears after the loop.
 */
#include "app/GameApp.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>

#include "app/Frontend.h"
#include "app/GameVerbs.h"
#include "app/ScriptRunner.h"
#include "engine/EngineComponents.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/prefs/Preferences.h"
#include "engine/res/SceneFiles.h"
#include "engine/scene3d/RegisterScene3DComponents.h"
#include "game/RegisterGameComponents.h"
#include "game/bot/BotSwitch.h"
#include "game/bot/LevelLauncher.h"
#include "game/bot/RegisterBotComponents.h"
#include "game/hud/RegisterHudComponents.h"
#include "game/mission/RegisterMissionComponents.h"
#include "kit/npc/RegisterNpcComponents.h"
#include "kit/shooter/RegisterShooterComponents.h"
#include "kit/visual/RegisterVisualComponents.h"
#include "platform/null/NullAudioDevice.h"
#include "sdk/ads/Ads.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/analytics/LocalAnalytics.h"
#include "sdk/games/Games.h"
#include "sdk/games/LocalGamesPlatform.h"

namespace app {

// Members are destroyed in reverse order, so script, with the handlers the front end added to it,
// goes before frontend does.
struct GameApp::Impl {
  Options options;
  std::unique_ptr<engine::Preferences> prefs;
  std::unique_ptr<platform::NullAudioDevice> nullAudio;
  std::unique_ptr<sdk::LocalGamesPlatform> games;
  std::unique_ptr<sdk::LocalAnalytics> analytics;
  std::unique_ptr<Frontend> frontend;
  ScriptRunner script;
  // Set once a script has loaded without errors; while false, the loop neither steps the script
  // nor checks for its end.
  bool hasScript = false;
};

GameApp::GameApp(Options options) : _impl(std::make_unique<Impl>()) {
  _impl->options = std::move(options);
}
// Defined here because deleting the unique_ptr needs the complete Impl, which the header only
// declares.
GameApp::~GameApp() = default;

const std::vector<std::string>& GameApp::BuildList() {
  static const std::vector<std::string> list = {"Splash",   "Start",    "ab",       "sence_01",
                                                "sence_02", "sence_03", "sence_04", "sence_05",
                                                "sence_06", "sence_07", "hospital"};
  return list;
}

// Has to run before the first scene is loaded, since scene files refer to component types by name.
void GameApp::RegisterAllComponents() {
  engine::RegisterEngineComponents();
  engine::RegisterPhysicsComponents();
  engine::RegisterScene3DComponents();
  kit::RegisterShooterComponents();
  kit::RegisterNpcComponents();
  kit::RegisterVisualComponents();
  game::RegisterGameComponents();
  game::RegisterMissionComponents();
  game::RegisterHudComponents();
  game::RegisterBotComponents();
}

// Fills a temporary runner in the same order as Run does: its own verbs, the game's, then the
// front end's. The headless front end is enough because it lists screenshot with the shared texts,
// and it needs no display.
std::string GameApp::ScriptHelp() {
  ScriptRunner script;
  AddGameVerbs(script);
  MakeHeadlessFrontend()->AddScriptVerbs(script);
  return "Verbs of an automation script (--script FILE): one command per line, '#' starts a\n"
         "comment, times are seconds of the unscaled clock.\n\n" +
         script.HelpText();
}

void GameApp::SetWallClock(const Options& o) {
  if (!o.timezone.empty()) engine::WallClock::SetTimeZone(o.timezone);
  engine::WallClock::SetOffsetSeconds(o.clockOffset);
  // With neither option given, the clock is the system's and the log line is left out.
  if (o.timezone.empty() && o.clockOffset == 0) return;
  engine::Log::Info("wall clock: " + DescribeWallClock());
}

std::string GameApp::DescribeWallClock() {
  const auto now = engine::WallClock::Now();
  const std::tm local = engine::WallClock::Local(now);
  char when[32];
  std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S", &local);
  // The sign is printed apart from the digits because dividing a negative offset would lose or
  // repeat it. An offset of -12600 gives '-', 12600 / 3600 = 3 and 210 % 60 = 30, so "UTC-03:30".
  const long offset = engine::WallClock::UtcOffsetSeconds(now);
  char zone[48];
  std::snprintf(zone, sizeof zone, "UTC%c%02ld:%02ld", offset < 0 ? '-' : '+',
                std::labs(offset) / 3600, std::labs(offset) / 60 % 60);
  return std::string(when) + " " + zone + " (offset " +
         std::to_string(engine::WallClock::OffsetSeconds()) + " s)";
}

void GameApp::InstallGamesPlatform() {
  const auto& o = _impl->options;
  sdk::LocalGamesPlatform::Config config;
  config.cloudDir = o.cloudDir;
  config.account = o.account;
  config.mode = sdk::LocalGamesPlatform::ModeByName(o.gamesService);
  _impl->games = std::make_unique<sdk::LocalGamesPlatform>(config);
  // Only a plain pointer is handed over; _impl->games keeps ownership and must outlive every use
  // through Current().
  sdk::Games::SetCurrent(_impl->games.get());
  engine::Log::Info("games: cloud folder " + _impl->games->CloudDir() + ", account " +
                    sdk::LocalGamesPlatform::NameForLog(_impl->games->AccountName()) +
                    (config.mode == sdk::GamesServiceMode::Ok
                         ? std::string()
                         : std::string(", forced ") + sdk::GamesServiceModeName(config.mode)));
}

void GameApp::InstallAnalytics() {
  // Without the stand-in the game finds no analytics SDK: events go nowhere, no file is made.
  if (_impl->options.noAnalytics) {
    engine::Log::Info("analytics: off (--no-analytics)");
    return;
  }
  sdk::LocalAnalytics::Config config;
  // Built from the data path, so Run must have applied --data-dir before this is called.
  config.path = engine::Application::DataPath() + "/analytics.jsonl";
  _impl->analytics = std::make_unique<sdk::LocalAnalytics>(config);
  sdk::Analytics::SetCurrent(_impl->analytics.get());
}

// Exit codes: 1 when no front end could be made, 2 when the script did not load, 3 when a script
// line failed, otherwise the code the application was asked to quit with.
int GameApp::Run() {
  auto& o = _impl->options;
  // Comes first because the default log, the analytics file and the preferences all take their
  // place from the data path.
  if (!o.dataDir.empty()) engine::Application::SetDataPath(o.dataDir);
  const std::string& data = engine::Application::DataPath();
  engine::Log::Init(o.logFile.empty() ? data + "/ninefronts.log" : o.logFile, true);
  engine::Log::Info("Nine Fronts starting; data folder " + data);
  if (o.seedSet) engine::Random::Seed(o.seed);
  if (!o.lang.empty()) engine::Application::SetSystemLanguageOverride(o.lang);
  sdk::Ads::SetFillByName(o.ads);
  InstallGamesPlatform();
  SetWallClock(o);
  InstallAnalytics();

  _impl->prefs = std::make_unique<engine::Preferences>(data + "/prefs.sqlite3");
  engine::Preferences::SetCurrent(_impl->prefs.get());

  std::string error;
  _impl->frontend = o.headless ? MakeHeadlessFrontend() : MakeWindowFrontend(o, &error);
  if (!_impl->frontend) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  // All verbs must be in place before Load, which rejects lines whose verb is unknown. The front
  // end comes second, so a verb of the same name would replace the game's.
  AddGameVerbs(_impl->script);
  _impl->frontend->AddScriptVerbs(_impl->script);
  if (!o.script.empty()) {
    std::string err;
    if (!_impl->script.Load(o.script, &err)) {
      std::fprintf(stderr, "%s\n", err.c_str());
      return 2;
    }
    _impl->hasScript = true;
  }
  if (o.headless) {
    _impl->nullAudio =
        std::make_unique<platform::NullAudioDevice>(platform::NullAudioDevice::PlayLog::Drop);
    engine::AudioDevice::SetCurrent(_impl->nullAudio.get());
  }

  RegisterAllComponents();
  engine::SceneManager::SetBuildList(BuildList());
  engine::SceneManager::SetBuilder(engine::BuildSceneFromFile);
  // A bad target is logged and the game starts normally; it does not end the run.
  if (!o.play.empty()) {
    std::string why;
    if (auto target = ParsePlayTarget(o.play, &why))
      game::LevelLauncher::Arm(target->map, target->level);
    else
      engine::Log::Error("--play " + o.play + ": " + why + "; normal start");
  }
  if (o.autoplay) game::BotSwitch::SetWanted(true);
  engine::SceneManager::LoadNow(BuildList().front());

  using Clock = std::chrono::steady_clock;
  // Taken after the first scene has loaded, so the loading time does not count as part of the
  // first frame.
  auto last = Clock::now();
  auto& world = engine::World::Instance();
  std::size_t nextShot = 0;
  int exitCode = 0;
  while (!engine::Application::IsQuitRequested()) {
    engine::Input::NewFrame();
    if (!_impl->frontend->PollInput()) break;  // window closed
    if (_impl->hasScript && !_impl->script.Step()) {
      std::fprintf(stderr, "script failed: %s\n", _impl->script.Failure().c_str());
      exitCode = 3;
      break;
    }
    // A headless run has nobody to hand over to: its script's end is its own, unless
    // --quit-after gives the run a length.
    if (_impl->hasScript && o.headless && o.quitAfter <= 0 && _impl->script.Finished() &&
        !engine::Application::IsQuitRequested()) {
      engine::Log::Info("script: ended without quit; the headless run stops");
      // This only raises the request: the current frame still runs to its end, and the loop
      // condition stops the next one.
      engine::Application::Quit(0);
    }
    float dt;
    auto now = Clock::now();
    // With a fixed step the game time depends on the frame count alone: 600 frames at 0.02 make 12
    // seconds, however long they really took.
    if (o.fixedStep > 0) {
      dt = static_cast<float>(o.fixedStep);
    } else {
      dt = std::chrono::duration<float>(now - last).count();
    }
    // Updated before the pause check, so time spent paused does not arrive as one huge step when
    // the game resumes.
    last = now;
    // The world gets no frame while paused, and the screenshot and quit-after checks are skipped
    // as well. The sleep keeps this idle loop to about 20 rounds a second.
    if (_impl->frontend->AppPaused()) {
      _impl->frontend->Render();
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      continue;
    }
    world.BeginFrame(dt);
    world.UpdateFrame();
    _impl->frontend->Render();
    world.EndFrame();
    engine::AudioDevice::Current().Update(dt);

    // Shots are taken in the order given, and several may fall due in one frame. With 5:a.png
    // before 2:b.png, both are requested at 5 seconds.
    while (nextShot < o.screenshots.size() &&
           engine::Time::unscaledTime() >= o.screenshots[nextShot].seconds) {
      _impl->frontend->Screenshot(o.screenshots[nextShot].file);
      ++nextShot;
    }
    if (o.quitAfter > 0 && engine::Time::unscaledTime() >= o.quitAfter)
      engine::Application::Quit(0);

    // Real-time runs keep to the target frame rate when vsync does not.
    if (o.fixedStep <= 0 && !_impl->frontend->PacesItself()) {
      const int fps = engine::Application::TargetFrameRate();
      if (fps > 0) {
        // Measured from this frame's start, so work already done counts: at 60 fps the frame ends
        // 16666 microseconds after now. If that moment has passed, there is no wait.
        auto frameEnd = now + std::chrono::microseconds(1000000 / fps);
        std::this_thread::sleep_until(frameEnd);
      }
    }
  }
  // A script failure keeps its code 3 over any code passed to Quit.
  if (exitCode == 0) exitCode = engine::Application::ExitCode();
  // The world is shut down while the services are still installed, so components that save or
  // report on quitting can still reach them.
  world.ApplicationQuit();
  world.Reset();
  // Saves still on their way reach the cloud before the worker is joined.
  sdk::Games::SetCurrent(nullptr);
  _impl->games.reset();
  sdk::Analytics::SetCurrent(nullptr);
  _impl->analytics.reset();
  // Preferences and the null audio device are only unhooked here; the objects themselves live
  // until Impl is destroyed.
  engine::Preferences::SetCurrent(nullptr);
  engine::AudioDevice::SetCurrent(nullptr);
  engine::Log::Info("Nine Fronts stopped");
  return exitCode;
}

}  // namespace app
