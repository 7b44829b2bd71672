/*
 * Gives the kit's four physics layers readable names; the numbers come from the kLayer constants.
 */
#include "kit/shooter/ShooterLayers.h"

namespace kit {

void NameShooterLayers() {
  engine::SetLayerName(kLayerPlayer, "Player");
  engine::SetLayerName(kLayerSoldier, "Soldier");
  engine::SetLayerName(kLayerEnemyHit, "EnemyHit");
  engine::SetLayerName(kLayerAllyHit, "AllyHit");
}

}  // namespace kit
