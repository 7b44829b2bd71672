/*
 * Registers the camouflage surfaces twice, then checks through the names TextureLibrary lists that
 * nothing was added a second time and that each uniform's texture tiles.
 */
#include <gtest/gtest.h>

#include "engine/scene3d/TextureLibrary.h"
#include "kit/visual/CamoSurfaces.h"
#include "tests/support/SurfaceChecks.h"
#include "tests/support/WorldFixture.h"

namespace kit {
namespace {

using CamoSurfacesTest = testsupport::WorldFixture;

TEST_F(CamoSurfacesTest, TheUniformsAreSurfacesThatTile) {
  AddCamoSurfaces();
  AddCamoSurfaces();  // start-up may run twice (tests do): still one surface each
  int camo = 0;
  // Adds 1 per exact match, so a duplicate gives 2 while "camo_red" adds nothing.
  for (const auto& name : engine::TextureLibrary::SurfaceNames()) camo += name == "camo";
  EXPECT_EQ(camo, 1);
  for (const char* name : {"camo", "camo_red", "camo_desert", "rags"}) {
    EXPECT_TRUE(engine::TextureLibrary::IsSurfaceName(name)) << name;
    testsupport::ExpectSurfaceTiles(name);
  }
}

}  // namespace
}  // namespace kit
