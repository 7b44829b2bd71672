/*
 * Fills a floating message's label and destroys its object after a real-time wait. Awake finds the
 * label, so it has to run before Show can set any text.
 */
#include "game/ui/Tips.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/res/ContentBuilder.h"
#include "engine/ui/Graphic.h"

namespace game {

void Tips::Awake() {
  engine::Text* text = nullptr;
  if (auto* child = engine::FindDeepChild(gameObject(), "Text_Content"))
    text = child->GetComponent<engine::Text>();
  if (!text) text = gameObject()->GetComponent<engine::Text>();
  if (!text) engine::Log::Warning("tip '" + name() + "' has no Text_Content text");
  _stringContent = engine::Ref<engine::Text>(text);
}

void Tips::Show(const std::string& text, float seconds) {
  if (auto* label = _stringContent.get()) label->text = text;
  // The old countdown has to stop first. For a tip shown for 5 seconds and shown again for 5 at
  // second 1, it would otherwise end at second 5 instead of 6.
  if (_wait) StopCoroutine(_wait);
  if (!std::isfinite(seconds) || seconds < 0.0f) seconds = 0.0f;
  _wait = StartCoroutine(DestroyAfter(seconds));
}

engine::Routine Tips::DestroyAfter(float seconds) {
  co_await engine::WaitForSecondsRealtime{seconds};
  engine::Destroy(gameObject());
}

}  // namespace game
