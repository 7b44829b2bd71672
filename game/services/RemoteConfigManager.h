#pragma once
// The game's one door to analytics. Until a real analytics service is wired in, events are
// appended as JSON lines to "analytics.jsonl" in the data folder, one object per event; the
// file is kept to 1 MB with three old ones (see engine/core/RotatingFile.h).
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

  // Name of the level-up event and its parameters.
  static constexpr const char* kLevelUpEvent = "level_up";
  static constexpr const char* kParamCharacter = "character";
  static constexpr const char* kParamLevel = "level";

  // Need no instance: the log is a file every scene can reach.
  static void LogEvent(const std::string& name);
  // The level-up event with the current map name and map level.
  static void LogLevelEvent();
  static std::string LogFilePath();
  // Closes the log file kept open; the next event opens it again.
  static void CloseLogFile();

  // The promotion document this build carries (a text resource), applied at start.
  static constexpr const char* kBuiltInPromotion = "HighlyPromotionLocalJson";

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Applies a promotion document: the panel's interval and start flag, then the catalogue. A
  // document that fails its checks is refused with an error line and changes nothing.
  void DealHighlyPromotionMessages(const std::string& text);
};

}  // namespace game
