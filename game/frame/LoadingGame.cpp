/*
 * Shows the banner ad while the window is enabled and hands scene loading to its SceneLoadBar,
 * which Awake switches to the scaled clock.
 */
#include "game/frame/LoadingGame.h"

#include "engine/res/FieldReader.h"
#include "game/services/AdIronSourcesManager.h"

namespace game {

void LoadingGame::Read(engine::FieldReader& r) {
  UIBaseWindow::Read(r);
  r.Ref("_image_SliderContent", bar.marker, true);
  // Replaces the bar's own default of 10 seconds before the content field is read.
  bar.showTime = 5.0f;
  r.Get("_bannarShowTime", bar.showTime);
}

void LoadingGame::Awake() { bar.realClock = false; }

void LoadingGame::OnEnable() {
  if (auto* ads = AdIronSourcesManager::Instance()) ads->ShowBanner();
}

void LoadingGame::OnDisable() {
  if (auto* ads = AdIronSourcesManager::Instance()) ads->HideBanner();
}

engine::Routine LoadingGame::LoadScene(std::string sceneName) {
  return bar.Run(std::move(sceneName));
}

}  // namespace game
