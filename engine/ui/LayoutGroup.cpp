/*
 * Shared helpers for layout groups: they pick the children to place, read the common fields and
 * turn top-left, y-down boxes into anchored rects.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/res/FieldReader.h"
#include "engine/ui/AnchorName.h"

namespace engine {

std::vector<Transform*> LayoutGroup::LayoutChildren() const {
  std::vector<Transform*> out;
  for (auto& c : transform()->Children())
    if (c->activeSelf() && !c->IsDestroyPending()) out.push_back(c->transform());
  return out;
}

void LayoutGroup::ReadLayout(FieldReader& r) {
  glm::vec4 p(padding.left, padding.right, padding.top, padding.bottom);
  // Content order is left, right, top, bottom.
  if (r.Get("padding", p)) padding = {p.x, p.y, p.z, p.w};
  int a = static_cast<int>(childAlignment);
  r.GetEnum<int>("childAlignment", a, ParseAnchorName);
  childAlignment = static_cast<LayoutAlign>(std::clamp(a, 0, 8));
}

glm::vec2 LayoutGroup::AlignFactor(LayoutAlign a) {
  const int i = std::clamp(static_cast<int>(a), 0, 8);
  // Columns come from the remainder, rows from the quotient: MiddleRight is 5, giving (1, 0.5).
  return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

void LayoutGroup::SetChildRect(Transform& child, glm::vec2 topLeft, glm::vec2 size) {
  RectData& r = child.rect;
  r.anchorMin = r.anchorMax = {0.0f, 1.0f};
  r.sizeDelta = size;
  // Positions the pivot, y up. A 100 by 40 box at (10, 20) with a centred pivot gives (60, -40).
  r.anchoredPosition = {topLeft.x + size.x * r.pivot.x, -topLeft.y - size.y * (1.0f - r.pivot.y)};
}

}  // namespace engine
