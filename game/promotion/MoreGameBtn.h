#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/Graphic.h"

namespace game {

// The settings window's more-games button: shows the page once it has finished loading, else
// does nothing.
class MoreGameBtn : public engine::Component {
  NF_COMPONENT(MoreGameBtn)
 public:
  void Awake() override;

 private:
  engine::Ref<engine::Button> _moreGameBtn;
  engine::Ref<engine::Text> _moreGameText;  // not used
};

}  // namespace game
