/*
 * Registers the shooter components, then checks that five layer numbers and their names lead to
 * each other.
 */
#include <gtest/gtest.h>

#include "kit/shooter/RegisterShooterComponents.h"
#include "kit/shooter/ShooterLayers.h"

namespace kit {
namespace {

TEST(ShooterLayersTest, StartUpNamesTheKitsLayersAsContentKnowsThem) {
  RegisterShooterComponents();
  const struct {
    int layer;
    const char* name;
  } cases[] = {{kLayerPlayer, "Player"},
               {kLayerSoldier, "Soldier"},
               {kLayerEnemyHit, "EnemyHit"},
               {kLayerAllyHit, "AllyHit"},
               {engine::kLayerDefault, "Default"}};
  // Looking up both ways also catches a name that leads back to a different layer.
  for (const auto& c : cases) {
    EXPECT_EQ(engine::LayerName(c.layer), c.name);
    EXPECT_EQ(engine::NameToLayer(c.name), c.layer);
  }
}

}  // namespace
}  // namespace kit
