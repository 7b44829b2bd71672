/*
 * Each time the component is enabled, it looks up the run's language and writes the matching
 * string into the Text beside it. A language change while it stays enabled shows only after the
 * next enable.
 */
#include "game/ui/LanguageText.h"

#include "engine/core/GameObject.h"
#include "engine/res/FieldReader.h"
#include "engine/ui/Graphic.h"
#include "game/frame/LoadingOnces.h"

namespace game {

void LanguageText::Read(engine::FieldReader& r) {
  NF_FIELDS(r, English, ChineseSimplified, ChineseTraditional, Japanese, Portuguese);
}

void LanguageText::OnEnable() {
  if (auto* text = gameObject()->GetComponent<engine::Text>()) text->text = For(Current());
}

const std::string& LanguageText::For(GameLanguage language) const {
  // Starting at English covers both English itself and values without a case.
  const std::string* chosen = &English;
  switch (language) {
    case GameLanguage::ChineseSimplified:
      chosen = &ChineseSimplified;
      break;
    case GameLanguage::ChineseTraditional:
      chosen = &ChineseTraditional;
      break;
    case GameLanguage::Japanese:
      chosen = &Japanese;
      break;
    case GameLanguage::Portuguese:
      chosen = &Portuguese;
      break;
    default:
      break;
  }
  // The result refers to a member, so it is valid only while this component lives.
  return chosen->empty() ? English : *chosen;
}

GameLanguage LanguageText::Current() {
  auto* once = LoadingOnces::Instance();
  return once ? once->currentGameLanguage : GameLanguage::English;
}

}  // namespace game
