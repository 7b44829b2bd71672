/*
 * Runs one scene load as a coroutine. Run notes the start time, measures the marker, then moves it
 * once a frame through Place until load and clock are both ready. Now picks the clock, so
 * realClock must be set before Run starts.
 */
#include "game/frame/SceneLoadBar.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace game {

void SceneLoadBar::Place(float v) {
  if (auto* m = marker.get())
    m->transform()->rect.anchoredPosition = {bulletWidth * v, bulletPositionY};
}

double SceneLoadBar::Now() const {
  return realClock ? engine::Time::unscaledTime() : engine::Time::time();
}

engine::Routine SceneLoadBar::Run(std::string sceneName) {
  startTime = Now();
  async = engine::SceneManager::LoadSceneAsync(sceneName);
  if (auto* m = marker.get()) {
    bulletPositionY = m->transform()->rect.anchoredPosition.y;
    bulletWidth = m->transform()->RectSize().x;
  }
  Place(0.0f);
  if (!async) co_return;  // not in the build: the engine already said so
  async->allowSceneActivation = false;
  for (;;) {
    co_await engine::EndOfFrame{};
    const float elapsed = static_cast<float>(Now() - startTime);
    // The marker shows load progress times the share of time passed: progress 0.5 after 4 s of 10
    // s gives 0.5 * 0.4 = 0.2 of the width.
    if (async->progress < 0.9f || elapsed < showTime) {
      Place(async->progress * std::clamp(elapsed / showTime, 0.0f, 1.0f));
      continue;
    }
    Place(1.0f);
    if (realClock)
      co_await engine::WaitForSecondsRealtime{0.1f};
    else
      co_await engine::WaitForSeconds{0.1f};
    async->allowSceneActivation = true;
    co_return;
  }
}

}  // namespace game
