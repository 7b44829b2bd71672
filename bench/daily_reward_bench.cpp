// The daily reward calendar's opening: the stored days and times read from the preferences
// file, readiness worked out and the seven cells drawn (texts and pictures set; nothing
// rendered). Also the first opening of an older store, whose culture-form dates are read in
// both orders and written again as ISO.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/GameApp.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "engine/res/Resources.h"
#include "engine/ui/Canvas.h"
#include "game/GameReset.h"
#include "game/data/WeaponManager.h"
#include "game/menus/DailyBonusStore.h"
#include "game/menus/DailyRewardSystem.h"

namespace {

namespace fs = std::filesystem;

// A menu with the calendar made once, on a preferences file of its own.
class CalendarBench {
 public:
  CalendarBench() {
    game::ResetAllStaticState();
    engine::Log::SetEnabled(false);
    std::string pattern = (fs::temp_directory_path() / "daily-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) _dir = pattern;
    prefs = std::make_unique<engine::Preferences>((_dir / "prefs.sqlite3").string());
    engine::Preferences::SetCurrent(prefs.get());
    app::GameApp::RegisterAllComponents();
    engine::WallClock::SetTimeZone("UTC");
    engine::WallClock::FreezeAt(std::chrono::sys_days(std::chrono::year(2030) / 3 / 14) +
                                std::chrono::hours(18));
    auto* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject::Create("WeaponManager")->AddComponent<game::WeaponManager>();
    engine::World::Instance().Tick(1.0f / 60.0f);
    auto* obj = engine::Resources::Instantiate("UIInterface/DailyBonus", canvas->transform());
    calendar = obj ? obj->GetComponent<game::DailyRewardSystem>() : nullptr;
  }
  ~CalendarBench() {
    engine::World::Instance().Reset();
    engine::Preferences::SetCurrent(nullptr);
    prefs.reset();
    std::error_code ignored;
    if (!_dir.empty()) fs::remove_all(_dir, ignored);
    game::ResetAllStaticState();
  }
  // Closes and opens the window, as the hub's button does after the first time.
  void Reopen() {
    calendar->gameObject()->SetActive(false);
    calendar->gameObject()->SetActive(true);
  }

  std::unique_ptr<engine::Preferences> prefs;
  game::DailyRewardSystem* calendar = nullptr;

 private:
  fs::path _dir;
};

// Three days in: day 1 taken, days 2 and 3 ready, four counting down.
void BM_DailyCalendarOpening(benchmark::State& state) {
  CalendarBench bench;
  if (!bench.calendar) {
    state.SkipWithError("no calendar template");
    return;
  }
  game::DailyBonusStore::SetTaken(1, true);
  engine::WallClock::Advance(2 * 24 * 3600 + 60);
  bench.Reopen();
  for (auto _ : state) bench.Reopen();
}
BENCHMARK(BM_DailyCalendarOpening)->Unit(benchmark::kMicrosecond);

// The first opening after an update: six culture-form dates read and written again as ISO.
void BM_DailyCalendarOpeningOlderStore(benchmark::State& state) {
  CalendarBench bench;
  if (!bench.calendar) {
    state.SkipWithError("no calendar template");
    return;
  }
  auto& p = *bench.prefs;
  for (auto _ : state) {
    state.PauseTiming();
    for (int day = 2; day <= 7; ++day)
      p.SetString(game::DailyBonusStore::TimeKey(day),
                  "3/" + std::to_string(13 + day) + "/2030 6:00:00 PM");
    bench.calendar->gameObject()->SetActive(false);
    state.ResumeTiming();
    bench.calendar->gameObject()->SetActive(true);
  }
}
BENCHMARK(BM_DailyCalendarOpeningOlderStore)->Unit(benchmark::kMicrosecond);

}  // namespace
