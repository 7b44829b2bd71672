#pragma once
// One of the menu scene's three window layers (back, front, help). It keeps the windows
// parented to it, last pushed on top.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/res/ComponentRegistry.h"
#include "game/frame/GameTypes.h"

namespace game {

class UIBaseWindow;

class GameUIRoot : public engine::Component {
  NF_COMPONENT(GameUIRoot)
 public:
  // Puts the window of `type` (made if needed) on this layer; with `entering` it is shown.
  // False when the window cannot be had.
  bool Push(UIType type, bool entering);
  // Takes the top window off; with `leaving` it is hidden. Nothing on an empty layer.
  void Pop(bool leaving);
  // Pop with leaving, then Push with entering.
  bool Replace(UIType type);
  // Every window on the layer leaves (hidden), then the layer is emptied.
  void Clear();

  const std::vector<engine::Ref<UIBaseWindow>>& WindowStack() const { return windowStack; }
  UIBaseWindow* Top() const;

 private:
  std::vector<engine::Ref<UIBaseWindow>> windowStack;
};

}  // namespace game
