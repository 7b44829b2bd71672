/*
 * Checks the lookup between layer numbers and names in both directions, with numbers out of range
 * and names no layer has.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/PhysicsLayers.h"

namespace engine {
namespace {

TEST(LayerNamesTest, TheEngineNamesItsOwnLayersAndOthersNameTheirs) {
  EXPECT_EQ(LayerName(kLayerIgnoreRaycast), "IgnoreRaycast");
  EXPECT_EQ(NameToLayer("Default"), kLayerDefault);
  for (int bad : {-1, kLayerCount}) {
    SetLayerName(bad, "Nowhere");
    EXPECT_EQ(LayerName(bad), "");
  }
  EXPECT_EQ(NameToLayer("Nowhere"), -1);
  EXPECT_EQ(NameToLayer(""), -1) << "unnamed layers are not found by the empty name";
  // The names outlive the test, so the old one is put back afterwards.
  const std::string before(LayerName(30));
  SetLayerName(30, "Water");
  EXPECT_EQ(LayerName(30), "Water");
  EXPECT_EQ(NameToLayer("Water"), 30);
  SetLayerName(30, before);
  EXPECT_EQ(NameToLayer("Water"), -1);
}

}  // namespace
}  // namespace engine
