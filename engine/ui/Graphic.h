#pragma once
// Widgets: text, image, button, toggle. Drawing comes from the renderer; here
// they hold their state and wiring.
#include <glm/glm.hpp>

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/res/ComponentRegistry.h"

namespace engine {

class Graphic : public Component {
 public:
  glm::vec4 color{1.0f};
  bool raycastTarget = true;
  void ReadGraphic(FieldReader& r);
};

enum class TextAlign {
  UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight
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
};

enum class ImageType { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 4 };

class Image : public Graphic {
  NF_COMPONENT(Image)
 public:
  std::string sprite;  // picture resource path; empty draws the colour
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  float fillAmount = 1.0f;
  bool preserveAspect = false;
  void Read(FieldReader& r) override;
};

class RawImage : public Graphic {
  NF_COMPONENT(RawImage)
 public:
  std::string texture;
  void Read(FieldReader& r) override;
};

class Button : public Component {
  NF_COMPONENT(Button)
 public:
  bool interactable = true;
  glm::vec4 normalColor{1.0f}, pressedColor{0.78f, 0.78f, 0.78f, 1.0f},
      disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  Signal<> onClick;
  void Read(FieldReader& r) override;
  // A press and release on it (pointer, script or test).
  void Click();
};

class ToggleGroup;

class Toggle : public Component {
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
