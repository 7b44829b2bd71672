/*
 * Exercises TextureRegistry and MeshRegistry as stores that hand out ids, refuse or repair bad
 * input with a log message, and raise a version or generation number when their content changes.
 * The LogCount fixture counts log messages, so a test can tell a silent success from a reported
 * repair. Each test builds its own registry.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/MeshRegistry.h"
#include "engine/render/TextureRegistry.h"

namespace engine {
namespace {

class LogCount : public ::testing::Test {
 protected:
  void SetUp() override {
    // The observer captures this fixture, so TearDown has to remove it; a later log call would
    // otherwise write to a destroyed object. Messages of every level are counted.
    Log::SetObserver([this](Log::Level, std::string_view) { ++logged; });
  }
  void TearDown() override { Log::SetObserver({}); }
  int logged = 0;
};

using TextureRegistryTest = LogCount;
using MeshRegistryTest = LogCount;

TEST_F(TextureRegistryTest, IdZeroIsPermanentWhite) {
  TextureRegistry r;
  const TextureData* white = r.Get(kWhiteTexture);
  ASSERT_NE(white, nullptr);
  EXPECT_EQ(white->width, 1);
  EXPECT_EQ(white->pixels, (std::vector<std::uint8_t>{255, 255, 255, 255}));
  // Four bytes are the right length for one RGBA8 pixel, so the refusal comes from the id and not
  // from the size.
  EXPECT_FALSE(r.Update(kWhiteTexture, {0, 0, 0, 0}));
  r.Destroy(kWhiteTexture);
  EXPECT_NE(r.Get(kWhiteTexture), nullptr);
}

TEST_F(TextureRegistryTest, UpdatesMoveTheVersionOnAndBadOnesKeepThePixels) {
  TextureRegistry r;
  // A8 takes one byte per pixel, so 2x1 needs two bytes.
  const TextureId id = r.Create(2, 1, TextureFormat::A8, {1, 2}, false);
  ASSERT_NE(id, kWhiteTexture);
  const std::uint64_t v0 = r.Get(id)->version;

  EXPECT_TRUE(r.Update(id, {3, 4}));
  const std::uint64_t v1 = r.Get(id)->version;
  EXPECT_GT(v1, v0);

  EXPECT_FALSE(r.Update(id, {9, 9, 9}));  // wrong length for 2x1
  EXPECT_EQ(r.Get(id)->version, v1);
  EXPECT_EQ(r.Get(id)->pixels, (std::vector<std::uint8_t>{3, 4}));

  // The glyph atlas grows.
  EXPECT_TRUE(r.Update(id, 2, 2, {5, 6, 7, 8}));
  // The overload with a size replaces dimensions and pixels under the same id: 2x2 in A8 needs
  // four bytes.
  EXPECT_EQ(r.Get(id)->height, 2);
  EXPECT_GT(r.Get(id)->version, v1);
  EXPECT_FALSE(r.Update(12345, {1}));
  EXPECT_GE(logged, 2);
}

TEST_F(TextureRegistryTest, BadSizesAreRefusedOrPadded) {
  TextureRegistry r;
  EXPECT_EQ(r.Create(0, 4, TextureFormat::RGBA8, {}), kWhiteTexture);
  EXPECT_EQ(r.Create(kMaxTextureSize + 1, 1, TextureFormat::RGBA8, {}), kWhiteTexture);
  EXPECT_EQ(r.Create(-3, -3, TextureFormat::A8, {}), kWhiteTexture);
  EXPECT_EQ(logged, 3);
  // Needs 2 * 2 * 4 = 16 bytes but gets three, so the rest is filled in and one more message is
  // logged.
  const TextureId id = r.Create(2, 2, TextureFormat::RGBA8, {1, 2, 3});
  ASSERT_NE(id, kWhiteTexture);
  EXPECT_EQ(r.Get(id)->pixels.size(), 16u);
  EXPECT_EQ(logged, 4);
}

TEST_F(TextureRegistryTest, DestroyForgetsTheIdAndMovesTheGeneration) {
  TextureRegistry r;
  const TextureId a = r.Create(1, 1, TextureFormat::RGBA8, {0, 0, 0, 255});
  const TextureId b = r.Create(1, 1, TextureFormat::RGBA8, {0, 0, 0, 255});
  EXPECT_NE(a, b);
  // Read after both creates, so the increase below comes from Destroy alone.
  const std::uint64_t g = r.Generation();
  r.Destroy(a);
  EXPECT_EQ(r.Get(a), nullptr);
  EXPECT_NE(r.Get(b), nullptr);
  EXPECT_GT(r.Generation(), g);
  const std::uint64_t g2 = r.Generation();
  r.Destroy(a);  // twice is harmless
  EXPECT_EQ(r.Generation(), g2);
}

TEST_F(MeshRegistryTest, KeepsOnlyTrianglesInsideTheVertexList) {
  MeshRegistry r;
  MeshData m;
  m.vertices.resize(3);
  m.vertices[1].pos = {2.0f, -1.0f, 0.0f};
  m.vertices[2].pos = {0.0f, 3.0f, 1.0f};
  m.indices = {0, 1, 2, 0, 1, 9, 2, 1};  // one good, one out of range, two spare
  const MeshId id = r.Add(std::move(m));
  const MeshEntry* e = r.Get(id);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->data.indices, (std::vector<std::uint32_t>{0, 1, 2}));
  // The bounds are taken per axis: y runs from -1 in vertex 1 to 3 in vertex 2.
  EXPECT_EQ(e->boundsMin, glm::vec3(0.0f, -1.0f, 0.0f));
  EXPECT_EQ(e->boundsMax, glm::vec3(2.0f, 3.0f, 1.0f));
  // One message for the out of range triangle and one for the two spare indices.
  EXPECT_EQ(logged, 2);

  const std::uint64_t v = e->version;
  EXPECT_TRUE(r.Update(id, MakeBox(glm::vec3(1.0f))));
  EXPECT_GT(r.Get(id)->version, v);
  // Six faces of two triangles with three indices each.
  EXPECT_EQ(r.Get(id)->data.indices.size(), 36u);
  EXPECT_FALSE(r.Update(id + 100, MakeBox(glm::vec3(1.0f))));
  EXPECT_EQ(r.Get(kNoMesh), nullptr);
}

}  // namespace
}  // namespace engine
