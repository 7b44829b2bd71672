#include "game/services/RemoteConfigManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "game/frame/GameConst.h"
#include "sdk/analytics/Analytics.h"

namespace game {

RemoteConfigManager* RemoteConfigManager::Instance = nullptr;

bool RemoteConfigManager::GetShareUsageData() {
  return engine::Preferences::Current().GetInt(kShareUsageDataKey, 1) != 0;
}

void RemoteConfigManager::SetShareUsageData(bool on) {
  engine::Preferences::Current().SetInt(kShareUsageDataKey, on ? 1 : 0);
}

void RemoteConfigManager::LogEvent(const std::string& name) {
  if (!GetShareUsageData()) return;
  sdk::Analytics::Current().LogEvent(name);
}

void RemoteConfigManager::LogLevelEvent() {
  if (!GetShareUsageData()) return;
  const auto& gc = GameConst::GetInstance();
  sdk::Analytics::Current().LogEvent(sdk::AnalyticsNames::kEventLevelUp,
                                     {{sdk::AnalyticsNames::kParameterCharacter, gc.currentMapName},
                                      {sdk::AnalyticsNames::kParameterLevel, gc.currentMapLevel}});
}

void RemoteConfigManager::Awake() {
  if (Instance && Instance != this) {
    // A second splash run would make another; the first has started the SDK already.
    engine::Log::Warning("a second RemoteConfigManager was removed");
    engine::Destroy(gameObject());
    return;
  }
  Instance = this;
  engine::DontDestroyOnLoad(gameObject());
}

void RemoteConfigManager::Start() {
  if (Instance != this) return;
  // The answer starts the SDK it came from, even if another was installed meanwhile; a
  // service that goes first drops the answer with it.
  auto& service = sdk::Analytics::Current();
  service.CheckAndFixDependenciesAsync([&service](sdk::DependencyStatus status) {
    if (status == sdk::DependencyStatus::Available) service.TakeDefaultApp();
  });
}

void RemoteConfigManager::OnDestroy() {
  // If a newer component has woken since, Instance points to that one and must stay.
  if (Instance == this) Instance = nullptr;
}

}  // namespace game
