#pragma once
// An animation's "PlayEffect" event plays a clip once on the object's sound player.
#include <string>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/res/ComponentRegistry.h"
#include "game/mission/MissionAudio.h"

namespace game {

class AnimatorEvent : public engine::Component, public engine::AnimationEventReceiver {
  NF_COMPONENT(AnimatorEvent)
 public:
  std::string _music;  // clip path
  void PlayEffect();
  bool OnAnimationEvent(std::string_view name) override;
  void Read(engine::FieldReader& r) override;

 private:
  mission::ClipSlot _clip;
};

}  // namespace game
