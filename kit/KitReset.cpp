/*
 * Resets the kit's shared registries, caches and host one after another; new process-wide state
 * needs its own line here, or it carries over past a reset.
 */
#include "kit/KitReset.h"

#include "kit/npc/NpcRegistry.h"
#include "kit/shooter/KitSound.h"
#include "kit/shooter/ShooterHost.h"
#include "kit/touch/TouchControls.h"
#include "kit/tween/TweenEventDispatcher.h"
#include "kit/tween/Tweens.h"
#include "kit/visual/GunModels.h"

namespace kit {

void ResetStaticState() {
  ShooterHost::Set(nullptr);
  NpcRegistry::Instance().Clear();
  TouchControls::Instance().ResetForTests();
  Tweens::KillAll();
  TweenEventDispatcher::Instance().Clear();
  KitSound::ClearCache();
  GunModels::ForgetWarnings();
}

}  // namespace kit
