/*
 * Turns named animation events into sound and light. OnAnimationEvent matches the name and reports
 * whether it was handled; each clip goes through its own slot to the sound player that Awake found
 * on the same object, so Awake must run first.
 */
#include "game/mission/AnimationEvent.h"

#include "engine/core/GameObject.h"
#include "engine/res/FieldReader.h"
#include "game/ui/AudioPlayer.h"

namespace game {

void AnimationEvent::Read(engine::FieldReader& r) { NF_FIELDS(r, clickAudio, readyAudio, c4Light); }

void AnimationEvent::Awake() { audioSource = gameObject()->GetComponent<AudioPlayer>(); }

void AnimationEvent::C4Click() { mission::PlayOnce(audioSource.get(), _click.Get(clickAudio)); }

void AnimationEvent::C4Ready() {
  if (c4Light) c4Light->SetActive(true);
  mission::PlayOnce(audioSource.get(), _ready.Get(readyAudio));
}

bool AnimationEvent::OnAnimationEvent(std::string_view name) {
  if (name == "C4Click") {
    C4Click();
    return true;
  }
  if (name == "C4Ready") {
    C4Ready();
    return true;
  }
  return false;
}

}  // namespace game
