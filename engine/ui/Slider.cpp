/*
 * Keeps a value within its limits and shows it by moving the anchors of the fill and handle rects.
 * Pointer input goes the other way: a window position is mapped into the track, turned into a 0..1
 * share and passed through SetNormalizedValue and SetValue, so it is clamped and announced like a
 * value set from code. OnPointerDown sets the grab offset that later drags subtract.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/res/FieldReader.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectLayout.h"

namespace engine {
namespace {
int Axis(SliderDirection d) {
  return d == SliderDirection::BottomToTop || d == SliderDirection::TopToBottom ? 1 : 0;
}
bool Reversed(SliderDirection d) {
  return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom;
}
}  // namespace

void Slider::Read(FieldReader& r) {
  NF_FIELDS(r, minValue, maxValue);
  r.Get("value", _value);
  NF_FIELDS(r, wholeNumbers, interactable);
  int d = static_cast<int>(direction);
  r.GetNamed("direction", d,
             {{"LeftToRight", 0}, {"RightToLeft", 1}, {"BottomToTop", 2}, {"TopToBottom", 3}});
  direction = static_cast<SliderDirection>(std::clamp(d, 0, 3));
  NF_FIELDS(r, fillRect, handleRect);
}

void Slider::Awake() {
  // Read stores the value raw, before wholeNumbers is known, so it is brought into range here.
  _value = Clamp(_value);
  UpdateVisuals();
}

float Slider::Clamp(float v) const {
  // The limits may be given in either order, but std::clamp needs them sorted.
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  if (std::isnan(v)) v = lo;
  v = std::clamp(v, lo, hi);
  // Clamping again after rounding matters at fractional limits: with a maximum of 2.5, 2.5 rounds
  // to 3 and comes back to 2. A range such as 0.2..0.8 holds no whole number and skips the
  // rounding.
  if (wholeNumbers && std::ceil(lo) <= std::floor(hi))
    v = std::clamp(std::round(v), std::ceil(lo), std::floor(hi));
  return v;
}

void Slider::SetValueWithoutNotify(float v) {
  _value = Clamp(v);
  UpdateVisuals();
}

void Slider::SetValue(float v) {
  const float before = _value;
  SetValueWithoutNotify(v);
  // Compares stored values, so with whole numbers a move from 2.1 to 2.4 stays silent.
  if (_value != before) onValueChanged.Invoke(_value);
}

float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0.0f;
  return std::clamp((_value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float n) {
  if (std::isnan(n)) return;
  SetValue(minValue + (maxValue - minValue) * std::clamp(n, 0.0f, 1.0f));
}

bool Slider::IsInteractable() const {
  return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

void Slider::UpdateVisuals() {
  const int axis = Axis(direction);
  const float n = normalizedValue();
  if (GameObject* f = fillRect.get()) {
    RectData& r = f->transform()->rect;
    r.anchorMin = {0.0f, 0.0f};
    r.anchorMax = {1.0f, 1.0f};
    if (Reversed(direction))
      r.anchorMin[axis] = 1.0f - n;
    else
      r.anchorMax[axis] = n;
  }
  if (GameObject* h = handleRect.get()) {
    RectData& r = h->transform()->rect;
    r.anchorMin = {0.0f, 0.0f};
    r.anchorMax = {1.0f, 1.0f};
    // Both anchors meet at one point, so the handle keeps its own length along the track.
    r.anchorMin[axis] = r.anchorMax[axis] = Reversed(direction) ? 1.0f - n : n;
  }
}

// Anchors are shares of the parent's rect, so the pointer has to be measured in that same parent
// to agree with the visuals.
Transform* Slider::Track() const {
  if (GameObject* h = handleRect.get())
    if (Transform* p = h->transform()->parent()) return p;
  if (GameObject* f = fillRect.get())
    if (Transform* p = f->transform()->parent()) return p;
  return transform();
}

void Slider::SetFromPointer(glm::vec2 px) {
  const RectSpace track = RectLayout::Of(*Track());
  glm::vec2 local;
  if (!track.ToLocal(px, local)) return;
  const int axis = Axis(direction);
  const float length = track.max[axis] - track.min[axis];
  if (!(length > 0.0f)) return;
  // On a track of -100..100, a pointer at 30 with a grab offset of 5 gives 125 / 200 = 0.625, or
  // 0.375 when reversed.
  float n = (local[axis] - _grabOffset - track.min[axis]) / length;
  if (Reversed(direction)) n = 1.0f - n;
  SetNormalizedValue(n);
}

void Slider::OnPointerDown(const PointerEvent& e) {
  if (!IsInteractable()) return;
  // Clears the offset of an earlier grab, which would shift a press on the track.
  _grabOffset = 0.0f;
  // Taking the handle keeps it under the pointer; pressing the track jumps there.
  if (GameObject* h = handleRect.get()) {
    const RectSpace handle = RectLayout::Of(*h->transform());
    const RectSpace track = RectLayout::Of(*Track());
    glm::vec2 at, centre;
    if (handle.Contains(e.position) && track.ToLocal(e.position, at) &&
        track.ToLocal(handle.ToScreen((handle.min + handle.max) * 0.5f), centre)) {
      // Returns without touching the value, so merely pressing the handle off centre doesn't move
      // it.
      _grabOffset = at[Axis(direction)] - centre[Axis(direction)];
      return;
    }
  }
  SetFromPointer(e.position);
}

void Slider::OnDrag(const PointerEvent& e) {
  // Checked again on each drag, so a slider disabled while held stops following.
  if (!IsInteractable()) return;
  SetFromPointer(e.position);
}

}  // namespace engine
