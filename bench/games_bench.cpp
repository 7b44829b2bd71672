// Cost of the local games service: a save and a load as the game makes them (open, then commit
// or read; each a durable database transaction on the worker thread), and what the main thread
// pays per frame while a save is on its way (the frame hook's pump). Answers are asked without
// delay, so the figures are the service's own work.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "sdk/games/LocalGamesPlatform.h"

namespace {

namespace fs = std::filesystem;

// A signed-in platform on a cloud folder of its own, removed when the benchmark ends.
class BenchCloud {
 public:
  BenchCloud() {
    std::string pattern = (fs::temp_directory_path() / "games-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) _dir = pattern;
    engine::Log::SetEnabled(false);
    sdk::LocalGamesPlatform::Config config;
    config.cloudDir = (_dir / "cloud").string();
    config.account = "Bench";
    config.timings = {0, 0, 0};
    games = std::make_unique<sdk::LocalGamesPlatform>(config);
    games->Initialize({true});
    games->Authenticate(nullptr);
    Settle();
    slot = Open();
  }
  ~BenchCloud() {
    games.reset();
    engine::Log::SetEnabled(true);
    std::error_code ignored;
    if (!_dir.empty()) fs::remove_all(_dir, ignored);
  }
  // One frame of the main thread, as far as the service sees it.
  void Frame() {
    engine::Time::Advance(1.0f / 60.0f);
    games->Pump();
  }
  void Settle() {
    while (games->HasPendingAnswers()) {
      games->Drain();
      Frame();
    }
  }
  sdk::SavedGameMetadata Open() {
    sdk::SavedGameMetadata opened;
    games->OpenWithAutomaticConflictResolution(
        "Autosaved", sdk::DataSource::ReadCacheOrNetwork,
        sdk::ConflictResolutionStrategy::UseMostRecentlySaved,
        [&](sdk::GamesStatus, const sdk::SavedGameMetadata& m) { opened = m; });
    Settle();
    return opened;
  }

  std::unique_ptr<sdk::LocalGamesPlatform> games;
  sdk::SavedGameMetadata slot;

 private:
  fs::path _dir;
};

// The size of a player's record as the cloud save carries it, give or take.
const std::vector<std::uint8_t> kRecord(4096, 'r');

void BM_GamesSave(benchmark::State& state) {
  BenchCloud cloud;
  for (auto _ : state) {
    const auto slot = cloud.Open();
    cloud.games->CommitUpdate(slot, {"Saved Game at now"}, kRecord, nullptr);
    cloud.Settle();
  }
}
BENCHMARK(BM_GamesSave)->Unit(benchmark::kMicrosecond);

void BM_GamesLoad(benchmark::State& state) {
  BenchCloud cloud;
  cloud.games->CommitUpdate(cloud.slot, {"Saved Game at now"}, kRecord, nullptr);
  cloud.Settle();
  std::size_t size = 0;
  for (auto _ : state) {
    const auto slot = cloud.Open();
    cloud.games->ReadBinaryData(
        slot, [&](sdk::GamesStatus, const std::vector<std::uint8_t>& b) { size = b.size(); });
    cloud.Settle();
  }
  benchmark::DoNotOptimize(size);
}
BENCHMARK(BM_GamesLoad)->Unit(benchmark::kMicrosecond);

// Only the pump is timed; a big save is always running on the worker meanwhile.
void BM_GamesPumpWhileSaving(benchmark::State& state) {
  BenchCloud cloud;
  const std::vector<std::uint8_t> big(1 << 20, 'b');
  std::int64_t saves = 0;
  for (auto _ : state) {
    if (!cloud.games->HasPendingAnswers()) {
      cloud.games->CommitUpdate(cloud.slot, {"Saved Game at now"}, big,
                                [&](sdk::GamesStatus, const sdk::SavedGameMetadata&) { ++saves; });
    }
    engine::Time::Advance(1.0f / 60.0f);
    const auto start = std::chrono::steady_clock::now();
    cloud.games->Pump();
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
  state.counters["saves"] = static_cast<double>(saves);
}
BENCHMARK(BM_GamesPumpWhileSaving)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
