#pragma once
// Texts in the game language. `GameTexts` holds one text in the languages that have their own
// (the rest read English) for code to pick from; `LocalizedText` does the same for a label of a
// layout: the Text on its object keeps the English, the component's fields the others.
#include <string>

#include "engine/core/Component.h"
#include "engine/res/ComponentRegistry.h"
#include "game/frame/GameTypes.h"

namespace game {

struct GameTexts {
  std::string english, chineseSimplified, chineseTraditional, japanese, portuguese;

  // The text for `language`; a language without its own text (or an empty one) gets English.
  const std::string& For(GameLanguage language) const;
  // For the run's game language (English before the run flags exist).
  const std::string& Current() const;

  static GameLanguage CurrentLanguage();
};

class LocalizedText : public engine::Component {
  NF_COMPONENT(LocalizedText)
 public:
  std::string zhHans, zhHant, ja, pt;

  void Read(engine::FieldReader& r) override;
  void Awake() override;
  void OnEnable() override;
  // Sets the Text again for the current language.
  void Apply();

 private:
  GameTexts _texts;
};

}  // namespace game
