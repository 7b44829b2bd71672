#include "game/ui/UIWindowPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/ui/UIBaseWindow.h"

namespace game {

void UIWindowPanel::Awake() {
  bgImage = engine::Ref<engine::Image>(gameObject()->GetComponent<engine::Image>());
}

void UIWindowPanel::Init(UIBaseWindow* window) { uiwindow = engine::Ref<UIBaseWindow>(window); }

void UIWindowPanel::ShowBg() { SetBgVisible(true); }
void UIWindowPanel::HideBg() { SetBgVisible(false); }

void UIWindowPanel::SetBgVisible(bool visible) {
  auto* image = bgImage.get();
  if (!image) return;
  // The usual background sits on the panel itself: hiding that object would hide the
  // window with it, so only the image is switched.
  if (image->gameObject() == gameObject())
    image->SetEnabled(visible);
  else
    image->gameObject()->SetActive(visible);
}

void UIWindowPanel::OnEnter(engine::Transform* parent, bool entering) {
  transform()->SetParent(parent, false);
  transform()->SetAsLastSibling();
  if (!entering) return;
  gameObject()->SetActive(true);
  if (auto* window = uiwindow.get()) window->OnWindowEnable();
}

void UIWindowPanel::OnExit(bool leaving) {
  transform()->SetSiblingIndex(1);
  if (!leaving) return;
  gameObject()->SetActive(false);
  if (auto* window = uiwindow.get()) window->OnWindwoDisable();
}

}  // namespace game
