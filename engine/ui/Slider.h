#pragma once
// A value dragged along a track. The fill rect stretches from the start to the value and
// the handle sits at the value, both by their anchors in their parent rects.
#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

enum class SliderDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

class Slider : public Component, public IPointerDownHandler, public IDragHandler {
  NF_COMPONENT(Slider)
 public:
  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  bool interactable = true;
  SliderDirection direction = SliderDirection::LeftToRight;
  Ref<GameObject> fillRect;
  Ref<GameObject> handleRect;
  Signal<float> onValueChanged;

  void Read(FieldReader& r) override;
  void Awake() override;

  float value() const { return _value; }
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  // 0 at minValue, 1 at maxValue.
  float normalizedValue() const;
  void SetNormalizedValue(float n);
  bool IsInteractable() const;

  void OnPointerDown(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;

 private:
  float Clamp(float v) const;
  void UpdateVisuals();
  // The rect the pointer position is measured in: the handle's or fill's parent.
  Transform* Track() const;
  void SetFromPointer(glm::vec2 px);

  float _value = 0.0f;
  float _grabOffset = 0.0f;  // where the handle was taken, so it does not jump
};

}  // namespace engine
