/*
 * Enters the soldier and prop component types in the registry, in one call that has to run before
 * content using them is loaded. A new component of either kind needs its own line here.
 */
#include "kit/npc/RegisterNpcComponents.h"

#include "engine/res/ComponentRegistry.h"
#include "kit/npc/BodyRemover.h"
#include "kit/npc/CharacterDamage.h"
#include "kit/npc/LocationDamage.h"
#include "kit/npc/NpcAI.h"
#include "kit/npc/NpcAttack.h"
#include "kit/npc/WaypointGroup.h"
#include "kit/props/Debris.h"
#include "kit/props/Props.h"

namespace kit {

void RegisterNpcComponents() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<NpcAI>();
  ComponentRegistry::Register<NpcAttack>();
  ComponentRegistry::Register<CharacterDamage>();
  ComponentRegistry::Register<LocationDamage>();
  ComponentRegistry::Register<WaypointGroup>();
  ComponentRegistry::Register<BodyRemover>();
  ComponentRegistry::Register<ExplosiveObject>();
  ComponentRegistry::Register<BreakableObject>();
  ComponentRegistry::Register<FallingFruit>();
  ComponentRegistry::Register<MineExplosion>();
  ComponentRegistry::Register<Debris>();
}

}  // namespace kit
