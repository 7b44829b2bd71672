#include "game/services/RemoteConfigManager.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/RotatingFile.h"
#include "game/frame/GameConst.h"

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

void RemoteConfigManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

}  // namespace game
