#pragma once
// Ambient sounds of a standard level: one at the start, then one every 30 seconds while the
// mission runs. With the sound switched off at the start there are none for the whole level.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/res/ComponentRegistry.h"
#include "game/mission/MissionAudio.h"

namespace game {

class RandomBgManager : public engine::Component {
  NF_COMPONENT(RandomBgManager)
 public:
  static constexpr float kInterval = 30.0f;
  std::vector<std::string> firstSound;  // clip paths
  std::vector<std::string> sound;

  void Read(engine::FieldReader& r) override;
  void Start() override;

 private:
  void PlayRandom(const std::vector<std::string>& list);
  void Tick();
};

}  // namespace game
