/*
 * Hands out one window object per type, building it from templates on first request and caching a
 * reference to it. A destroyed or dying window counts as absent, so the next request drops the
 * stale entry and builds a new one. Building makes the window, then its panel, joins them and only
 * then initialises both. A failure on the way destroys what was made so far and returns null,
 * which is not cached, so a later request tries again.
 */
#include "game/ui/UIWindowManager.h"

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/res/Resources.h"
#include "game/ui/UIBaseWindow.h"
#include "game/ui/UIResourceDefines.h"
#include "game/ui/UIWindowPanel.h"

namespace game {

UIWindowManager& UIWindowManager::GetInstance() {
  static UIWindowManager instance;
  return instance;
}

UIBaseWindow* UIWindowManager::FindWindow(UIType type) const {
  auto it = allWindowDic.find(type);
  if (it == allWindowDic.end()) return nullptr;
  auto* window = it->second.get();
  // A window already queued for destruction may still resolve through its reference, so it is
  // filtered out here before a caller can start using it.
  return window && !window->IsDestroyPending() ? window : nullptr;
}

UIBaseWindow* UIWindowManager::GetWindow(UIType type) {
  if (auto* window = FindWindow(type)) return window;
  // Absent, or it went with an earlier scene.
  allWindowDic.erase(type);
  auto* window = CreateWindow(type);
  if (window) allWindowDic[type] = engine::Ref<UIBaseWindow>(window);
  return window;
}

UIBaseWindow* UIWindowManager::CreateWindow(UIType type) {
  const std::string path = UIResourceDefines::GetUIPath(type);
  if (path.empty()) return nullptr;
  engine::GameObject* windowObj = engine::Resources::Instantiate(path);
  if (!windowObj) {
    engine::Log::Error("cannot create window " + std::string(EnumName(type)) + " from " + path);
    return nullptr;
  }
  windowObj->SetName(std::string(EnumName(type)));
  auto* window = windowObj->GetComponent<UIBaseWindow>();
  if (!window) {
    engine::Log::Error("window template " + path + " has no UIBaseWindow");
    engine::Destroy(windowObj);
    return nullptr;
  }

  const std::string panelPath(UIResourceDefines::UIWindowPanelPath);
  engine::GameObject* panelObj = engine::Resources::Instantiate(panelPath);
  auto* panel = panelObj ? panelObj->GetComponent<UIWindowPanel>() : nullptr;
  if (!panel) {
    engine::Log::Error("panel template " + panelPath + " is missing or has no UIWindowPanel");
    if (panelObj) engine::Destroy(panelObj);
    engine::Destroy(windowObj);
    return nullptr;
  }
  panelObj->SetName(std::string(EnumName(type)) + "Panel");
  // Parenting and the panel's Init come before InitUI, so the window is set up when it already
  // sits under a panel that knows it.
  windowObj->transform()->SetParent(panelObj->transform(), false);
  panel->Init(window);
  window->InitUI(type, panel);
  return window;
}

}  // namespace game
