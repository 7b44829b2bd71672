#pragma once
#include "engine/core/Component.h"
#include "engine/res/ComponentRegistry.h"
#include "game/frame/GameTypes.h"

namespace game {

// Starts a scene's background music through the audio manager when the
// scene begins (the splash and the menu until their own screens do it).
class BackgroundMusic : public engine::Component {
  NF_COMPONENT(BackgroundMusic)
 public:
  MusicType music = MusicType::Music_MainInterface;
  bool loop = true;
  void Read(engine::FieldReader& r) override;
  void Start() override;
};

}  // namespace game
