/*
 * Checks how UIDrawList turns quads and triangles into shared vertex and index arrays that are
 * split into batches. A batch is a run of indices drawn with one texture, alpha mode and clip
 * rect: a shape whose state equals that of the last batch extends it, and a different one starts a
 * new batch. Loose triangles go through the same batching after their indices are checked.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/render/UIDrawList.h"

namespace engine {
namespace {

struct QuadState {
  TextureId texture;
  bool alpha;
  bool clip;
  glm::vec4 rect;
};

// Draws the same 10x10 rect each time, so only the state can decide the batching. With clip off
// the list gets a null pointer and rect is ignored.
void Add(UIDrawList& list, const QuadState& s) {
  list.AddRect({0, 0, 10, 10}, glm::vec4(1.0f), s.texture, {0, 0}, {1, 1}, s.alpha,
               s.clip ? &s.rect : nullptr);
}

TEST(UIDrawList, QuadsShareABatchOnlyWhileTheirStateMatches) {
  const glm::vec4 r1{0, 0, 50, 50}, r2{10, 0, 50, 50};
  struct Case {
    const char* name;
    std::vector<QuadState> quads;
    std::vector<std::uint32_t> expectedCounts;  // indices per batch
  };
  // A quad adds six indices, so {12} means two quads in one batch and {6, 6} means one quad in
  // each of two.
  const std::vector<Case> cases = {
      {"same state merges", {{0, false, false, {}}, {0, false, false, {}}}, {12}},
      {"texture splits", {{0, false, false, {}}, {3, false, false, {}}}, {6, 6}},
      {"alpha mode splits", {{3, false, false, {}}, {3, true, false, {}}}, {6, 6}},
      {"clip on splits", {{0, false, false, {}}, {0, false, true, r1}}, {6, 6}},
      {"other clip rect splits", {{0, false, true, r1}, {0, false, true, r2}}, {6, 6}},
      {"same clip rect merges", {{0, false, true, r1}, {0, false, true, r1}}, {12}},
      // Order is drawing order: A B A must stay three batches.
      {"no merge across a change",
       {{1, false, false, {}}, {2, false, false, {}}, {1, false, false, {}}},
       {6, 6, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UIDrawList list;
    for (const QuadState& q : c.quads) Add(list, q);
    ASSERT_EQ(list.batches.size(), c.expectedCounts.size());
    // Batches must cover the index array without gap or overlap: for A B A they start at 0, 6 and
    // 12, and the array ends at 18.
    std::uint32_t first = 0;
    for (std::size_t i = 0; i < list.batches.size(); ++i) {
      EXPECT_EQ(list.batches[i].firstIndex, first);
      EXPECT_EQ(list.batches[i].indexCount, c.expectedCounts[i]);
      first += c.expectedCounts[i];
    }
    EXPECT_EQ(list.indices.size(), first);
    EXPECT_EQ(list.vertices.size(), c.quads.size() * 4);
  }
}

TEST(UIDrawList, QuadMapsCornersToUvs) {
  UIDrawList list;
  // The corners go round the quad. Corner 0 takes the first uv and corner 2 the second; corners 1
  // and 3 mix them, so corner 1 gets (0.75, 0.5).
  const glm::vec2 corners[4] = {{1, 2}, {11, 2}, {11, 22}, {1, 22}};
  list.AddQuad(corners, {0.25f, 0.5f}, {0.75f, 1.0f}, {1, 0, 0, 1}, 0, false, nullptr);
  ASSERT_EQ(list.vertices.size(), 4u);
  EXPECT_EQ(list.vertices[0].uv, glm::vec2(0.25f, 0.5f));
  EXPECT_EQ(list.vertices[1].uv, glm::vec2(0.75f, 0.5f));
  EXPECT_EQ(list.vertices[2].uv, glm::vec2(0.75f, 1.0f));
  EXPECT_EQ(list.vertices[3].uv, glm::vec2(0.25f, 1.0f));
  EXPECT_EQ(list.vertices[2].pos, glm::vec2(11, 22));
}

TEST(UIDrawList, TrianglesOffsetTheirIndicesAndDropBadOnes) {
  UIDrawList list;
  list.AddRect({0, 0, 5, 5}, glm::vec4(1.0f));
  const UIVertex fan[3] = {{{0, 0}}, {{5, 0}}, {{0, 5}}};
  int warnings = 0;
  // The observer refers to a local counter, so it must not outlive this test.
  Log::SetObserver([&](Log::Level, std::string_view) { ++warnings; });
  const std::uint32_t good[] = {0, 1, 2};
  list.AddTriangles(fan, good);
  ASSERT_EQ(list.batches.size(), 1u);  // same white, unclipped state as the rect
  EXPECT_EQ(list.batches[0].indexCount, 9u);
  // The rect used vertices 0 to 3 and indices 0 to 5, so the fan's index 0 is stored at position 6
  // as 0 + 4.
  EXPECT_EQ(list.indices[6], 4u);
  EXPECT_EQ(warnings, 0);

  // One good triangle, one out of range, and a dangling index.
  const std::uint32_t mixed[] = {2, 1, 0, 0, 1, 3, 1};
  // Texture 7 differs from the white batch before it, so the surviving triangle opens a second
  // batch.
  list.AddTriangles(fan, mixed, 7);
  EXPECT_EQ(warnings, 2);
  ASSERT_EQ(list.batches.size(), 2u);
  EXPECT_EQ(list.batches[1].indexCount, 3u);
  // The rect's four vertices and the first fan's three come before this fan, so its last good
  // index, 0, becomes 7.
  EXPECT_EQ(list.indices.back(), 7u);

  // Nothing usable: no empty batch, no stray vertices.
  const std::size_t vertices = list.vertices.size();
  const std::uint32_t bad[] = {5, 6, 7};
  // Texture 9 would need a third batch, so an unchanged count shows that the indices are checked
  // before a batch is opened or kept.
  list.AddTriangles(fan, bad, 9);
  EXPECT_EQ(list.batches.size(), 2u);
  EXPECT_EQ(list.vertices.size(), vertices);
  Log::SetObserver({});

  list.Clear();
  EXPECT_TRUE(list.vertices.empty() && list.indices.empty() && list.batches.empty());
}

}  // namespace
}  // namespace engine
