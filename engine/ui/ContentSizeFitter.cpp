#include "engine/ui/ContentSizeFitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/res/FieldReader.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/TextMetrics.h"

namespace engine {
namespace {
// The numbers returned are the FitMode values, since Read casts them straight back.
std::optional<int> ParseFit(std::string_view s) {
  if (s == "Unconstrained") return 0;
  if (s == "MinSize") return 1;
  if (s == "PreferredSize") return 2;
  return std::nullopt;
}
}  // namespace

void ContentSizeFitter::Read(FieldReader& r) {
  int h = static_cast<int>(horizontalFit), v = static_cast<int>(verticalFit);
  r.GetEnum<int>("horizontalFit", h, ParseFit);
  r.GetEnum<int>("verticalFit", v, ParseFit);
  // Keeps the cast within the three defined modes.
  horizontalFit = static_cast<FitMode>(std::clamp(h, 0, 2));
  verticalFit = static_cast<FitMode>(std::clamp(v, 0, 2));
}

void ContentSizeFitter::Fit() {
  const bool fit[2] = {horizontalFit != FitMode::Unconstrained,
                       verticalFit != FitMode::Unconstrained};
  if (!fit[0] && !fit[1]) return;
  Transform* t = transform();
  glm::vec2 preferred;
  LayoutGroup* group = nullptr;
  for (auto* g : gameObject()->GetComponents<LayoutGroup>())
    if (g->enabled()) {
      group = g;
      break;
    }
  Text* text = gameObject()->GetComponent<Text>();
  if (group) {
    preferred = group->PreferredSize();
  } else if (text && text->enabled()) {
    // Fitted across, the text keeps to one line per paragraph; else it wraps at the width.
    preferred = TextMetrics::PreferredSize(*text, fit[0] ? 0.0f : t->RectSize().x);
    // Measured at one unit per pixel but painted at the canvas scale, where rounded glyph
    // advances can add up to a little more: without room to spare the line would wrap.
    if (fit[0]) preferred.x += std::ceil(preferred.x * 0.03f) + 1.0f;
  } else {
    return;
  }
  const glm::vec2 parentSize = t->parent() ? t->parent()->RectSize() : glm::vec2(0.0f);
  for (int axis = 0; axis < 2; ++axis) {
    if (!fit[axis]) continue;
    const float stretch = parentSize[axis] * (t->rect.anchorMax[axis] - t->rect.anchorMin[axis]);
    t->rect.sizeDelta[axis] = preferred[axis] - stretch;
  }
}

}  // namespace engine
