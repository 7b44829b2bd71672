#pragma once
// The level-loading window: loads a level behind a progress bar for at least
// 5 s and shows the banner ad while it is up.
#include <string>

#include "engine/core/Routine.h"
#include "game/frame/SceneLoadBar.h"
#include "game/ui/UIBaseWindow.h"

namespace game {

class LoadingGame : public UIBaseWindow {
  NF_COMPONENT(LoadingGame)
 public:
  SceneLoadBar bar;  // marker, _bannarShowTime = 5, game clock

  void Read(engine::FieldReader& r) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // Run by the level hub on itself: StartCoroutine(loading->LoadScene(name)).
  engine::Routine LoadScene(std::string sceneName);
};

}  // namespace game
