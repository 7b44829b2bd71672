// A long session's memory: 200 trips from the menu into a level and back, cycling the nine
// maps. The first six rounds of maps warm up (a map's meshes, templates and clips load the first
// time it is played, a fight's rarer sounds the first time they happen); after that the heap and
// the counts should stay where they are. Counters: heap and RSS growth per cycle after warm-up,
// and the cycles whose counts differed from the same map's in the round before (0 when nothing
// is kept). Each round's heap and RSS go to stderr.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/MenuCycle.h"

namespace {

constexpr int kWarmUp = 6 * benchcycle::kMapCount;

// A data folder of the run's own, gone with it.
class DataDir {
 public:
  DataDir() {
    char dir[] = "/tmp/nf-bench-cycle-XXXXXX";
    if (mkdtemp(dir)) path = dir;
  }
  ~DataDir() {
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
  }
  std::string path;
};

void MenuMapCycle(benchmark::State& state, bool finish) {
  DataDir data;
  benchcycle::MenuCycleRun run(data.path);
  if (!run.ok()) {
    state.SkipWithError(("no menu: " + run.failure()).c_str());
    return;
  }
  std::vector<benchcycle::Counts> lastRound(benchcycle::kMapCount);
  int cycle = 0;
  int changed = 0;
  long heap0 = 0, rss0 = 0, heap = 0, rss = 0;
  int lastAligned = kWarmUp;
  for (auto _ : state) {
    const int map = cycle % benchcycle::kMapCount;
    if (!run.Cycle(map, finish)) {
      state.SkipWithError(("cycle " + std::to_string(cycle) + ": " + run.failure()).c_str());
      return;
    }
    ++cycle;
    state.PauseTiming();
    const benchcycle::Counts counts = run.Count();
    auto& before = lastRound[static_cast<std::size_t>(map)];
    if (cycle > kWarmUp && !(counts == before)) {
      ++changed;
      std::fprintf(stderr, "cycle %d (map %d) kept something:\n  before %s\n  now    %s\n", cycle,
                   map + 1, before.Describe().c_str(), counts.Describe().c_str());
    }
    before = counts;
    // Heap and RSS are read after the last map of a round only, so the menu holds the same
    // map's level panel at both ends.
    if (cycle >= kWarmUp && cycle % benchcycle::kMapCount == 0) {
      heap = benchcycle::HeapBytes();
      rss = benchcycle::RssKb();
      if (cycle == kWarmUp) {
        heap0 = heap;
        rss0 = rss;
      }
      lastAligned = cycle;
      std::fprintf(stderr, "after cycle %d: heap %ld B, RSS %ld kB\n", cycle, heap, rss);
    }
    state.ResumeTiming();
  }
  const int measured = lastAligned - kWarmUp;
  state.counters["heap_B_per_cycle"] =
      measured > 0 ? static_cast<double>(heap - heap0) / measured : 0.0;
  state.counters["rss_kB_per_cycle"] =
      measured > 0 ? static_cast<double>(rss - rss0) / measured : 0.0;
  state.counters["cycles_that_kept"] = changed;
}

// Out from the middle of a level through the settings window's main-menu event.
void BM_MenuMapCycle(benchmark::State& state) { MenuMapCycle(state, false); }
// The bot plays each level to its results window; its menu button goes back.
void BM_MenuMapCycleFinished(benchmark::State& state) { MenuMapCycle(state, true); }

BENCHMARK(BM_MenuMapCycle)->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MenuMapCycleFinished)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
