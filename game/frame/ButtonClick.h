#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "game/frame/GameTypes.h"

namespace game {

// Put on a button: a click dispatches the button's integer event.
class ButtonClick : public engine::Component {
  NF_COMPONENT(ButtonClick)
 public:
  Events EventId = Events::NONE;
  std::string clickClip;  // optional clip resource path
  engine::Ref<engine::Button> btn;

  void Read(engine::FieldReader& r) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnButtonClick();

 private:
  engine::Signal<>::Id _subscription = 0;
};

}  // namespace game
