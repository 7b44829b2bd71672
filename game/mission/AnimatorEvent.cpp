/*
 * Plays the configured clip once when the animation sends PlayEffect, and reports other names as
 * not handled.
 */
#include "game/mission/AnimatorEvent.h"

#include "engine/core/GameObject.h"
#include "engine/res/FieldReader.h"
#include "game/ui/AudioPlayer.h"

namespace game {

void AnimatorEvent::Read(engine::FieldReader& r) { r.Get("_music", _music); }

void AnimatorEvent::PlayEffect() {
  // Looked up at each event; without a player or a clip the event passes silently.
  auto* player = gameObject()->GetComponent<AudioPlayer>();
  const auto& clip = _clip.Get(_music);
  if (player && clip) player->PlayOneShot(clip);
}

bool AnimatorEvent::OnAnimationEvent(std::string_view name) {
  if (name != "PlayEffect") return false;
  PlayEffect();
  return true;
}

}  // namespace game
