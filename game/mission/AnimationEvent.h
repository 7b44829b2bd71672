#pragma once
// On the bomb-planting animation's object: the keypad clicks and the armed light and sound.
#include <string>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/res/ComponentRegistry.h"
#include "game/mission/MissionAudio.h"

namespace game {

class AudioPlayer;

class AnimationEvent : public engine::Component, public engine::AnimationEventReceiver {
  NF_COMPONENT(AnimationEvent)
 public:
  std::string clickAudio, readyAudio;  // clip paths
  engine::Ref<engine::GameObject> c4Light;
  engine::Ref<AudioPlayer> audioSource;  // the player on this object, taken on creation

  void C4Click();
  void C4Ready();
  bool OnAnimationEvent(std::string_view name) override;

  void Read(engine::FieldReader& r) override;
  void Awake() override;

 private:
  mission::ClipSlot _click, _ready;
};

}  // namespace game
