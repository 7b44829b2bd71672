#pragma once
// Widgets: text, image, button, toggle. The UI painter draws them; here they hold their
// state and wiring.
#include <cstdint>
#include <glm/glm.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/text/TextTypes.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Graphic : public Component {
 public:
  glm::vec4 color{1.0f};
  bool raycastTarget = true;
  void ReadGraphic(FieldReader& r);
};

enum class TextAlign {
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

class Text : public Graphic {
  NF_COMPONENT(Text)
 public:
  std::string text;
  int fontSize = 28;
  bool bold = false;
  TextAlign alignment = TextAlign::MiddleCenter;
  bool outline = false;
  bool shadow = false;
  glm::vec4 effectColor{0, 0, 0, 0.6f};
  bool bestFit = false;
  void Read(FieldReader& r) override;

  // The painter's last layout (pixels); laid out again when the text, its style, the box
  // or the glyph atlas changes.
  struct PaintCache {
    bool valid = false;
    std::string text;
    TextStyle style;
    glm::vec2 box{0.0f};
    std::uint64_t atlasEpoch = 0;
    TextLayoutResult layout;
  };
  PaintCache& paintCache() const { return _paintCache; }

 private:
  mutable PaintCache _paintCache;
};

enum class ImageType { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 4 };

class Image : public Graphic {
  NF_COMPONENT(Image)
 public:
  std::string
      sprite;  // picture resource path, or "data:" + a path in the data folder; empty: colour
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  float fillAmount = 1.0f;
  // Where a fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
  // Radial360: 0 bottom, 1 right, 2 top, 3 left.
  int fillOrigin = 0;
  bool fillClockwise = true;  // radial fills
  bool preserveAspect = false;
  void Read(FieldReader& r) override;
};

class RawImage : public Graphic {
  NF_COMPONENT(RawImage)
 public:
  std::string texture;
  void Read(FieldReader& r) override;
};

class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler {
  NF_COMPONENT(Button)
 public:
  bool interactable = true;
  glm::vec4 normalColor{1.0f}, pressedColor{0.78f, 0.78f, 0.78f, 1.0f},
      disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  Signal<> onClick;
  void Read(FieldReader& r) override;
  void OnDisable() override;
  // A press and release on it (pointer, script or test).
  void Click();

  // Held down with the pointer still over it.
  bool pressed() const { return _pressed && _inside; }
  // Interactable here and in every canvas group above.
  bool IsInteractable() const;
  // Multiplies the colour of the Image on the button's object.
  glm::vec4 TintColor() const;

  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void OnPointerClick(const PointerEvent& e) override;
  void OnPointerEnter(const PointerEvent& e) override;
  void OnPointerExit(const PointerEvent& e) override;

 private:
  bool _pressed = false;
  bool _inside = false;
};

class ToggleGroup;

class Toggle : public Component, public IPointerClickHandler {
  NF_COMPONENT(Toggle)
 public:
  bool interactable = true;
  Ref<ToggleGroup> group;
  Ref<GameObject> graphic;  // the check mark, shown while on
  Signal<bool> onValueChanged;
  void Read(FieldReader& r) override;
  void Awake() override;
  bool isOn() const { return _isOn; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  void Click();
  void OnPointerClick(const PointerEvent& e) override;

 private:
  bool _isOn = false;
};

class ToggleGroup : public Component {
  NF_COMPONENT(ToggleGroup)
 public:
  bool allowSwitchOff = false;
  void Read(FieldReader& r) override;
  // Turns the others of the group off.
  void NotifyOn(Toggle* on);
};

}  // namespace engine
