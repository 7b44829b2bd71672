#include "game/ui/UIBaseWindow.h"

#include "engine/res/FieldReader.h"
#include "game/ui/UIWindowPanel.h"

namespace game {

void UIBaseWindow::Read(engine::FieldReader& r) {
  // Optional in content: the window manager sets it when it wraps the window.
  r.GetEnum<game::UIType>("selfUIType", selfUIType, ParseUIType);
}

void UIBaseWindow::InitUI(game::UIType type, UIWindowPanel* panel) {
  selfUIType = type;
  uiWindowPanel = engine::Ref<UIWindowPanel>(panel);
}

}  // namespace game
