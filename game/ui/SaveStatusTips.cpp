/*
 * Polls the preferences store every frame and shows a toast when its failing state changes. Update
 * compares the state with the one last told, and Text picks the sentence for that state and
 * language.
 */
#include "game/ui/SaveStatusTips.h"

#include "engine/prefs/Preferences.h"
#include "game/frame/LoadingOnces.h"
#include "game/ui/GameUtility.h"

namespace game {

void SaveStatusTips::Update() {
  const bool failing = engine::Preferences::Current().SaveFailing();
  // The told state starts as false, so saves that work from the start show nothing. States false,
  // true, true, false give two toasts: the failure on the second frame, the recovery on the
  // fourth.
  if (failing == _toldFailing) return;
  // Told once per change of state even when no toast can be made here: no retry every frame.
  _toldFailing = failing;
  auto* once = LoadingOnces::Instance();
  GameUtility::CreateDoMoveTips(
      Text(failing, once ? once->currentGameLanguage : GameLanguage::English));
}

const std::string& SaveStatusTips::Text(bool failing, GameLanguage language) {
  struct Texts {
    std::string failing, saved;
  };
  // Static, because the function returns a reference into these tables.
  static const Texts kEnglish{"Your progress cannot be saved right now",
                              "Your progress is saved again"},
      kSimplified{"暂时无法保存进度", "进度已恢复保存"},
      kTraditional{"暫時無法儲存進度", "進度已恢復儲存"},
      kJapanese{"現在、進行状況を保存できません", "進行状況の保存が再開されました"},
      kPortuguese{"Não é possível salvar o seu progresso agora",
                  "O seu progresso voltou a ser salvo"};
  const Texts* texts = &kEnglish;
  switch (language) {
    case GameLanguage::ChineseSimplified:
      texts = &kSimplified;
      break;
    case GameLanguage::ChineseTraditional:
      texts = &kTraditional;
      break;
    case GameLanguage::Japanese:
      texts = &kJapanese;
      break;
    case GameLanguage::Portuguese:
      texts = &kPortuguese;
      break;
    // Languages without a table keep the English preset.
    default:
      break;
  }
  return failing ? texts->failing : texts->saved;
}

}  // namespace game
