#pragma once
// Every living soldier, for targeting and for death reports.
#include <vector>

#include "engine/core/Object.h"

namespace kit {

class NpcAI;

class NpcRegistry {
 public:
  static NpcRegistry& Instance();
  void Register(NpcAI* npc);
  // Removes it; reports the death through ShooterHost::NpcDied when `died`.
  void Unregister(NpcAI* npc, bool died);
  const std::vector<engine::Ref<NpcAI>>& All() const { return _npcs; }
  std::vector<NpcAI*> Alive() const;
  void Clear();

 private:
  std::vector<engine::Ref<NpcAI>> _npcs;
};

}  // namespace kit
