/*
 * Works out how many columns a grid has, the size it would like and where each child goes. Arrange
 * takes its column count from Columns and derives the rows from it, filling row by row under every
 * constraint, FixedRowCount included. PreferredSize shares that count but replaces one dimension
 * in the Flexible and FixedRowCount modes.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/res/FieldReader.h"

namespace engine {

void GridLayoutGroup::Read(FieldReader& r) {
  ReadLayout(r);
  NF_FIELDS(r, cellSize, spacing);
  int c = static_cast<int>(constraint);
  r.GetNamed("constraint", c, {{"Flexible", 0}, {"FixedColumnCount", 1}, {"FixedRowCount", 2}});
  constraint = static_cast<GridConstraint>(std::clamp(c, 0, 2));
  NF_FIELDS(r, constraintCount);
}

int GridLayoutGroup::Columns(int children) const {
  const int count = std::max(constraintCount, 1);
  switch (constraint) {
    case GridConstraint::FixedColumnCount:
      return count;
    case GridConstraint::FixedRowCount:
      // Rounds up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
      return std::max(1, (children + count - 1) / count);
    case GridConstraint::Flexible:
      break;
  }
  const float width = transform()->RectSize().x - padding.Total().x;
  // n columns take n steps less one gap, so one gap is added to the width before dividing: 320
  // wide with cells of 100 and gaps of 10 gives 330 / 110 = 3.
  const float step = cellSize.x + spacing.x;
  // Written as a negation so that a NaN step is caught along with zero and negative ones.
  if (!(step > 0.0f)) return std::max(children, 1);
  // A hair of slack so a width that fits exactly is not lost to rounding.
  const float fit = std::floor((width + spacing.x + 0.001f) / step);
  // Clamped while still a float, because casting one beyond the int range is undefined. One column
  // remains even when a cell is wider than the rect.
  return static_cast<int>(std::clamp(fit, 1.0f, static_cast<float>(std::max(children, 1))));
}

glm::vec2 GridLayoutGroup::PreferredSize() const {
  const int n = static_cast<int>(LayoutChildren().size());
  // Rows follow the columns that fit the current width, even in Flexible mode, where the preferred
  // width comes from the child count alone.
  const int fitted = Columns(n);
  int rows = n == 0 ? 0 : (n + fitted - 1) / fitted;
  int cols = fitted;
  if (constraint == GridConstraint::FixedRowCount) rows = std::max(constraintCount, 1);
  // Unconstrained, a square-ish block is what it would like.
  if (constraint == GridConstraint::Flexible)
    cols = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))));
  const auto extent = [](int cells, float cell, float gap) {
    return cells > 0 ? static_cast<float>(cells) * cell + static_cast<float>(cells - 1) * gap
                     : 0.0f;
  };
  return padding.Total() +
         glm::vec2(extent(cols, cellSize.x, spacing.x), extent(rows, cellSize.y, spacing.y));
}

void GridLayoutGroup::Arrange() {
  const auto children = LayoutChildren();
  const int n = static_cast<int>(children.size());
  if (n == 0) return;
  const int cols = Columns(n);
  const int rows = (n + cols - 1) / cols;
  // A single short row is aligned by the cells it really has: 2 children in 5 columns make a block
  // 2 cells wide.
  const int usedCols = std::min(cols, n);
  const glm::vec2 block(
      static_cast<float>(usedCols) * cellSize.x + static_cast<float>(usedCols - 1) * spacing.x,
      static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y);
  const glm::vec2 avail = transform()->RectSize() - padding.Total();
  const glm::vec2 start =
      glm::vec2(padding.left, padding.top) + (avail - block) * AlignFactor(childAlignment);
  for (int i = 0; i < n; ++i) {
    // With 3 columns, child 7 lands in column 1 of row 2, both counted from 0.
    const glm::vec2 cell(static_cast<float>(i % cols), static_cast<float>(i / cols));
    SetChildRect(*children[static_cast<std::size_t>(i)], start + cell * (cellSize + spacing),
                 cellSize);
  }
}

}  // namespace engine
