// Cost of one analytics event: building its line, and logging it through the game's door to a
// file of the local stand-in (a write and a flush per event, rotation at 1 MB included), with
// usage data shared and with it switched off (then only the switch is read).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/prefs/Preferences.h"
#include "game/frame/GameConst.h"
#include "game/services/RemoteConfigManager.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/analytics/LocalAnalytics.h"

namespace {

namespace fs = std::filesystem;

// The stand-in, started, and a file store of preferences in a temp folder of their own, removed
// when the benchmark ends.
class AnalyticsBenchRun {
 public:
  AnalyticsBenchRun() {
    std::string pattern = (fs::temp_directory_path() / "analytics-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) _dir = pattern;
    prefs = std::make_unique<engine::Preferences>((_dir / "prefs.sqlite3").string());
    engine::Preferences::SetCurrent(prefs.get());
    service = std::make_unique<sdk::LocalAnalytics>(
        sdk::LocalAnalytics::Config{(_dir / "analytics.jsonl").string()});
    service->TakeDefaultApp();
    sdk::Analytics::SetCurrent(service.get());
    game::GameConst::GetInstance().currentMapName = "ChooseMapBtn3";
    game::GameConst::GetInstance().currentMapLevel = 27;
  }
  ~AnalyticsBenchRun() {
    sdk::Analytics::SetCurrent(nullptr);
    service.reset();
    engine::Preferences::SetCurrent(nullptr);
    prefs.reset();
    std::error_code ignored;
    if (!_dir.empty()) fs::remove_all(_dir, ignored);
  }
  std::unique_ptr<engine::Preferences> prefs;
  std::unique_ptr<sdk::LocalAnalytics> service;

 private:
  fs::path _dir;
};

void BM_AnalyticsFormatLine(benchmark::State& state) {
  const auto now = std::chrono::system_clock::now();
  for (auto _ : state)
    benchmark::DoNotOptimize(sdk::LocalAnalytics::FormatLine(
        now, sdk::AnalyticsNames::kEventLevelUp,
        {{sdk::AnalyticsNames::kParameterCharacter, "ChooseMapBtn3"},
         {sdk::AnalyticsNames::kParameterLevel, 27}}));
}
BENCHMARK(BM_AnalyticsFormatLine);

void BM_AnalyticsLogEvent(benchmark::State& state) {
  AnalyticsBenchRun run;
  for (auto _ : state) game::RemoteConfigManager::LogEvent("WatchVideo_3");
}
BENCHMARK(BM_AnalyticsLogEvent);

void BM_AnalyticsLogLevelEvent(benchmark::State& state) {
  AnalyticsBenchRun run;
  for (auto _ : state) game::RemoteConfigManager::LogLevelEvent();
}
BENCHMARK(BM_AnalyticsLogLevelEvent);

void BM_AnalyticsLogLevelEventNotShared(benchmark::State& state) {
  AnalyticsBenchRun run;
  game::RemoteConfigManager::SetShareUsageData(false);
  for (auto _ : state) game::RemoteConfigManager::LogLevelEvent();
}
BENCHMARK(BM_AnalyticsLogLevelEventNotShared);

}  // namespace
