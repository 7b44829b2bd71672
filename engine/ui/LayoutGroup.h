#pragma once
// Base of the components that place their active children: padding inside the rect and
// where the block of children sits when it is smaller. Children get top-left anchors.
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

enum class LayoutAlign {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

struct LayoutPadding {
  float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;
  glm::vec2 Total() const { return {left + right, top + bottom}; }
};

class LayoutGroup : public Component {
 public:
  LayoutPadding padding;
  LayoutAlign childAlignment = LayoutAlign::UpperLeft;

  // Canvas units the children need, padding included.
  virtual glm::vec2 PreferredSize() const = 0;
  // Sets the children's rects.
  virtual void Arrange() = 0;

  // Active children in order.
  std::vector<Transform*> LayoutChildren() const;

 protected:
  void ReadLayout(FieldReader& r);
  // x 0 left .. 1 right, y 0 top .. 1 bottom.
  static glm::vec2 AlignFactor(LayoutAlign a);
  // topLeft: from the parent's top-left corner, x right, y down.
  static void SetChildRect(Transform& child, glm::vec2 topLeft, glm::vec2 size);
};

}  // namespace engine
