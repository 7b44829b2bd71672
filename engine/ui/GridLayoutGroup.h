#pragma once
// Puts the active children in equal cells, row by row from the top-left.
#include <glm/glm.hpp>

#include "engine/res/ComponentRegistry.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

enum class GridConstraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

class GridLayoutGroup : public LayoutGroup {
  NF_COMPONENT(GridLayoutGroup)
 public:
  glm::vec2 cellSize{100.0f, 100.0f};
  glm::vec2 spacing{0.0f, 0.0f};
  GridConstraint constraint = GridConstraint::Flexible;
  int constraintCount = 2;

  void Read(FieldReader& r) override;
  glm::vec2 PreferredSize() const override;
  void Arrange() override;

  // Columns for this many children at the current width.
  int Columns(int children) const;
};

}  // namespace engine
