#pragma once
// The game's one door to the analytics SDK (sdk/analytics): it starts the SDK when the app
// starts and sends the game's events through it. The player's "Share usage data" switch
// (settings) stops every event before it reaches the SDK. Lives for the whole run from the
// splash scene on.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/res/ComponentRegistry.h"

namespace game {

class RemoteConfigManager : public engine::Component {
  NF_COMPONENT(RemoteConfigManager)
 public:
  static RemoteConfigManager* Instance;

  std::vector<std::string> adHighRecommentedMessageList;
  bool isHighlyRecommentedDataAlreadyDownload = false;
  int showInterval = 1;
  int retryCount = 1;

  // The "Share usage data" switch, a preference (1 on, 0 off); on until the player turns it off.
  static constexpr const char* kShareUsageDataKey = "ShareUsageData";
  static bool GetShareUsageData();
  static void SetShareUsageData(bool on);

  // Need no instance: the SDK is reachable from every scene.
  static void LogEvent(const std::string& name);
  // The level-up event with the current map name and map level.
  static void LogLevelEvent();

  void Awake() override;
  // Asks the SDK to check what it needs; the answer, a later frame, starts it when available.
  void Start() override;
  void OnDestroy() override;
};

}  // namespace game
