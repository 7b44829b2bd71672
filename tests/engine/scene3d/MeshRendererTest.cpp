/*
 * Tests how a renderer turns names into things that can be drawn: mesh names into ids in the
 * shared MeshRegistry, texture names into ids from TextureLibrary, and content fields into its own
 * members. Names that are not known must give a harmless result, kNoMesh or the white texture,
 * with a single warning. The tests count those warnings through a log observer, and repeat lookups
 * to show that neither warnings nor meshes pile up.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/render/MeshBuilders.h"
#include "engine/render/MeshRegistry.h"
#include "engine/res/FieldReader.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/TextureLibrary.h"
#include "tests/support/SurfaceChecks.h"
#include "tests/support/WorldFixture.h"

namespace engine {
namespace {

using MeshRendererTest = testsupport::WorldFixture;

// Built-in shapes fill a unit cube around the origin, so a renderer's size reads directly as world
// units. The plane is the exception, being flat at y = 0.
TEST_F(MeshRendererTest, BuiltInMeshesAreUnitSized) {
  struct Case {
    const char* name;
    glm::vec3 min, max;
  } cases[] = {
      {"box", glm::vec3(-0.5f), glm::vec3(0.5f)},
      {"sphere", glm::vec3(-0.5f), glm::vec3(0.5f)},
      {"cylinder", glm::vec3(-0.5f), glm::vec3(0.5f)},
      {"capsule", glm::vec3(-0.5f), glm::vec3(0.5f)},
      {"plane", {-0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const MeshEntry* e = MeshRegistry::Global().Get(MeshRenderer::FindMesh(c.name));
    ASSERT_NE(e, nullptr);
    // Compares the distance between corners with a small tolerance, as the vertices of a round
    // mesh need not reach the exact extreme.
    EXPECT_LT(glm::length(e->boundsMin - c.min), 0.01f);
    EXPECT_LT(glm::length(e->boundsMax - c.max), 0.01f);
  }
  // Asking again makes nothing new.
  const std::size_t count = MeshRegistry::Global().Count();
  MeshRenderer::FindMesh("box");
  EXPECT_EQ(MeshRegistry::Global().Count(), count);
}

// The name keeps its id when its triangles change, so ids that were handed out earlier go on
// working and show the new shape.
TEST_F(MeshRendererTest, RegisteringATakenNameReplacesItsTriangles) {
  const MeshId first = MeshRenderer::RegisterMesh("test_wedge", MakeBox({1, 1, 1}));
  const MeshId second = MeshRenderer::RegisterMesh("test_wedge", MakeBox({4, 1, 1}));
  EXPECT_EQ(first, second);
  // Looked up through the first id: a box 4 wide around the origin ends at x = 2, where the old
  // one ended at 0.5.
  EXPECT_NEAR(MeshRegistry::Global().Get(first)->boundsMax.x, 2.0f, 1e-5f);
  EXPECT_EQ(MeshRenderer::FindMesh("test_wedge_unknown"), kNoMesh);
  // A mesh destroyed behind the name's back is registered anew.
  MeshRegistry::Global().Destroy(first);
  const MeshId third = MeshRenderer::RegisterMesh("test_wedge", MakeBox({1, 1, 1}));
  // Asks just for a usable id and makes no claim about whether it equals the destroyed one.
  EXPECT_NE(third, kNoMesh);
  EXPECT_NE(MeshRegistry::Global().Get(third), nullptr);
}

// Guns and figures register their meshes in code, sometimes after a renderer naming them
// has already been drawn: the renderer picks the mesh up then, and says so only once.
TEST_F(MeshRendererTest, AMeshRegisteredLaterIsPickedUp) {
  int warnings = 0;
  Log::SetObserver([&](Log::Level l, std::string_view) { warnings += l == Log::Level::Warning; });
  MeshRenderer mr;
  mr.mesh = "test_late_gun";
  // Two failed lookups and one warning: a renderer is asked for its mesh again and again, and must
  // not fill the log.
  EXPECT_EQ(mr.meshId(), kNoMesh);
  EXPECT_EQ(mr.meshId(), kNoMesh);
  EXPECT_EQ(warnings, 1);
  const MeshId id = MeshRenderer::RegisterMesh("test_late_gun", MakeBox({1, 1, 1}));
  // The same renderer object is asked again without its name being set anew, so a failed lookup
  // must not be remembered as final.
  EXPECT_EQ(mr.meshId(), id);
  // Destroyed and registered anew under a new id: the renderer follows.
  MeshRegistry::Global().Destroy(id);
  const MeshId again = MeshRenderer::RegisterMesh("test_late_gun", MakeBox({1, 1, 1}));
  EXPECT_EQ(mr.meshId(), again);
  // Still one, so losing the mesh and finding it again adds no warning either.
  EXPECT_EQ(warnings, 1);
}

TEST_F(MeshRendererTest, ReadsContentFieldsAndToleratesBadColours) {
  const auto entry = nlohmann::json::parse(R"({
    "mesh": "cylinder", "color": [0.2, 0.4, 0.6], "texture": "bricks", "uvScale": [4, 2],
    "unlit": true, "emissive": [1, 0, 0], "offset": [0, 1, 0], "size": [2, 2, 2]
  })");
  ContentErrors errors;
  FieldReader r(entry, "test", errors);
  MeshRenderer mr;
  mr.Read(r);
  EXPECT_TRUE(errors.list.empty());
  // An empty list means that Read asked for each key in the entry, which also covers texture,
  // unlit, emissive and offset, whose values are not compared below.
  EXPECT_TRUE(r.UnreadFields().empty());
  EXPECT_EQ(mr.mesh, "cylinder");
  EXPECT_EQ(mr.color, glm::vec4(0.2f, 0.4f, 0.6f, 1.0f)) << "rgb is opaque";
  EXPECT_EQ(mr.uvScale, glm::vec2(4, 2));
  EXPECT_EQ(mr.size, glm::vec3(2));

  // A colour of the wrong type, the wrong length or with one bad element leaves the default white
  // whole. In the third entry the numbers around "x" are valid, so a reader that stored them one
  // by one would leave a 0 in blue.
  for (const char* bad :
       {R"({"color": "red"})", R"({"color": [1, 2]})", R"({"color": [1, "x", 0]})"}) {
    const auto j = nlohmann::json::parse(bad);
    ContentErrors e;
    FieldReader br(j, "test", e);
    MeshRenderer m;
    m.Read(br);
    EXPECT_EQ(m.color, glm::vec4(1.0f)) << bad;
  }
}

// Goes through the library's own list of names, so a surface added there is tested without a
// change here.
TEST_F(MeshRendererTest, TextureNamesGiveSurfacesThatTile) {
  for (const std::string& name : TextureLibrary::SurfaceNames())
    testsupport::ExpectSurfaceTiles(name);
}

TEST_F(MeshRendererTest, UnknownTexturesDrawWhiteAndAreReportedOnce) {
  int warnings = 0;
  Log::SetObserver([&](Log::Level l, std::string_view) { warnings += l == Log::Level::Warning; });
  EXPECT_EQ(TextureLibrary::Instance().Find("Textures/none_such_picture"), kWhiteTexture);
  EXPECT_EQ(TextureLibrary::Instance().Find("Textures/none_such_picture"), kWhiteTexture);
  EXPECT_EQ(TextureLibrary::Instance().Find(std::string(5000, 'x')), kWhiteTexture);
  // Three lookups but two warnings: one for the name asked for twice and one for the name of 5000
  // characters.
  EXPECT_EQ(warnings, 2);
  EXPECT_EQ(TextureLibrary::Instance().Find(""), kWhiteTexture);
  EXPECT_EQ(warnings, 2);
}

}  // namespace
}  // namespace engine
