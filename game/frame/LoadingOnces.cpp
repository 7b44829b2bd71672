/*
 * Keeps one object alive across scenes and prepares the run: logging, weapon messages, frame rate
 * and language. Awake publishes the instance, then Start does the loading and ends with
 * LanguageStep, which starts the splash's scene load once the language is set.
 */
#include "game/frame/LoadingOnces.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/res/FieldReader.h"
#include "game/frame/GameConfig.h"
#include "game/frame/Splash.h"
#include "game/ui/ResourceManager.h"
#include "game/ui/SaveStatusTips.h"
#include "sdk/localization/Localization.h"

namespace game {
namespace {
engine::Ref<LoadingOnces> g_instance;
}

LoadingOnces* LoadingOnces::Instance() { return g_instance.get(); }

void LoadingOnces::Read(engine::FieldReader& r) { NF_FIELDS(r, isLogEnabled, languageManager); }

void LoadingOnces::Awake() {
  currentGameLanguage = GameLanguage::English;
  g_instance = engine::Ref<LoadingOnces>(this);
  engine::Log::SetEnabled(isLogEnabled);
  engine::DontDestroyOnLoad(gameObject());
  // The run-long object carries the save-health toast too.
  if (!gameObject()->GetComponent<SaveStatusTips>()) gameObject()->AddComponent<SaveStatusTips>();
}

void LoadingOnces::Start() {
  ResourceManager::GetInstance().LoadWeaponMessageThings();
  engine::Application::SetTargetFrameRate(GameConfig::targetFrameRate);
  LanguageStep();
}

void LoadingOnces::OnDestroy() {
  // Awake overwrites the reference unconditionally, so only the instance it currently names may
  // clear it.
  if (g_instance.get() == this) g_instance.reset();
}

// Matches exact, case-sensitive names. "Chinese" and "ChineseSimplified" both give
// ChineseSimplified with the localisation name "Chinese", while an unlisted name such as "French"
// falls through to English.
LoadingOnces::LanguageChoice LoadingOnces::ChooseLanguage(const std::string& lang) {
  if (lang == "Chinese") return {GameLanguage::ChineseSimplified, "Chinese"};
  if (lang == "ChineseSimplified") return {GameLanguage::ChineseSimplified, "Chinese"};
  if (lang == "ChineseTraditional") return {GameLanguage::ChineseTraditional, "ChineseTraditional"};
  if (lang == "Japanese") return {GameLanguage::Japanese, "Japanese"};
  if (lang == "Portuguese") return {GameLanguage::Portuguese, "Portuguese"};
  return {GameLanguage::English, "English"};
}

void LoadingOnces::LanguageStep() {
  auto choice = ChooseLanguage(engine::Application::SystemLanguage());
  currentGameLanguage = choice.game;
  sdk::Localization::SetCurrentLanguage(choice.localisation);
  // Comes last so that the next scene starts loading with the language already chosen. Without a
  // splash instance no load is started here.
  if (auto* splash = Splash::instance()) splash->LoadScene();
}

void LoadingOnces::OnApplicationPause(bool paused) {
  if (paused) {
    engine::Log::Info("Game Pause 一切停止");
  } else {
    engine::Time::SetTimeScale(1.0f);
    engine::Log::Info("Game Enter 一切开始");
  }
}

}  // namespace game
