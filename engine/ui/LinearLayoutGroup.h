#pragma once
// Puts the active children in one row or one column, each keeping its own length unless
// the group controls it; on the other axis they may be stretched to fill the group.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class LinearLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0.0f;
  bool childControlWidth = false;
  bool childControlHeight = false;
  // With control on that axis: fill the group (along the row or column, in equal shares).
  bool childForceExpandWidth = false;
  bool childForceExpandHeight = false;

  void Read(FieldReader& r) override;
  glm::vec2 PreferredSize() const override;
  void Arrange() override;

 protected:
  explicit LinearLayoutGroup(int axis) : _axis(axis) {}

 private:
  int _axis;  // 0 a row, 1 a column
};

}  // namespace engine
