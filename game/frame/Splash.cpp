/*
 * Owns the load bar of the first screen and starts it on request. Awake restores normal time,
 * publishes the instance and puts the bar on the unscaled clock, so LoadScene must come after it.
 */
#include "game/frame/Splash.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/res/FieldReader.h"
#include "game/frame/GameConfig.h"

namespace game {
namespace {
engine::Ref<Splash> g_instance;
}

Splash* Splash::instance() { return g_instance.get(); }

void Splash::Read(engine::FieldReader& r) {
  r.Ref("bottomGrid", bottomGrid, true);
  r.Ref("_image_SliderContent", bar.marker, true);
  r.Get("_bannarShowTime", bar.showTime);
}

void Splash::Awake() {
  engine::Time::SetTimeScale(1.0f);
  g_instance = engine::Ref<Splash>(this);
  bar.realClock = true;
}

void Splash::OnDestroy() {
  if (g_instance.get() == this) g_instance.reset();
}

void Splash::LoadScene() {
  StartCoroutine(bar.Run("Start"));
  // Without a grid the screen size in GameConfig stays as it was.
  if (auto* g = bottomGrid.get()) {
    const glm::vec2 size = g->transform()->RectSize();
    GameConfig::screenWidth = size.x;
    GameConfig::screenHeight = size.y;
  }
}

}  // namespace game
