/*
 * Keeps one process-wide list of references to soldiers, dropping emptied ones only when somebody
 * joins or leaves, so readers must test each reference before use, as Alive does.
 */
#include "kit/npc/NpcRegistry.h"

#include <algorithm>

#include "kit/npc/NpcAI.h"
#include "kit/shooter/ShooterHost.h"

namespace kit {

NpcRegistry& NpcRegistry::Instance() {
  static NpcRegistry registry;
  return registry;
}

void NpcRegistry::Register(NpcAI* npc) {
  if (!npc) return;
  std::erase_if(_npcs, [](const engine::Ref<NpcAI>& r) { return !r; });
  for (auto& r : _npcs)
    if (r.get() == npc) return;
  _npcs.emplace_back(npc);
}

void NpcRegistry::Unregister(NpcAI* npc, bool died) {
  if (!npc) return;
  // Emptied references go in the same pass; a soldier that is not listed simply matches nothing.
  std::erase_if(_npcs, [npc](const engine::Ref<NpcAI>& r) { return !r || r.get() == npc; });
  // Reported even when it never joined: a death must always reach the mission's count.
  if (died) ShooterHost::Get().NpcDied(npc->factionNum);
}

std::vector<NpcAI*> NpcRegistry::Alive() const {
  std::vector<NpcAI*> out;
  for (auto& r : _npcs)
    if (NpcAI* n = r.get(); n && n->IsAlive()) out.push_back(n);
  return out;
}

void NpcRegistry::Clear() { _npcs.clear(); }

}  // namespace kit
