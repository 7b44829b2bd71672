/*
 * Writes analytics events as compact JSON, one object per line, to the end of the log file, which
 * is opened and closed again for every event. The logging calls are static and work with no
 * component awake; Instance just follows the component that woke last.
 */
#include "game/services/RemoteConfigManager.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "game/frame/GameConst.h"

namespace game {

RemoteConfigManager* RemoteConfigManager::Instance = nullptr;

namespace {
void Append(const nlohmann::json& line) {
  const std::string path = RemoteConfigManager::LogFilePath();
  std::ofstream out(path, std::ios::app | std::ios::binary);
  // Replacement markers keep odd map names from breaking the line.
  if (out) out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  // A failed open also leaves the stream in a failed state, so this one check covers both opening
  // and writing. The event is then dropped.
  if (!out) engine::Log::Warning("analytics: cannot write " + path);
}
}  // namespace

std::string RemoteConfigManager::LogFilePath() {
  return engine::Application::DataPath() + "/analytics.jsonl";
}

void RemoteConfigManager::LogEvent(const std::string& name) {
  // Pairs that start with a string make the outer list a JSON object; the explicit object() writes
  // "params" as {}.
  Append({{"event", name}, {"params", nlohmann::json::object()}});
}

void RemoteConfigManager::LogLevelEvent() {
  const auto& gc = GameConst::GetInstance();
  Append({{"event", kLevelUpEvent},
          {"params", {{kParamCharacter, gc.currentMapName}, {kParamLevel, gc.currentMapLevel}}}});
}

void RemoteConfigManager::Awake() { Instance = this; }

void RemoteConfigManager::OnDestroy() {
  // If a newer component has woken since, Instance points to that one and must stay.
  if (Instance == this) Instance = nullptr;
}

}  // namespace game
