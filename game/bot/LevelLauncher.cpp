/*
 * Drives the menu hub through a state machine kept in one static record. Arm fills the record and
 * adds a frame hook, and each frame Tick does at most one step, from waiting for the hub to
 * pressing Play. Once the wait is over, Tick fails the launch if the menu goes away. Success,
 * failure and Cancel all end the same way, with the hook removed and the step at Done. The hook
 * passes unscaled time, so slowed or stopped game time does not hold the launch up.
 */
#include "game/bot/LevelLauncher.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/frame/GameConst.h"
#include "game/menus/MapChooseBtn.h"
#include "game/menus/MapChoosePlane.h"
#include "game/menus/MapLevelPlane.h"
#include "game/menus/MapLevelToggle.h"

namespace game {
namespace {

// The hub's own enable steps and the panel's delayed set-up run first; these waits let them.
constexpr double kHubSettle = 0.3;
constexpr double kPanelSettle = 0.1;
// Counted from the first Tick after arming, and tested only while waiting for the hub.
constexpr double kGiveUp = 120.0;

// Negative times mean not started: Tick stamps them from its own clock. A hook of 0 means no frame
// hook is installed.
struct Launch {
  std::string map;
  int level = 1;
  LevelLauncher::Step step = LevelLauncher::Step::Done;
  double armedAt = -1;
  double stepAt = -1;
  std::uint64_t hook = 0;
};

Launch& State() {
  static Launch s;
  return s;
}

// Clearing the id makes a second call do nothing, so Arm and Cancel can call this in any state.
void Unhook() {
  auto& s = State();
  if (s.hook) engine::World::Instance().RemoveFrameHook(s.hook);
  s.hook = 0;
}

void Enter(LevelLauncher::Step step, double now) {
  State().step = step;
  State().stepAt = now;
}

// Skips empty references and gives null when no button carries exactly this map name.
MapChooseBtn* FindButton(const std::vector<engine::Ref<MapChooseBtn>>& list,
                         const std::string& map) {
  for (auto& b : list)
    if (b && b->Mapname() == map) return b.get();
  return nullptr;
}

}  // namespace

void LevelLauncher::Arm(const std::string& mapName, int level) {
  // Removes the hook of an earlier launch, otherwise two hooks would advance the one shared state.
  Unhook();
  auto& s = State();
  s.map = mapName;
  s.level = level;
  s.step = Step::WaitHub;
  s.armedAt = -1;
  s.stepAt = -1;
  s.hook = engine::World::Instance().AddFrameHook([] { Tick(engine::Time::unscaledTime()); });
}

void LevelLauncher::Cancel() {
  Unhook();
  State().step = Step::Done;
}

bool LevelLauncher::Armed() { return State().step != Step::Done; }
LevelLauncher::Step LevelLauncher::CurrentStep() { return State().step; }

bool LevelLauncher::Fail(const std::string& why) {
  engine::Log::Error("play " + State().map + ":" + std::to_string(State().level) + ": " + why +
                     "; staying in the menu");
  Cancel();
  return false;
}

void LevelLauncher::Tick(double now) {
  auto& s = State();
  if (s.step == Step::Done) return;
  if (s.armedAt < 0) s.armedAt = now;
  auto* hub = MapChoosePlane::Instance();
  // Holds only with a live hub that has its level panel, which is why both are used below without
  // further null checks.
  const bool inMenu = engine::SceneManager::ActiveSceneName() == "Start" && hub &&
                      hub->isActiveAndEnabled() && hub->MapLevelScr();
  if (s.step == Step::WaitHub) {
    if (!inMenu) {
      // Losing the menu restarts the settle wait, while the give-up time keeps running.
      s.stepAt = -1;
      if (now - s.armedAt > kGiveUp) Fail("the menu never came up");
      return;
    }
    // A hub first seen at 5.0 must still be up at 5.3 before the panel is opened.
    if (s.stepAt < 0) s.stepAt = now;
    if (now - s.stepAt >= kHubSettle) Enter(Step::OpenPanel, now);
    return;
  }
  if (!inMenu) {
    Fail("the menu went away before the level started");
    return;
  }
  MapLevelPlane* panel = hub->MapLevelScr();
  switch (s.step) {
    case Step::OpenPanel:
      hub->ShowMapChoosePlane();
      Enter(Step::ChooseMode, now);
      return;
    case Step::ChooseMode: {
      if (now - s.stepAt < kPanelSettle) return;
      // The current mode when it lists the map, else the first mode that does.
      GameType mode = panel->CurrentGameType();
      if (!FindButton(panel->MapList(mode), s.map)) {
        bool found = false;
        // The order decides when several modes list the map: Normal comes before Team, and Team
        // before Defuse.
        for (GameType t : {GameType::Normal, GameType::Team, GameType::Defuse}) {
          if (FindButton(panel->MapList(t), s.map)) {
            mode = t;
            found = true;
            break;
          }
        }
        if (!found) {
          Fail("no map button '" + s.map + "' on the level panel");
          return;
        }
      }
      // The button is pressed even for the mode already current; the next step searches only the
      // panel's current list.
      if (mode == GameType::Normal) panel->OnClickNormalBtn();
      if (mode == GameType::Team) panel->OnClickTeamBtn();
      if (mode == GameType::Defuse) panel->OnClickDefuseBtn();
      Enter(Step::ChooseMap, now);
      return;
    }
    case Step::ChooseMap: {
      auto* button = FindButton(panel->CurrentMapList(), s.map);
      if (!button || !button->isActiveAndEnabled()) {
        Fail("the map button '" + s.map + "' is not shown");
        return;
      }
      button->OnClickMapBtn();
      Enter(Step::ChooseLevel, now);
      return;
    }
    case Step::ChooseLevel: {
      // Checks the result of the map press: the panel and GameConst must both hold the map before
      // a level is picked.
      if (panel->MapName() != s.map || GameConst::GetInstance().currentMapName != s.map) {
        Fail("the level panel did not take the map");
        return;
      }
      const auto& cells = panel->LevelCells();
      // Levels count from 1 and cells from 0: with 10 cells, level 10 uses index 9 and level 11
      // fails.
      if (s.level < 1 || s.level > static_cast<int>(cells.size()) ||
          !cells[static_cast<std::size_t>(s.level - 1)]) {
        Fail("the map has no level " + std::to_string(s.level));
        return;
      }
      auto* cell = cells[static_cast<std::size_t>(s.level - 1)].get();
      if (cell->IsLocked())
        engine::Log::Info("play: level " + std::to_string(s.level) + " of " + s.map +
                          " is not reached yet; starting it anyway");
      cell->SetIsOn(true);
      engine::Log::Info("play: starting " + s.map + " level " + std::to_string(s.level));
      // Ends the launch before Play is pressed, so code run by the press already finds it
      // disarmed.
      Cancel();
      hub->OnClickPlayGameBtn();
      return;
    }
    default:
      return;
  }
}

}  // namespace game
