/*
 * Puts the shared load bar behind a window: Read fills it, Awake sets it to scaled time, and
 * LoadScene hands back its routine for the caller to start.
 */
#include "game/frame/LoadingGame.h"

#include "engine/res/FieldReader.h"

namespace game {

void LoadingGame::Read(engine::FieldReader& r) {
  UIBaseWindow::Read(r);
  r.Ref("_image_SliderContent", bar.marker, true);
  // Replaces the bar's own default of 10 s before the field is read.
  bar.showTime = 5.0f;
  r.Get("_bannarShowTime", bar.showTime);
}

void LoadingGame::Awake() { bar.realClock = false; }

void LoadingGame::OnEnable() {
  if (bannerHook) bannerHook(true);
}

void LoadingGame::OnDisable() {
  if (bannerHook) bannerHook(false);
}

engine::Routine LoadingGame::LoadScene(std::string sceneName) {
  return bar.Run(std::move(sceneName));
}

}  // namespace game
