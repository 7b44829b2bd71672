#pragma once
#include "engine/core/Component.h"
#include "engine/res/ComponentRegistry.h"
#include "game/frame/SceneLoadBar.h"

namespace game {

// The splash screen: loads the menu behind a progress bar for at least 10 s.
class Splash : public engine::Component {
  NF_COMPONENT(Splash)
 public:
  static Splash* instance();

  engine::Ref<engine::GameObject> bottomGrid;  // its size is published as the screen size
  SceneLoadBar bar;                            // marker, _bannarShowTime = 10, clocks

  void Read(engine::FieldReader& r) override;
  void Awake() override;
  void OnDestroy() override;
  void LoadScene();
};

}  // namespace game
