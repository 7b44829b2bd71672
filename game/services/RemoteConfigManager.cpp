#include "game/services/RemoteConfigManager.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/RotatingFile.h"
#include "engine/res/Resources.h"
#include "game/frame/EventDispatcher.h"
#include "game/frame/EventStringEnum.h"
#include "game/frame/GameConst.h"
#include "game/frame/LoadingOnces.h"
#include "game/promotion/PromotionDocument.h"
#include "game/promotion/PromotionGameManager.h"

namespace game {

RemoteConfigManager* RemoteConfigManager::Instance = nullptr;

namespace {
// Kept open for the data folder in use; a new data folder opens its own file.
std::unique_ptr<engine::RotatingFile>& LogFile() {
  static std::unique_ptr<engine::RotatingFile> file;
  return file;
}

void Append(const nlohmann::json& line) {
  auto& file = LogFile();
  const std::string path = RemoteConfigManager::LogFilePath();
  if (!file || file->Path() != path) file = std::make_unique<engine::RotatingFile>(path);
  // Replacement markers keep odd map names from breaking the line.
  const std::string text =
      line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
  if (!file->Append(text)) engine::Log::Warning("analytics: cannot write " + path);
}
}  // namespace

void RemoteConfigManager::CloseLogFile() { LogFile().reset(); }

std::string RemoteConfigManager::LogFilePath() {
  return engine::Application::DataPath() + "/analytics.jsonl";
}

void RemoteConfigManager::LogEvent(const std::string& name) {
  Append({{"event", name}, {"params", nlohmann::json::object()}});
}

void RemoteConfigManager::LogLevelEvent() {
  const auto& gc = GameConst::GetInstance();
  Append({{"event", kLevelUpEvent},
          {"params", {{kParamCharacter, gc.currentMapName}, {kParamLevel, gc.currentMapLevel}}}});
}

void RemoteConfigManager::Awake() { Instance = this; }

void RemoteConfigManager::Start() {
  if (std::optional<std::string> text = engine::Resources::LoadText(kBuiltInPromotion))
    DealHighlyPromotionMessages(*text);
  else
    engine::Log::Error(std::string("promotion: no built-in document ") + kBuiltInPromotion);
}

void RemoteConfigManager::DealHighlyPromotionMessages(const std::string& text) {
  std::string why;
  const std::optional<PromotionDocument> doc = ParsePromotionDocument(text, &why);
  if (!doc) {
    engine::Log::Error("promotion: document refused (" + why + "); the catalogue stays as it is");
    return;
  }
  showInterval = doc->showInterval;
  const int start = doc->isStartRecommented;
  engine::Log::Info("Load Data   " + std::to_string(start));
  if (auto* once = LoadingOnces::Instance()) once->isFirstAppShowHighRecommented = start > 0;
  isHighlyRecommentedDataAlreadyDownload = true;
  if (auto* catalogue = PromotionGameManager::instance) {
    catalogue->ApplyJsonData(true, text);
    try {
      EventDispatcher::GetInstance().GetEventManagerInstance().TriggerEvent(
          EventStringEnum::OnHighlyRecommentedDataDownload);
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("promotion: ") + e.what());
    }
  }
}

void RemoteConfigManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

}  // namespace game
