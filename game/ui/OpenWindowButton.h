#pragma once
#include "engine/core/Component.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "game/frame/GameTypes.h"

namespace game {

// A button that opens a window of the menu's stacks (a main window, or a
// pop-up on the help layer), with the click sound.
class OpenWindowButton : public engine::Component {
  NF_COMPONENT(OpenWindowButton)
 public:
  UIType window = UIType::UnKnown;
  bool popup = false;
  void Read(engine::FieldReader& r) override;
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Ref<engine::Button> _button;
  engine::Signal<>::Id _click = 0;
};

// The close button of a window: closes the top window of the stack the
// window is on.
class CloseWindowButton : public engine::Component {
  NF_COMPONENT(CloseWindowButton)
 public:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Ref<engine::Button> _button;
  engine::Signal<>::Id _click = 0;
};

}  // namespace game
