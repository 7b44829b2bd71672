#pragma once
// What a component is to the UI walk, found once per component type: painting and
// hit-testing every frame cannot afford a chain of dynamic casts per component.
#include <cstdint>

namespace engine {

class Component;

enum UIKind : std::uint32_t {
  kUIGraphic = 1u << 0,
  kUIImage = 1u << 1,
  kUIRawImage = 1u << 2,
  kUIText = 1u << 3,
  kUICanvasGroup = 1u << 4,
  kUIRectMask = 1u << 5,
  kUIButton = 1u << 6,
  kUILayoutGroup = 1u << 7,
  kUIFitter = 1u << 8,
  kUIModelView = 1u << 9,
};

class UIKinds {
 public:
  static std::uint32_t Of(const Component& c);
};

}  // namespace engine
