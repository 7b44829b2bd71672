/*
 * Loads widget fields from content and runs the press and click state of buttons and toggles.
 * Pointer clicks pass the canvas-group check first and then reach Click, which tests the widget's
 * own interactable flag and active state; a direct call to Click skips the groups. A toggle
 * switched on tells its group, which switches the other members off, so their listeners hear of
 * the change before its own do.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/res/FieldReader.h"
#include "engine/ui/AnchorName.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void Graphic::ReadGraphic(FieldReader& r) { NF_FIELDS(r, color, raycastTarget); }

void Text::Read(FieldReader& r) {
  ReadGraphic(r);
  NF_FIELDS(r, text, fontSize, bold);
  int a = static_cast<int>(alignment);
  r.GetEnum<int>("alignment", a, ParseAnchorName);
  // The parsed index is cast straight to TextAlign, so that enumeration has to keep the order of
  // the anchor names.
  alignment = static_cast<TextAlign>(a);
  NF_FIELDS(r, outline, shadow, effectColor, bestFit);
}

void Image::Read(FieldReader& r) {
  ReadGraphic(r);
  NF_FIELDS(r, sprite);
  int t = static_cast<int>(type);
  r.GetNamed("imageType", t, {{"Simple", 0}, {"Sliced", 1}, {"Tiled", 2}, {"Filled", 3}});
  type = static_cast<ImageType>(t);
  int m = static_cast<int>(fillMethod);
  r.GetNamed("fillMethod", m, {{"Horizontal", 0}, {"Vertical", 1}, {"Radial360", 4}});
  fillMethod = static_cast<FillMethod>(m);
  NF_FIELDS(r, fillAmount, fillOrigin, fillClockwise, preserveAspect);
}

void RawImage::Read(FieldReader& r) {
  ReadGraphic(r);
  NF_FIELDS(r, texture);
}

void Button::Read(FieldReader& r) {
  NF_FIELDS(r, interactable, normalColor, pressedColor, disabledColor);
}

void Button::Click() {
  if (!interactable || !isActiveAndEnabled()) return;
  onClick.Invoke();
}

// Clears both flags so that a button disabled while held does not look pressed when it is enabled
// again.
void Button::OnDisable() { _pressed = _inside = false; }

bool Button::IsInteractable() const {
  return interactable && CanvasGroup::AllowsInteraction(gameObject());
}

glm::vec4 Button::TintColor() const {
  if (!IsInteractable()) return disabledColor;
  return pressed() ? pressedColor : normalColor;
}

void Button::OnPointerDown(const PointerEvent&) { _pressed = IsInteractable(); }
void Button::OnPointerUp(const PointerEvent&) { _pressed = false; }
void Button::OnPointerEnter(const PointerEvent&) { _inside = true; }
void Button::OnPointerExit(const PointerEvent&) { _inside = false; }

void Button::OnPointerClick(const PointerEvent&) {
  if (CanvasGroup::AllowsInteraction(gameObject())) Click();
}

void Toggle::Read(FieldReader& r) {
  NF_FIELDS(r, interactable);
  // Writes the field directly, so loading raises no onValueChanged; Awake then shows or hides the
  // check mark to match.
  r.Get("isOn", _isOn);
  NF_FIELDS(r, group, graphic);
}

void Toggle::Awake() {
  if (auto* g = graphic.get()) g->SetActive(_isOn);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  _isOn = on;
  if (auto* g = graphic.get()) g->SetActive(on);
}

void Toggle::SetIsOn(bool on) {
  if (_isOn == on) return;
  // The new state is stored before the group is told, so listeners of the other members already
  // see this toggle on.
  SetIsOnWithoutNotify(on);
  if (on)
    if (auto* g = group.get()) g->NotifyOn(this);
  onValueChanged.Invoke(on);
}

void Toggle::Click() {
  if (!interactable || !isActiveAndEnabled()) return;
  auto* g = group.get();
  // In a group that may not be switched off, clicking the one that is on keeps it on.
  if (_isOn && g && !g->allowSwitchOff) return;
  SetIsOn(!_isOn);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (CanvasGroup::AllowsInteraction(gameObject())) Click();
}

void ToggleGroup::Read(FieldReader& r) { r.Get("allowSwitchOff", allowSwitchOff); }

void ToggleGroup::NotifyOn(Toggle* on) {
  // Members are gathered first, so the listeners that SetIsOn calls run after the walk over the
  // world has ended.
  std::vector<Toggle*> members;
  World::Instance().ForEachObject([&](GameObject& g) {
    for (auto* t : g.GetComponents<Toggle>())
      if (t != on && t->group.get() == this) members.push_back(t);
  });
  // Only Click tests allowSwitchOff, so members go off here even when it is false.
  for (auto* t : members) t->SetIsOn(false);
}

}  // namespace engine
