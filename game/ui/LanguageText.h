#pragma once
// A text of a layout in each of the game's languages. When shown, the Text on its object takes
// the one for the game language chosen at start-up; a language left empty shows the English.
#include <string>

#include "engine/core/Component.h"
#include "engine/res/ComponentRegistry.h"
#include "game/frame/GameTypes.h"

namespace game {

class LanguageText : public engine::Component {
  NF_COMPONENT(LanguageText)
 public:
  std::string English, ChineseSimplified, ChineseTraditional, Japanese, Portuguese;

  void Read(engine::FieldReader& r) override;
  void OnEnable() override;

  const std::string& For(GameLanguage language) const;
  // The game language of the run (English before start-up has chosen one).
  static GameLanguage Current();
};

}  // namespace game
