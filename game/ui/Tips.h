#pragma once
// A short-lived floating message. It shows its text and goes away by itself after the given
// number of real seconds, so it also works while the game is paused.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/res/ComponentRegistry.h"

namespace engine {
class Text;
}

namespace game {

class Tips : public engine::Component {
  NF_COMPONENT(Tips)
 public:
  void Awake() override;
  // Sets the text and (re)starts the countdown to destroying the tip.
  void Show(const std::string& text, float seconds);
  engine::Text* stringContent() const { return _stringContent.get(); }

 private:
  engine::Routine DestroyAfter(float seconds);

  // The child "Text_Content", else a Text on the tip itself.
  engine::Ref<engine::Text> _stringContent;
  engine::RoutineId _wait = 0;
};

}  // namespace game
