/*
 * Checks gun meshes that are built in code: their size, direction, shading and index data, and how
 * catalogue ids and names lead to them. The geometry tests look at the raw vertices, with the
 * barrel along +Z and the hand at the origin. The lookup tests go from an id or a name to a family
 * and on to a registered mesh, and check that both ways arrive at the same one. Names that are not
 * recognised end at the rifle with a warning.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/MeshRegistry.h"
#include "engine/scene3d/MeshRenderer.h"
#include "kit/visual/GunModels.h"

namespace kit {
namespace {

// Starts inside out, so the first vertex replaces both corners. With no vertices at all min stays
// above max.
struct Bounds {
  glm::vec3 min{1e9f}, max{-1e9f};
};
Bounds Of(const engine::MeshData& m) {
  Bounds b;
  for (auto& v : m.vertices) {
    b.min = glm::min(b.min, v.pos);
    b.max = glm::max(b.max, v.pos);
  }
  return b;
}

TEST(GunModels, EveryFamilyIsASolidModelPointingAhead) {
  struct Case {
    GunFamily family;
    float minLength, maxLength;  // along the barrel, metres
    bool long_;                  // longer than wide or tall
  } cases[] = {
      {GunFamily::Pistol, 0.15f, 0.3f, true},         {GunFamily::Rifle, 0.8f, 1.2f, true},
      {GunFamily::Smg, 0.45f, 0.75f, true},           {GunFamily::Shotgun, 0.8f, 1.1f, true},
      {GunFamily::Sniper, 1.0f, 1.4f, true},          {GunFamily::MachineGun, 0.9f, 1.3f, true},
      {GunFamily::GrenadeLauncher, 0.6f, 0.9f, true}, {GunFamily::Grenade, 0.05f, 0.12f, false},
      {GunFamily::MedKit, 0.05f, 0.12f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(GunModels::FamilyName(c.family));
    const engine::MeshData m = GunModels::Build(c.family);
    // A plain box takes 12 triangles, or 36 indices, so a model must be more than a single box.
    ASSERT_GT(m.indices.size(), 36u);
    const Bounds b = Of(m);
    const glm::vec3 size = b.max - b.min;
    EXPECT_GE(size.z, c.minLength);
    EXPECT_LE(size.z, c.maxLength);
    if (c.long_) {
      EXPECT_GT(size.z, 2.0f * size.x);
      // The hand is at the origin: the barrel reaches further ahead than the stock behind.
      EXPECT_GT(b.max.z, -b.min.z);
      // Only the distance along the barrel is compared, within 5 cm; height and side offset are
      // not checked here.
      const glm::vec3 muzzle = GunModels::MuzzleOffset(c.family);
      EXPECT_NEAR(muzzle.z, b.max.z, 0.05f) << "the flash sits at the barrel's end";
    }
    // Some parts are darker than others: the model is not one flat colour.
    float lo = 1, hi = 0;
    // The red channel stands in for brightness.
    for (auto& v : m.vertices) lo = std::min(lo, v.color.r), hi = std::max(hi, v.color.r);
    EXPECT_GT(hi - lo, 0.1f);
  }
}

// A bad vertex or index in a gun drawn by every soldier can stall a software rasteriser.
TEST(GunModels, EveryLookIsFiniteSmallAndIndexedWithinItsVertices) {
  // Relies on the family values running from 0 without gaps and on MedKit being the last; a family
  // added after it would not be visited.
  for (int f = 0; f <= static_cast<int>(GunFamily::MedKit); ++f)
    for (int variant = 0; variant < 4; ++variant) {
      const auto family = static_cast<GunFamily>(f);
      SCOPED_TRACE(std::string(GunModels::FamilyName(family)) + " " + std::to_string(variant));
      const engine::MeshData m = GunModels::Build(family, variant);
      // Three indices make a triangle, so a remainder would mean an incomplete one.
      ASSERT_EQ(m.indices.size() % 3, 0u);
      for (std::uint32_t i : m.indices) ASSERT_LT(i, m.vertices.size());
      for (const auto& v : m.vertices) {
        // One sum covers three checks: infinity or NaN in any coordinate leaves the sum infinite
        // or NaN.
        ASSERT_TRUE(std::isfinite(v.pos.x + v.pos.y + v.pos.z));
        ASSERT_TRUE(std::isfinite(v.normal.x + v.normal.y + v.normal.z));
        // Distances are measured from the hand. The longest family may reach 1.4 m, so a vertex 2
        // m away is a stray one.
        ASSERT_LT(glm::length(v.pos), 2.0f);
      }
    }
}

TEST(GunModels, CatalogueIdsAndNamesFindTheirFamily) {
  struct Case {
    int id;
    const char* displayName;
    GunFamily family;
  } cases[] = {
      {0, "Warden P9", GunFamily::Pistol},      {1, "Ranger AR", GunFamily::Rifle},
      {2, "Hornet SMG", GunFamily::Smg},        {5, "Breaker 12", GunFamily::Shotgun},
      {8, "Longbow L-88", GunFamily::Sniper},   {11, "Anvil LMG-7", GunFamily::MachineGun},
      {12, "Sentinel SR-2", GunFamily::Sniper}, {13, "M79", GunFamily::GrenadeLauncher},
      {14, "Grenade Pack", GunFamily::Grenade}, {15, "Medical Kit Pack", GunFamily::MedKit},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.displayName);
    EXPECT_EQ(GunModels::FamilyOf(c.id), c.family);
    // FamilyByName returns an optional, and an empty one equals no family, so this also shows that
    // the name was recognised.
    EXPECT_EQ(GunModels::FamilyByName(c.displayName), c.family);
    EXPECT_NE(GunModels::MeshFor(c.id), engine::kNoMesh);
    EXPECT_EQ(GunModels::MeshFor(c.displayName), GunModels::MeshFor(c.id));
    EXPECT_EQ(engine::MeshRenderer::FindMesh(GunModels::MeshNameFor(c.id)),
              GunModels::MeshFor(c.id));
  }
  // Family words work as well as display names, whatever their case or spacing.
  EXPECT_EQ(GunModels::FamilyByName("SNIPER"), GunFamily::Sniper);
  EXPECT_EQ(GunModels::FamilyByName("AssaultRifle"), GunFamily::Rifle);
  EXPECT_EQ(GunModels::FamilyByName("MachineGun"), GunFamily::MachineGun);
  // An unknown id falls back to the rifle straight away, whereas an unknown name gives an empty
  // result and leaves the fallback to MeshFor.
  EXPECT_EQ(GunModels::FamilyOf(999), GunFamily::Rifle);
  // The same gun twice is one mesh; two guns of a family differ in detail.
  EXPECT_EQ(GunModels::MeshFor(1), GunModels::MeshFor(1));
  EXPECT_NE(GunModels::MeshFor(0), GunModels::MeshFor(3));
}

TEST(GunModels, UnknownModelNamesShowARifleAndAreReportedOnce) {
  int warnings = 0;
  engine::Log::SetObserver([&](engine::Log::Level l, std::string_view) {
    // The comparison adds 1 for a warning and 0 for other levels.
    warnings += l == engine::Log::Level::Warning;
  });
  EXPECT_FALSE(GunModels::FamilyByName("laser cannon").has_value());
  const engine::MeshId a = GunModels::MeshFor("laser cannon");
  const engine::MeshId b = GunModels::MeshFor("Laser Cannon");
  GunModels::MeshFor(std::string(10000, '?'));
  // The observer refers to a local counter, so it has to be removed before the test returns.
  engine::Log::SetObserver({});
  EXPECT_EQ(a, GunModels::Mesh(GunFamily::Rifle));
  EXPECT_EQ(b, a);
  // Three lookups give two warnings: the first two names differ only in case and share one, and
  // the long name brings its own.
  EXPECT_EQ(warnings, 2);
}

}  // namespace
}  // namespace kit
