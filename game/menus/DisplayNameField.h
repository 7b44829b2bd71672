#pragma once
// Put on the profile's name field in the layout: when the player ends editing, the typed name
// is stored through the games services (which trim and pad it to the name rules).
#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/InputField.h"

namespace game {

class DisplayNameField : public engine::Component {
  NF_COMPONENT(DisplayNameField)
 public:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Ref<engine::InputField> _field;
  engine::Signal<std::string>::Id _endEdit = 0;
};

}  // namespace game
