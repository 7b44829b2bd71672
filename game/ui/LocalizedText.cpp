/*
 * The Text's authored content serves as the English, and the fields read from content supply the
 * other languages. Awake gathers them all into _texts, and Apply writes the current language's
 * entry back to the Text.
 */
#include "game/ui/LocalizedText.h"

#include "engine/core/GameObject.h"
#include "engine/res/FieldReader.h"
#include "engine/ui/Graphic.h"
#include "game/frame/LoadingOnces.h"

namespace game {

const std::string& GameTexts::For(GameLanguage language) const {
  const std::string* own = nullptr;
  switch (language) {
    case GameLanguage::ChineseSimplified:
      own = &chineseSimplified;
      break;
    case GameLanguage::ChineseTraditional:
      own = &chineseTraditional;
      break;
    case GameLanguage::Japanese:
      own = &japanese;
      break;
    case GameLanguage::Portuguese:
      own = &portuguese;
      break;
    default:
      break;
  }
  // own stays null for English and for values without a case; an empty translation, say japanese
  // "", also falls back to english.
  return own && !own->empty() ? *own : english;
}

const std::string& GameTexts::Current() const { return For(CurrentLanguage()); }

GameLanguage GameTexts::CurrentLanguage() {
  auto* once = LoadingOnces::Instance();
  return once ? once->currentGameLanguage : GameLanguage::English;
}

void LocalizedText::Read(engine::FieldReader& r) { NF_FIELDS(r, zhHans, zhHant, ja, pt); }

void LocalizedText::Awake() {
  auto* text = gameObject()->GetComponent<engine::Text>();
  // The English must be captured before Apply overwrites the Text. Running Apply ahead of this
  // would write from a _texts not yet filled.
  _texts = {text ? text->text : std::string(), zhHans, zhHant, ja, pt};
  Apply();
}

void LocalizedText::OnEnable() { Apply(); }

void LocalizedText::Apply() {
  if (auto* text = gameObject()->GetComponent<engine::Text>()) text->text = _texts.Current();
}

}  // namespace game
