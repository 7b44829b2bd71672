/*
 * Empties all twelve static hooks together, so callers that test a hook first skip it until it is
 * set again.
 */
#include "kit/shooter/ShooterHooks.h"

namespace kit {

void ShooterHooks::Clear() {
  revivalOffer = nullptr;
  explodePickUp = nullptr;
  headShot = nullptr;
  enemyKilled = nullptr;
  npcDied = nullptr;
  offerPickup = nullptr;
  refreshOwnedGuns = nullptr;
  soundOn = nullptr;
  bloodColor = nullptr;
  grenadeCount = nullptr;
  setGrenadeCount = nullptr;
  scopeZoom = nullptr;
}

}  // namespace kit
