/*
 * Lays out the active children by running one set of arithmetic on vectors indexed by axis, so a
 * row and a column share the same code. PreferredSize sums lengths along the main axis and takes
 * the largest across it. Arrange first settles each size, then walks the children from an aligned
 * starting point.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/res/FieldReader.h"

namespace engine {

void LinearLayoutGroup::Read(FieldReader& r) {
  ReadLayout(r);
  NF_FIELDS(r, spacing, childControlWidth, childControlHeight, childForceExpandWidth,
            childForceExpandHeight);
}

glm::vec2 LinearLayoutGroup::PreferredSize() const {
  const auto children = LayoutChildren();
  const int main = _axis, cross = 1 - _axis;
  glm::vec2 size(0.0f);
  for (Transform* c : children) {
    const glm::vec2 s = c->RectSize();
    size[main] += s[main];
    size[cross] = std::max(size[cross], s[cross]);
  }
  if (!children.empty()) size[main] += spacing * static_cast<float>(children.size() - 1);
  return size + padding.Total();
}

void LinearLayoutGroup::Arrange() {
  const auto children = LayoutChildren();
  if (children.empty()) return;
  const int main = _axis, cross = 1 - _axis;
  const bool control[2] = {childControlWidth, childControlHeight};
  const bool expand[2] = {childForceExpandWidth, childForceExpandHeight};
  const glm::vec2 avail = transform()->RectSize() - padding.Total();
  const float gaps = spacing * static_cast<float>(children.size() - 1);

  std::vector<glm::vec2> sizes;
  float total = gaps;
  for (Transform* c : children) {
    glm::vec2 s = c->RectSize();
    // Gaps come off before the split: 320 available with three children and spacing 10 leaves 300,
    // so 100 each. The floor at 0 keeps a group that is too small from producing negative lengths.
    if (control[main] && expand[main])
      s[main] = std::max(0.0f, (avail[main] - gaps) / static_cast<float>(children.size()));
    if (control[cross]) s[cross] = std::max(0.0f, avail[cross]);
    sizes.push_back(s);
    total += s[main];
  }
  const glm::vec2 align = AlignFactor(childAlignment);
  const glm::vec2 pad(padding.left, padding.top);
  // When the children overflow, the leftover is negative, so centred ones stick out equally at
  // both ends.
  float along = pad[main] + (avail[main] - total) * align[main];
  for (std::size_t i = 0; i < children.size(); ++i) {
    glm::vec2 at;
    at[main] = along;
    at[cross] = pad[cross] + (avail[cross] - sizes[i][cross]) * align[cross];
    SetChildRect(*children[i], at, sizes[i]);
    along += sizes[i][main] + spacing;
  }
}

}  // namespace engine
