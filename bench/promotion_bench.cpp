// Cost of the promotion catalogue: checking a document, applying it (checked and written to the
// cache file), and rebuilding the catalogue from the cache (read, checked, icons looked up), for
// the built-in document of six games and for one of 1000 games (about 150 KB, near the limit).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/EngineComponents.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/res/Resources.h"
#include "game/GameReset.h"
#include "game/RegisterGameComponents.h"
#include "game/promotion/PromotionDocument.h"
#include "game/promotion/PromotionGameManager.h"

namespace {

namespace fs = std::filesystem;

std::string PromotionBenchDocument(int games) {
  if (games <= 6)
    return engine::Resources::LoadText(game::PromotionGameManager::kLocalJsonResource).value_or("");
  static const char* kPictures[] = {"HarborSiege.png", "SkyConvoy.png", "FrostlineScout.png",
                                    "DustRally.png", "MechFoundry.png"};
  nlohmann::json doc = {{"ShowInterval", 3}, {"IsStartRecommented", 0}};
  for (int i = 0; i < games; ++i)
    doc["AdContent"].push_back({{"GameName", "Game number " + std::to_string(i)},
                                {"GamePackageId", "org.ninefronts.game" + std::to_string(i)},
                                {"GameTextureName", kPictures[i % 5]},
                                {"DisplayWeight", 1 + i % 7}});
  return doc.dump(1);
}

// A catalogue in a world, its data folder in a temp folder removed at the end.
class PromotionBenchWorld {
 public:
  PromotionBenchWorld() {
    game::ResetAllStaticState();
    engine::Log::SetEnabled(false);
    std::string pattern = (fs::temp_directory_path() / "promo-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) _dir = pattern;
    engine::Application::SetDataPath(_dir.string());
    engine::RegisterEngineComponents();
    game::RegisterGameComponents();
    catalogue = engine::GameObject::Create("PromotionGameManager")
                    ->AddComponent<game::PromotionGameManager>();
  }
  ~PromotionBenchWorld() {
    game::ResetAllStaticState();
    engine::Log::SetEnabled(true);
    std::error_code ignored;
    if (!_dir.empty()) fs::remove_all(_dir, ignored);
  }
  game::PromotionGameManager* catalogue = nullptr;

 private:
  fs::path _dir;
};

void BM_PromotionCheckDocument(benchmark::State& state) {
  const std::string text = PromotionBenchDocument(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(game::ParsePromotionDocument(text, nullptr));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_PromotionCheckDocument)->Arg(6)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_PromotionApplyDocument(benchmark::State& state) {
  PromotionBenchWorld world;
  const std::string text = PromotionBenchDocument(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    world.catalogue->ApplyJsonData(true, text);
    state.PauseTiming();
    world.catalogue->CancelInvoke();  // the rebuild is measured on its own
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PromotionApplyDocument)->Arg(6)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_PromotionRebuildCatalogue(benchmark::State& state) {
  PromotionBenchWorld world;
  world.catalogue->ApplyJsonData(true, PromotionBenchDocument(static_cast<int>(state.range(0))));
  world.catalogue->CancelInvoke();
  for (auto _ : state) {
    world.catalogue->RebuildCatalogue();
    benchmark::DoNotOptimize(world.catalogue->HighlyPromotionGameInfoList().size());
  }
  state.counters["games"] =
      static_cast<double>(world.catalogue->HighlyPromotionGameInfoList().size());
}
BENCHMARK(BM_PromotionRebuildCatalogue)->Arg(6)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
