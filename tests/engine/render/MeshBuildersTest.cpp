/*
 * Checks generated meshes by their geometry rather than against stored vertex lists. Helpers test
 * that indices are in range, that winding agrees with normals and points outward, that the surface
 * has no open edges, and that the size is right. The tests run them over each primitive, over
 * meshes built from unusable arguments, and over the separate parts of a combined mesh. Index
 * checks come first because the other helpers look up vertices without a range check.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <string>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/render/MeshBuilders.h"

namespace engine {
namespace {

// Positions quantised so duplicated seam and face vertices compare equal.
using Key = std::tuple<long, long, long>;
// Rounds to a grid of 0.0001, so 0.5 and 0.500001 both become 5000. Parts of a mesh finer than
// that would merge and confuse the edge count.
Key Quantise(glm::vec3 p) {
  return {std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)};
}

// A failed ASSERT leaves only this helper, so the calling test goes on to its next check.
void ExpectIndicesValid(const MeshData& m) {
  ASSERT_FALSE(m.indices.empty());
  ASSERT_EQ(m.indices.size() % 3, 0u);
  for (std::uint32_t i : m.indices) ASSERT_LT(i, m.vertices.size());
}

// Every triangle's winding agrees with its vertices' normals, and (for shapes
// convex around the origin) points away from the centre.
void ExpectFacesOutward(const MeshData& m, bool convexAroundOrigin) {
  int degenerate = 0;
  for (std::size_t t = 0; t < m.indices.size(); t += 3) {
    const Vertex3D& a = m.vertices[m.indices[t]];
    const Vertex3D& b = m.vertices[m.indices[t + 1]];
    const Vertex3D& c = m.vertices[m.indices[t + 2]];
    const glm::vec3 face = glm::cross(b.pos - a.pos, c.pos - a.pos);
    // The cross product's length is twice the triangle's area. A triangle without area has no
    // facing, so it is counted and reported once at the end instead of failing the direction
    // checks.
    if (glm::length(face) < 1e-9f) {
      ++degenerate;
      continue;
    }
    // Only the sign of the dot product matters, so the sum needs no division by three.
    const glm::vec3 avg = a.normal + b.normal + c.normal;
    ASSERT_GT(glm::dot(face, avg), 0.0f) << "triangle " << t / 3 << " is wound backwards";
    if (convexAroundOrigin) {
      const glm::vec3 centroid = (a.pos + b.pos + c.pos) / 3.0f;
      ASSERT_GT(glm::dot(face, centroid), 0.0f) << "triangle " << t / 3 << " faces inward";
    }
  }
  EXPECT_EQ(degenerate, 0);
  for (const Vertex3D& v : m.vertices) ASSERT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
}

// A closed surface with consistent winding uses each directed edge exactly once
// and its reverse exactly once.
void ExpectClosed(const MeshData& m) {
  std::map<std::pair<Key, Key>, int> edges;
  for (std::size_t t = 0; t < m.indices.size(); t += 3) {
    for (int e = 0; e < 3; ++e) {
      const Key from = Quantise(m.vertices[m.indices[t + e]].pos);
      // The modulo closes the loop: for e = 2 the edge runs from the third corner back to the
      // first.
      const Key to = Quantise(m.vertices[m.indices[t + (e + 1) % 3]].pos);
      ++edges[{from, to}];
    }
  }
  for (const auto& [edge, count] : edges) {
    // Neighbours with the same winding cross a shared edge in opposite directions, giving P to Q
    // once and Q to P once. If one of them is flipped, both give P to Q and the count becomes 2.
    ASSERT_EQ(count, 1) << "edge used twice in one direction";
    auto reverse = edges.find({edge.second, edge.first});
    ASSERT_TRUE(reverse != edges.end()) << "open edge";
  }
}

void ExpectBounds(const MeshData& m, glm::vec3 expectedMin, glm::vec3 expectedMax) {
  // The starting values lie far outside any tested mesh, so the first vertex replaces them. A mesh
  // without vertices keeps them and fails.
  glm::vec3 lo(1e9f), hi(-1e9f);
  for (const Vertex3D& v : m.vertices) {
    lo = glm::min(lo, v.pos);
    hi = glm::max(hi, v.pos);
  }
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(lo[i], expectedMin[i], 1e-4f);
    EXPECT_NEAR(hi[i], expectedMax[i], 1e-4f);
  }
}

struct ClosedCase {
  std::string name;
  std::function<MeshData()> make;
  glm::vec3 halfExtent;
};

TEST(MeshBuilders, ClosedPrimitivesAreWatertightOutwardAndSized) {
  const std::vector<ClosedCase> cases = {
      {"box",
       [] {
         return MakeBox({2.0f, 1.0f, 4.0f});
       },
       {1.0f, 0.5f, 2.0f}},
      {"cylinder", [] { return MakeCylinder(0.5f, 3.0f, 12); }, {0.5f, 1.5f, 0.5f}},
      {"sphere", [] { return MakeSphere(2.0f, 16); }, {2.0f, 2.0f, 2.0f}},
      {"sphere coarse", [] { return MakeSphere(1.0f, 3); }, {1.0f, 1.0f, 1.0f}},
      {"capsule", [] { return MakeCapsule(0.4f, 1.8f, 16); }, {0.4f, 0.9f, 0.4f}},
      {"capsule no body", [] { return MakeCapsule(0.5f, 1.0f, 8); }, {0.5f, 0.5f, 0.5f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const MeshData m = c.make();
    ExpectIndicesValid(m);
    ExpectFacesOutward(m, true);
    ExpectClosed(m);
    // Round bodies with few segments fall inside their radius on the diagonals,
    // but they always reach it along Y and at angle 0 (+Z).
    if (c.name == "box") {
      ExpectBounds(m, -c.halfExtent, c.halfExtent);
    } else {
      glm::vec3 hi(-1e9f);
      for (const Vertex3D& v : m.vertices) hi = glm::max(hi, v.pos);
      EXPECT_NEAR(hi.y, c.halfExtent.y, 1e-4f);
      EXPECT_NEAR(hi.z, c.halfExtent.z, 1e-4f);
    }
  }
}

TEST(MeshBuilders, PlaneFacesUpAndUvsCoverTheTexture) {
  const MeshData m = MakePlane(10.0f, 4.0f);
  ExpectIndicesValid(m);
  // The plane passes through the origin, so the dot product of a face and its centroid is zero and
  // the convex check would fail.
  ExpectFacesOutward(m, false);
  ExpectBounds(m, {-5.0f, 0.0f, -2.0f}, {5.0f, 0.0f, 2.0f});
  for (std::size_t t = 0; t < m.indices.size(); t += 3) {
    const glm::vec3 a = m.vertices[m.indices[t]].pos, b = m.vertices[m.indices[t + 1]].pos,
                    c = m.vertices[m.indices[t + 2]].pos;
    // The check above only shows that winding and normals agree; both could still point down.
    EXPECT_GT(glm::cross(b - a, c - a).y, 0.0f);
  }
  // The bounds start crossed over, lo at 1 and hi at 0, so that vertices pull them apart to the
  // range the mesh really uses.
  glm::vec2 lo(1.0f), hi(0.0f);
  for (const Vertex3D& v : m.vertices) {
    lo = glm::min(lo, v.uv);
    hi = glm::max(hi, v.uv);
  }
  EXPECT_EQ(lo, glm::vec2(0.0f));
  EXPECT_EQ(hi, glm::vec2(1.0f));
}

TEST(MeshBuilders, UnusableArgumentsGiveAValidMeshAndAWarning) {
  int warnings = 0;
  Log::SetObserver([&](Log::Level level, std::string_view) {
    if (level == Log::Level::Warning) ++warnings;
  });
  const MeshData sphere = MakeSphere(-2.0f, 1);
  const MeshData box = MakeBox({NAN, 0.0f, 1.0f});
  const MeshData capsule = MakeCapsule(1.0f, 0.5f);  // shorter than its diameter
  // The observer refers to a local variable, so it must be gone before this test returns.
  Log::SetObserver({});
  // The calls pass five bad values between them: two for the sphere, two for the box and one for
  // the capsule. The bound of four tolerates one warning that covers two of them.
  EXPECT_GE(warnings, 4);
  for (const MeshData* m : {&sphere, &box, &capsule}) {
    ExpectIndicesValid(*m);
    ExpectFacesOutward(*m, true);
    ExpectClosed(*m);
  }
}

TEST(MeshBuilders, CombineMovesPartsAndKeepsThemFacingOut) {
  const glm::mat4 moved = glm::translate(glm::mat4(1.0f), {5.0f, 0.0f, 0.0f});
  const glm::mat4 stretched = glm::scale(glm::mat4(1.0f), {3.0f, 1.0f, 0.5f});
  // A negative determinant reverses the winding, so Combine must swap the index order of this part
  // to keep it facing out.
  const glm::mat4 mirrored = glm::scale(glm::mat4(1.0f), {-1.0f, 1.0f, 1.0f});
  const MeshData box = MakeBox(glm::vec3(1.0f));
  const MeshData sphere = MakeSphere(1.0f, 12);

  const MeshData m = Combine({{box, moved, {1.0f, 0.0f, 0.0f, 1.0f}},
                              {sphere, stretched, glm::vec4(1.0f)},
                              {box, mirrored, glm::vec4(1.0f)}});
  ExpectIndicesValid(m);
  ASSERT_EQ(m.vertices.size(), 2 * box.vertices.size() + sphere.vertices.size());
  ASSERT_EQ(m.indices.size(), 2 * box.indices.size() + sphere.indices.size());

  // Each part checked on its own, since together they are not convex about the origin.
  auto part = [&](std::size_t firstVertex, std::size_t vertexCount, std::size_t firstIndex,
                  std::size_t indexCount, glm::vec3 center) {
    MeshData p;
    for (std::size_t i = 0; i < vertexCount; ++i) {
      Vertex3D v = m.vertices[firstVertex + i];
      v.pos -= center;
      p.vertices.push_back(v);
    }
    for (std::size_t i = 0; i < indexCount; ++i) {
      p.indices.push_back(m.indices[firstIndex + i] - static_cast<std::uint32_t>(firstVertex));
    }
    return p;
  };
  const std::size_t bv = box.vertices.size(), bi = box.indices.size();
  const std::size_t sv = sphere.vertices.size(), si = sphere.indices.size();
  const MeshData first = part(0, bv, 0, bi, {5.0f, 0.0f, 0.0f});
  const MeshData second = part(bv, sv, bi, si, {0.0f, 0.0f, 0.0f});
  const MeshData third = part(bv + sv, bv, bi + si, bi, {0.0f, 0.0f, 0.0f});
  for (const MeshData* p : {&first, &second, &third}) {
    ExpectFacesOutward(*p, true);
    ExpectClosed(*p);
  }
  // Normals of a stretched sphere follow the surface, not the stretched radius.
  for (const Vertex3D& v : second.vertices) {
    // Undoing the scale gives the point on the unit sphere; dividing by the scale once more gives
    // the surface normal. The point (0.707, 0.707, 0) yields about (0.316, 0.949, 0), whereas the
    // stretched radius would point along (0.949, 0.316, 0).
    const glm::vec3 unit = v.pos / glm::vec3(3.0f, 1.0f, 0.5f);
    const glm::vec3 expected = glm::normalize(unit / glm::vec3(3.0f, 1.0f, 0.5f));
    ASSERT_GT(glm::dot(v.normal, expected), 0.999f);
  }
  // The first vertex belongs to the red box and the last to the white mirrored one, so the colour
  // is applied per part.
  EXPECT_EQ(m.vertices.front().color, glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
  EXPECT_EQ(m.vertices.back().color, glm::vec4(1.0f));
}

}  // namespace
}  // namespace engine
