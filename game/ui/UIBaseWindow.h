#pragma once
// Base of every menu window: the component on a window template's root object. The window
// controller calls the four hooks as windows are opened, covered, uncovered and closed.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/res/ComponentRegistry.h"
#include "game/frame/GameTypes.h"

namespace game {

class UIWindowPanel;

class UIBaseWindow : public engine::Component {
  NF_COMPONENT(UIBaseWindow)
 public:
  game::UIType selfUIType = game::UIType::UnKnown;
  engine::Ref<UIWindowPanel> uiWindowPanel;

  void Read(engine::FieldReader& r) override;

  // Shown (its panel was activated).
  virtual void OnWindowEnable() {}
  // Hidden (its panel was deactivated).
  virtual void OnWindwoDisable() {}
  // Back on top of the main stack after the window above it closed.
  virtual void OnWindowEnter() {}
  // Another main window opened above it; it stays active underneath.
  virtual void OnWindowExit() {}

  void InitUI(game::UIType type, UIWindowPanel* panel);
  game::UIType GetUIType() const { return selfUIType; }
  UIWindowPanel* Panel() const { return uiWindowPanel.get(); }
};

}  // namespace game
