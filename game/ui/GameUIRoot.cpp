/*
 * Keeps the open windows as a stack with the top one last, and tells each window's panel when it
 * enters or leaves. Windows come from UIWindowManager. Panel callbacks may open or close windows
 * themselves, so Pop takes the window off before notifying it and Clear walks a copy.
 */
#include "game/ui/GameUIRoot.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/ui/UIBaseWindow.h"
#include "game/ui/UIWindowManager.h"
#include "game/ui/UIWindowPanel.h"

namespace game {
namespace {

// The front layer draws through the UI camera while a window is on it.
void SetFrontRenderMode(UIType type) {
  auto* front = engine::GameObject::Find("UIRootFront");
  auto* canvas = front ? front->GetComponent<engine::Canvas>() : nullptr;
  if (!canvas) return;
  canvas->renderMode = type != UIType::UnKnown ? engine::RenderMode::ScreenSpaceCamera
                                               : engine::RenderMode::ScreenSpaceOverlay;
}

void Leave(UIBaseWindow* window, bool leaving) {
  if (!window) return;
  if (auto* panel = window->Panel()) panel->OnExit(leaving);
}

}  // namespace

UIBaseWindow* GameUIRoot::Top() const {
  return windowStack.empty() ? nullptr : windowStack.back().get();
}

bool GameUIRoot::Push(UIType type, bool entering) {
  auto* window = UIWindowManager::GetInstance().GetWindow(type);
  if (!window) return false;
  // Stacked before OnEnter runs, so the panel already finds its window as Top().
  windowStack.emplace_back(window);
  if (auto* panel = window->Panel()) panel->OnEnter(transform(), entering);
  SetFrontRenderMode(type);
  return true;
}

void GameUIRoot::Pop(bool leaving) {
  if (windowStack.empty()) return;
  auto* window = windowStack.back().get();
  windowStack.pop_back();
  Leave(window, leaving);
}

bool GameUIRoot::Replace(UIType type) {
  // The old top is closed first, so it is gone even when Push finds no window and returns false.
  Pop(true);
  return Push(type, true);
}

void GameUIRoot::Clear() {
  auto windows = windowStack;  // callbacks may open or close windows
  // Windows leave from the top down, the reverse of the order they were opened in.
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) Leave(it->get(), true);
  windowStack.clear();
}

}  // namespace game
