// Cost of the cloud saved game's record: building the text for an upload, merging a newer
// copy into the archive (one transaction on a file store, as on a device), reading a copy that
// is not newer, and refusing a damaged one.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "game/GameReset.h"
#include "game/data/ArchiveData.h"
#include "game/data/GamePlayData.h"

namespace {

namespace fs = std::filesystem;

// A store with a player's progress, in memory or in a file of a temp folder removed at the end.
class CloudBenchStore {
 public:
  explicit CloudBenchStore(bool onFile) {
    game::ResetAllStaticState();
    engine::Log::SetEnabled(false);  // the merge logs its lists on every run
    std::string path = ":memory:";
    if (onFile) {
      std::string pattern = (fs::temp_directory_path() / "cloud-bench-XXXXXX").string();
      if (mkdtemp(pattern.data())) _dir = pattern;
      path = (_dir / "prefs.sqlite3").string();
    }
    prefs = std::make_unique<engine::Preferences>(path);
    engine::Preferences::SetCurrent(prefs.get());
    auto& archive = game::ArchiveData::GetInstance();
    prefs->SetString("weapon", "111010011001");
    archive.SetPlayerMoney(48210);
    for (int map = 1; map <= 9; ++map)
      archive.SetMapLevel("ChooseMapBtn" + std::to_string(map), 3 * map);
    archive.SetHeadshotNum(1210);
    archive.SetKillNum(5400);
    archive.SetSelfHeadSpriteIndex(4);
    archive.SetSelfName("Sergeant \"Amsel\" 二号");
    archive.SetLocalSavedVersion(100);
  }
  ~CloudBenchStore() {
    engine::Preferences::SetCurrent(nullptr);
    prefs.reset();
    engine::Log::SetEnabled(true);
    std::error_code ignored;
    if (!_dir.empty()) fs::remove_all(_dir, ignored);
  }
  std::unique_ptr<engine::Preferences> prefs;

 private:
  fs::path _dir;
};

void BM_CloudRecordUpload(benchmark::State& state) {
  CloudBenchStore store(state.range(0) != 0);
  for (auto _ : state) benchmark::DoNotOptimize(game::GamePlayData::GetUploadString());
}
BENCHMARK(BM_CloudRecordUpload)->ArgName("file")->Arg(0)->Arg(1);

void BM_CloudRecordMerge(benchmark::State& state) {
  CloudBenchStore store(state.range(0) != 0);
  auto& archive = game::ArchiveData::GetInstance();
  const std::string text = game::GamePlayData::GetUploadString();
  for (auto _ : state) {
    archive.SetLocalSavedVersion(0);  // older than the copy: every run merges all of it
    game::GamePlayData::DealCloudData(text);
  }
}
BENCHMARK(BM_CloudRecordMerge)->ArgName("file")->Arg(0)->Arg(1);

void BM_CloudRecordSameVersion(benchmark::State& state) {
  CloudBenchStore store(false);
  auto& archive = game::ArchiveData::GetInstance();
  const std::string text = game::GamePlayData::GetUploadString();
  archive.SetLocalSavedVersion(101);
  for (auto _ : state) game::GamePlayData::DealCloudData(text);
}
BENCHMARK(BM_CloudRecordSameVersion);

void BM_CloudRecordRefused(benchmark::State& state) {
  CloudBenchStore store(false);
  auto& archive = game::ArchiveData::GetInstance();
  std::string text = game::GamePlayData::GetUploadString();
  text.replace(text.find("\"KillNum\":"), 10, "\"KillNum\":9999999999");
  archive.SetLocalSavedVersion(0);
  for (auto _ : state) game::GamePlayData::DealCloudData(text);
}
BENCHMARK(BM_CloudRecordRefused);

}  // namespace
