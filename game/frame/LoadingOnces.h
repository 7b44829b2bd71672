#pragma once
// Lives for the whole run from the splash scene on and carries the flags that
// pass from scene to scene.
#include <string>

#include "engine/core/Component.h"
#include "engine/res/ComponentRegistry.h"
#include "game/frame/GameTypes.h"

namespace game {

class LoadingOnces : public engine::Component {
  NF_COMPONENT(LoadingOnces)
 public:
  static LoadingOnces* Instance();

  int playTimes = 0;
  std::string languageManager;  // the localisation table the scene points at
  bool isRatedUsBad = false;
  bool isLogEnabled = true;
  bool isToNextLevel = false;
  bool isRetryCurrentLevel = false;
  int currentLevel = 0;
  bool isShowAdsFromSettlement = false;
  GameLanguage currentGameLanguage = GameLanguage::English;
  bool isFirstAppShowHighRecommented = false;
  int alreadyPlayTimes = 0;
  bool alreadyCalledAuthenticate = false;

  void Read(engine::FieldReader& r) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  // Device language name -> game language and localisation language.
  struct LanguageChoice {
    GameLanguage game;
    const char* localisation;
  };
  static LanguageChoice ChooseLanguage(const std::string& systemLanguage);
  void LanguageStep();
};

}  // namespace game
