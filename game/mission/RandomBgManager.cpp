/*
 * Plays one random clip from a list on the AudioPlayer of its own object. Start draws from
 * firstSound and then schedules Tick, which draws from sound.
 */
#include "game/mission/RandomBgManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/res/FieldReader.h"
#include "game/mission/GameController.h"
#include "game/ui/AudioPlayer.h"

namespace game {

void RandomBgManager::Read(engine::FieldReader& r) { NF_FIELDS(r, firstSound, sound); }

void RandomBgManager::PlayRandom(const std::vector<std::string>& list) {
  auto* player = gameObject()->GetComponent<AudioPlayer>();
  if (!player || list.empty()) return;
  // Range leaves out its upper bound, so the index stays inside the list; an empty list has
  // already returned above.
  const auto& path =
      list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
  if (auto clip = mission::LoadClip(path)) player->PlayOneShot(clip);
}

void RandomBgManager::Start() {
  if (!mission::SoundOn()) return;
  PlayRandom(firstSound);
  InvokeRepeating([this] { Tick(); }, kInterval, kInterval);
}

void RandomBgManager::Tick() {
  auto* gc = GameController::instance;
  // A tick outside INGAME is skipped, not postponed.
  if (gc && gc->CurState() == GameController::GameStatu::INGAME) PlayRandom(sound);
}

}  // namespace game
