#pragma once
// A world with the promotion catalogue and the run flags, a data folder of the test's own, the
// log read back and every opened address recorded instead of handed to the desktop.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/EngineComponents.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/RegisterGameComponents.h"
#include "game/frame/LoadingOnces.h"
#include "game/promotion/PromotionGameManager.h"
#include "game/services/RemoteConfigManager.h"
#include "tests/support/TempDir.h"
#include "tests/support/WorldFixture.h"

namespace game::testutil {

struct PromoGame {
  std::string name, id, picture;
  int weight = 1;
};

// A promotion document as the maker would write it.
inline std::string PromoDocument(const std::vector<PromoGame>& games, int interval = 3,
                                 int start = 0) {
  nlohmann::json doc = {{"ShowInterval", interval}, {"IsStartRecommented", start}};
  doc["AdContent"] = nlohmann::json::array();
  for (const auto& g : games)
    doc["AdContent"].push_back({{"GameName", g.name},
                                {"GamePackageId", g.id},
                                {"GameTextureName", g.picture},
                                {"DisplayWeight", g.weight}});
  return doc.dump(1, ' ', false);
}

class PromotionTest : public testsupport::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    engine::Application::SetDataPath(data.String());
    engine::RegisterEngineComponents();
    RegisterGameComponents();
    engine::Log::SetObserver(
        [this](engine::Log::Level, std::string_view text) { log.emplace_back(text); });
    engine::Application::SetUrlOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
    engine::GameObject::Create("LoadingOnces")->AddComponent<LoadingOnces>();
  }

  // The catalogue as the splash makes it: it rebuilds from the cache as it wakes.
  PromotionGameManager* MakeCatalogue() {
    auto* obj = engine::GameObject::Create("PromotionGameManager");
    catalogue = obj->AddComponent<PromotionGameManager>();
    Frames(1);
    return catalogue;
  }
  RemoteConfigManager* MakeRemoteConfig() {
    auto* obj = engine::GameObject::Create("RemoteConfigManager");
    config = obj->AddComponent<RemoteConfigManager>();
    return config;
  }
  // Applies a document and lets the rebuild 0.2 s later happen.
  void Apply(const std::string& text) {
    catalogue->ApplyJsonData(true, text);
    RunFor(0.3);
  }
  std::vector<std::string> CatalogueIds() const {
    std::vector<std::string> ids;
    for (const auto& g : catalogue->HighlyPromotionGameInfoList())
      ids.push_back(g.highlyGamePackageId);
    return ids;
  }
  bool Logged(const std::string& part) const {
    for (const auto& line : log)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }
  int LoggedCount(const std::string& part) const {
    int n = 0;
    for (const auto& line : log) n += line.find(part) != std::string::npos;
    return n;
  }
  std::string LogText() const {
    std::string all;
    for (const auto& line : log) all += line + "\n";
    return all;
  }
  std::string CacheFile() const { return catalogue->targetFilePath; }

  testsupport::TempDir data{"nf-promo"};
  std::vector<std::string> log;
  std::vector<std::string> opened;
  PromotionGameManager* catalogue = nullptr;
  RemoteConfigManager* config = nullptr;
};

// The five games of the built-in document other than this one, in its order.
inline const std::vector<std::string> kBuiltInOthers = {
    "org.ninefronts.harborsiege", "org.ninefronts.skyconvoy", "org.ninefronts.frostlinescout",
    "org.ninefronts.dustrally", "org.ninefronts.mechfoundry"};

}  // namespace game::testutil
