// Cost of the preferences store: reads happen during play, writes on every settings change
// (each one a durable commit).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/prefs/Preferences.h"

namespace {

namespace fs = std::filesystem;

// A file store in its own temp folder, removed when the benchmark ends.
class TempStore {
 public:
  TempStore() {
    std::string pattern = (fs::temp_directory_path() / "prefs-bench-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in the string itself, so pattern holds the real
    // folder only after the call succeeds.
    if (mkdtemp(pattern.data())) _dir = pattern;
    prefs = std::make_unique<engine::Preferences>((_dir / "prefs.sqlite3").string());
  }
  ~TempStore() {
    // The store is destroyed before its folder is deleted, so the database file is no longer in
    // use by then. The error_code form of remove_all reports failure without throwing, which a
    // destructor must not do.
    prefs.reset();
    std::error_code ignored;
    if (!_dir.empty()) fs::remove_all(_dir, ignored);
  }
  std::unique_ptr<engine::Preferences> prefs;

 private:
  fs::path _dir;
};

void BM_PrefsFileGetInt(benchmark::State& state) {
  TempStore store;
  // Written before the loop, so each timed read looks up a key that exists.
  store.prefs->SetInt("audio.volume", 7);
  for (auto _ : state) benchmark::DoNotOptimize(store.prefs->GetInt("audio.volume"));
}
BENCHMARK(BM_PrefsFileGetInt);

void BM_PrefsFileSetInt(benchmark::State& state) {
  TempStore store;
  int value = 0;
  // A new number each time means no write repeats the value already stored.
  for (auto _ : state) store.prefs->SetInt("audio.volume", ++value);
}
BENCHMARK(BM_PrefsFileSetInt);

void BM_PrefsFileGetString(benchmark::State& state) {
  TempStore store;
  store.prefs->SetString("player.name", "Sergeant Amsel of the ninth front");
  for (auto _ : state) benchmark::DoNotOptimize(store.prefs->GetString("player.name"));
}
BENCHMARK(BM_PrefsFileGetString);

void BM_PrefsFileSetString(benchmark::State& state) {
  TempStore store;
  std::string name = "Sergeant Amsel of the ninth front";
  for (auto _ : state) {
    name.back() = static_cast<char>('a' + (name.size() + state.iterations()) % 26);
    store.prefs->SetString("player.name", name);
  }
}
BENCHMARK(BM_PrefsFileSetString);

void BM_PrefsMemoryGetInt(benchmark::State& state) {
  // SQLite takes this name as a database held in memory, so comparing with the file-backed read
  // shows what the file adds.
  engine::Preferences prefs(":memory:");
  prefs.SetInt("audio.volume", 7);
  for (auto _ : state) benchmark::DoNotOptimize(prefs.GetInt("audio.volume"));
}
BENCHMARK(BM_PrefsMemoryGetInt);

}  // namespace
