/*
 * Keeps two stacks of window types, one for main windows and one for pop-ups, and moves the
 * windows between the scene's layers to match. The top main window sits on the front layer, the
 * covered ones wait on the back layer in stack order, and pop-ups go on the help layer. A change
 * to a stack therefore has to go together with the matching layer change. Update handles the back
 * key on its own, without touching the stacks.
 */
#include "game/ui/UIMainController.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/ui/GameUIRoot.h"
#include "game/ui/UIBaseWindow.h"
#include "game/ui/UIWindowManager.h"

namespace game {
namespace {

engine::Ref<UIMainController> g_instance;

GameUIRoot* LayerNamed(const char* name) {
  auto* obj = engine::GameObject::Find(name);
  return obj ? obj->GetComponent<GameUIRoot>() : nullptr;
}

}  // namespace

UIMainController* UIMainController::Instance() { return g_instance.get(); }

void UIMainController::Awake() {
  g_instance = engine::Ref<UIMainController>(this);
  FindLayers();
}

void UIMainController::OnDestroy() {
  if (g_instance.get() == this) g_instance.reset();
}

bool UIMainController::FindLayers() {
  // Only layers that are still unset are searched for, so repeating this before an operation costs
  // little and picks up layers created after Awake.
  if (!uiRootBack) uiRootBack = engine::Ref<GameUIRoot>(LayerNamed("UIRootBack"));
  if (!uiRootFrontMain) uiRootFrontMain = engine::Ref<GameUIRoot>(LayerNamed("UIRootFront"));
  if (!uiRootHelp) uiRootHelp = engine::Ref<GameUIRoot>(LayerNamed("UIRootHelp"));
  if (uiRootBack && uiRootFrontMain && uiRootHelp) return true;
  engine::Log::Error("window controller: a layer (UIRootBack, UIRootFront, UIRootHelp) is missing");
  return false;
}

bool UIMainController::Holds(const std::vector<UIType>& stack, UIType type) {
  return std::find(stack.begin(), stack.end(), type) != stack.end();
}

bool UIMainController::Push(UIType type) {
  // A type that is already open is uncovered instead of being opened twice: with A, B, C on the
  // stack, Push(A) closes C and B. PopTo calls Push only for a type that is not held, so the two
  // cannot call each other endlessly.
  if (Holds(_windowStack, type)) return PopTo(type);
  if (!FindLayers()) return false;
  // Made first, so a window that cannot be had leaves the stack as it was.
  if (!UIWindowManager::GetInstance().GetWindow(type)) return false;
  if (!_windowStack.empty()) {
    const UIType top = _windowStack.back();
    // The old top moves from front to back with both flags false, so it is not hidden;
    // OnWindowExit is what tells it that it is now covered.
    uiRootFrontMain->Pop(false);
    uiRootBack->Push(top, false);
    if (auto* window = UIWindowManager::GetInstance().GetWindow(top)) window->OnWindowExit();
  }
  uiRootFrontMain->Push(type, true);
  _windowStack.push_back(type);
  return true;
}

bool UIMainController::Pop() {
  if (_windowStack.empty()) {
    engine::Log::Error("window controller: Pop on an empty window stack");
    return false;
  }
  if (!FindLayers()) return false;
  // The stack shrinks before the layer does, so code that runs during the layer's Pop and asks for
  // the current type already gets the window below.
  _windowStack.pop_back();
  uiRootFrontMain->Pop(true);
  if (_windowStack.empty()) return true;
  const UIType top = _windowStack.back();
  // The window being uncovered was the last one put on the back layer, so a plain Pop takes off
  // the right one. This holds only while the back layer and the stack keep the same order.
  uiRootBack->Pop(false);
  uiRootFrontMain->Push(top, false);
  if (auto* window = UIWindowManager::GetInstance().GetWindow(top)) window->OnWindowEnter();
  return true;
}

// Swaps only the top entry. Windows below stay on the back layer and get no enter or exit call
// from here.
bool UIMainController::Replace(UIType type) {
  if (_windowStack.empty()) {
    engine::Log::Error("window controller: Replace on an empty window stack");
    return false;
  }
  if (!FindLayers() || !UIWindowManager::GetInstance().GetWindow(type)) return false;
  uiRootFrontMain->Replace(type);
  _windowStack.back() = type;
  return true;
}

bool UIMainController::PopTo(UIType type) {
  if (!Holds(_windowStack, type)) return Push(type);
  // Windows are closed one at a time through Pop. With A, B, C open, PopTo(A) closes C, calls
  // OnWindowEnter on B, closes B, then calls it on A, so a window can be entered just before it is
  // closed.
  while (!_windowStack.empty() && _windowStack.back() != type)
    if (!Pop()) return false;
  return true;
}

bool UIMainController::HttpPush(UIType type) {
  if (Holds(_httpWindowStack, type)) return PopToHttp(type);
  if (!FindLayers()) return false;
  // The type is recorded only after the layer has accepted the window, so a failed push leaves the
  // pop-up stack as it was.
  if (!uiRootHelp->Push(type, true)) return false;
  _httpWindowStack.push_back(type);
  return true;
}

bool UIMainController::HttpPop() {
  if (_httpWindowStack.empty()) {
    engine::Log::Error("window controller: HttpPop on an empty pop-up stack");
    return false;
  }
  if (!FindLayers()) return false;
  _httpWindowStack.pop_back();
  uiRootHelp->Pop(true);
  return true;
}

bool UIMainController::PopToHttp(UIType type) {
  if (!Holds(_httpWindowStack, type)) return HttpPush(type);
  while (!_httpWindowStack.empty() && _httpWindowStack.back() != type)
    if (!HttpPop()) return false;
  return true;
}

UIType UIMainController::GetCurrentUIType() const {
  return _windowStack.empty() ? UIType::UnKnown : _windowStack.back();
}

UIType UIMainController::GetCurrentHTTPUIType() const {
  return _httpWindowStack.empty() ? UIType::UnKnown : _httpWindowStack.back();
}

void UIMainController::Clear() {
  _windowStack.clear();
  // A missing layer does not stop the clearing; the front and back layers are each checked for
  // null below.
  FindLayers();
  if (auto* front = uiRootFrontMain.get()) front->Clear();
  if (auto* back = uiRootBack.get()) back->Clear();
  _httpWindowStack.clear();
}

void UIMainController::Update() {
  // Real time: the menu may sit under a zero time scale left by a level.
  const double now = engine::Time::unscaledTime();
  if (engine::Input::GetBackKeyDown()) {
    // The first press arms the flag and the second quits. With a _countDown of 2, a press at 10.0
    // sets _endTime to 12.0 and a press at 11.5 quits; without a second press the flag drops once
    // the time reaches 12.0.
    if (_isFirstClick) {
      engine::Log::Info("back pressed twice: quitting");
      engine::Application::Quit();
    } else {
      _isFirstClick = true;
      _endTime = now + _countDown;
    }
  }
  if (_isFirstClick && now >= _endTime) _isFirstClick = false;
}

}  // namespace game
