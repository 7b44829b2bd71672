#pragma once
// The frame every window is wrapped in: it moves between the layers and is what gets
// shown or hidden, so a window's own active state is never touched.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/Graphic.h"

namespace game {

class UIBaseWindow;

class UIWindowPanel : public engine::Component {
  NF_COMPONENT(UIWindowPanel)
 public:
  engine::Ref<UIBaseWindow> uiwindow;
  engine::Ref<engine::Image> bgImage;

  void Awake() override;

  void Init(UIBaseWindow* window);
  void ShowBg();
  void HideBg();
  // Moves under `parent` (keeping the local layout) and on top of its siblings; with
  // `entering` the panel is shown and the window told.
  void OnEnter(engine::Transform* parent, bool entering);
  // Drops to sibling position 1; with `leaving` the panel is hidden and the window told.
  void OnExit(bool leaving);

 private:
  void SetBgVisible(bool visible);
};

}  // namespace game
