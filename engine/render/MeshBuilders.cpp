/*
 * Generates vertex and index lists for simple solids and merges parts into one mesh. The builders
 * first force sizes and segment counts into a workable range, then emit flat quads through AddFace
 * or circles of vertices through AddRing, which StitchRings joins into triangles. Rings have to be
 * added from top to bottom with the same segment count, because stitching finds neighbours purely
 * by index arithmetic. Combine takes finished meshes, transforms them and shifts their indices
 * into a shared vertex list.
 */
#include "engine/render/MeshBuilders.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr float kMinSize = 1e-4f;
constexpr float kMaxSize = 1e6f;

// Bad sizes are logged and repaired rather than refused: NaN or infinity becomes 1, -2 becomes 2,
// and 0 becomes 1e-4. A zero size would leave AddFace normalising a zero-length cross product.
float SafeSize(float value, const char* what) {
  if (std::isfinite(value) && value >= kMinSize && value <= kMaxSize) return value;
  Log::Warning(std::string("mesh: ") + what + " " + std::to_string(value) + " is unusable");
  if (!std::isfinite(value)) return 1.0f;
  return std::clamp(std::fabs(value), kMinSize, kMaxSize);
}

int SafeSegments(int segments) {
  if (segments >= 3 && segments <= 256) return segments;
  Log::Warning("mesh: " + std::to_string(segments) + " segments is out of range 3..256");
  return std::clamp(segments, 3, 256);
}

// The index the next vertex will get, so take it before pushing a shape's vertices.
std::uint32_t Base(const MeshData& m) { return static_cast<std::uint32_t>(m.vertices.size()); }

// A rectangle around `center` spanning +-u and +-v; it faces along cross(u, v).
void AddFace(MeshData& m, glm::vec3 center, glm::vec3 u, glm::vec3 v) {
  // The order of u and v decides which way the face looks. For the box's +X side,
  // cross((0,0,-h.z), (0,h.y,0)) is (h.z*h.y, 0, 0), which points outward; swapping them would
  // turn both normal and winding inward.
  const glm::vec3 n = glm::normalize(glm::cross(u, v));
  const std::uint32_t b = Base(m);
  m.vertices.push_back({center - u - v, n, {0.0f, 1.0f}});
  m.vertices.push_back({center + u - v, n, {1.0f, 1.0f}});
  m.vertices.push_back({center + u + v, n, {1.0f, 0.0f}});
  m.vertices.push_back({center - u + v, n, {0.0f, 0.0f}});
  m.indices.insert(m.indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
}

// Rows of rings from top to bottom, each ring `segments + 1` vertices (the seam is
// doubled so the texture wraps once). Skips the triangles that collapse at a pole.
void StitchRings(MeshData& m, std::uint32_t first, int rows, int segments, bool topIsPole,
                 bool bottomIsPole) {
  // Must match the segments + 1 vertices AddRing emits per ring.
  const std::uint32_t stride = static_cast<std::uint32_t>(segments) + 1;
  for (int j = 0; j + 1 < rows; ++j) {
    for (int i = 0; i < segments; ++i) {
      const std::uint32_t upper = first + static_cast<std::uint32_t>(j) * stride + i;
      const std::uint32_t lower = upper + stride;
      // This triangle has two corners on the lower ring and the next one has two on the upper, so
      // each is dropped where that ring shrinks to a point. A 16-segment sphere has 8 bands of 32
      // triangles and loses 16 at either pole, leaving 224.
      if (!(bottomIsPole && j + 2 == rows)) {
        m.indices.insert(m.indices.end(), {lower, lower + 1, upper + 1});
      }
      if (!(topIsPole && j == 0)) m.indices.insert(m.indices.end(), {lower, upper + 1, upper});
    }
  }
}

// One ring of a round body; angle 0 points along +Z and increases towards +X.
void AddRing(MeshData& m, int segments, float y, float ringRadius, float normalY, float v) {
  // The horizontal part that gives the normal unit length. The max keeps a rounding error from
  // putting a negative number under the root, which would give NaN.
  const float horizontal = std::sqrt(std::max(0.0f, 1.0f - normalY * normalY));
  for (int i = 0; i <= segments; ++i) {
    const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
    const float s = std::sin(a), c = std::cos(a);
    const glm::vec3 normal{s * horizontal, normalY, c * horizontal};
    m.vertices.push_back({{s * ringRadius, y, c * ringRadius},
                          normal,
                          {static_cast<float>(i) / static_cast<float>(segments), v}});
  }
}

}  // namespace

MeshData MakeBox(glm::vec3 size) {
  const glm::vec3 h = glm::vec3{SafeSize(size.x, "box width"), SafeSize(size.y, "box height"),
                                SafeSize(size.z, "box depth")} *
                      0.5f;
  MeshData m;
  m.vertices.reserve(24);
  m.indices.reserve(36);
  AddFace(m, {h.x, 0, 0}, {0, 0, -h.z}, {0, h.y, 0});
  AddFace(m, {-h.x, 0, 0}, {0, 0, h.z}, {0, h.y, 0});
  AddFace(m, {0, h.y, 0}, {h.x, 0, 0}, {0, 0, -h.z});
  AddFace(m, {0, -h.y, 0}, {h.x, 0, 0}, {0, 0, h.z});
  AddFace(m, {0, 0, h.z}, {h.x, 0, 0}, {0, h.y, 0});
  AddFace(m, {0, 0, -h.z}, {-h.x, 0, 0}, {0, h.y, 0});
  return m;
}

MeshData MakePlane(float width, float depth) {
  const float hw = SafeSize(width, "plane width") * 0.5f;
  const float hd = SafeSize(depth, "plane depth") * 0.5f;
  MeshData m;
  AddFace(m, {0, 0, 0}, {hw, 0, 0}, {0, 0, -hd});
  return m;
}

MeshData MakeCylinder(float radius, float height, int segments) {
  const float r = SafeSize(radius, "cylinder radius");
  const float hh = SafeSize(height, "cylinder height") * 0.5f;
  segments = SafeSegments(segments);
  MeshData m;
  AddRing(m, segments, hh, r, 0.0f, 0.0f);
  AddRing(m, segments, -hh, r, 0.0f, 1.0f);
  StitchRings(m, 0, 2, segments, false, false);

  // The caps get vertices of their own, because their normals point along Y while the side's point
  // outward. With 16 segments that makes 34 side and 36 cap vertices.
  for (int cap = 0; cap < 2; ++cap) {
    const float y = cap == 0 ? hh : -hh;
    const glm::vec3 n{0.0f, cap == 0 ? 1.0f : -1.0f, 0.0f};
    const std::uint32_t center = Base(m);
    m.vertices.push_back({{0.0f, y, 0.0f}, n, {0.5f, 0.5f}});
    for (int i = 0; i <= segments; ++i) {
      const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
      const float s = std::sin(a), c = std::cos(a);
      m.vertices.push_back({{s * r, y, c * r}, n, {0.5f + 0.5f * s, 0.5f - 0.5f * c}});
    }
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(segments); ++i) {
      const std::uint32_t p = center + 1 + i;
      // Angles run from +Z towards +X, which is counter-clockwise seen from above, so the bottom
      // cap needs the reverse order to face down.
      if (cap == 0) {
        m.indices.insert(m.indices.end(), {center, p, p + 1});
      } else {
        m.indices.insert(m.indices.end(), {center, p + 1, p});
      }
    }
  }
  return m;
}

MeshData MakeSphere(float radius, int segments) {
  const float r = SafeSize(radius, "sphere radius");
  segments = SafeSegments(segments);
  // At least 2, so that there is a ring between the poles: 3 segments would otherwise give 3 / 2 =
  // 1 and no volume.
  const int rings = std::max(2, segments / 2);
  MeshData m;
  for (int j = 0; j <= rings; ++j) {
    const float phi = glm::pi<float>() * static_cast<float>(j) / static_cast<float>(rings);
    AddRing(m, segments, r * std::cos(phi), r * std::sin(phi), std::cos(phi),
            static_cast<float>(j) / static_cast<float>(rings));
  }
  StitchRings(m, 0, rings + 1, segments, true, true);
  return m;
}

MeshData MakeCapsule(float radius, float height, int segments) {
  const float r = SafeSize(radius, "capsule radius");
  float h = SafeSize(height, "capsule height");
  if (h < 2.0f * r) {
    Log::Warning("mesh: capsule height is below its diameter; making a sphere");
    h = 2.0f * r;
  }
  segments = SafeSegments(segments);
  const int capRings = std::max(1, segments / 4);
  const float halfBody = (h - 2.0f * r) * 0.5f;
  // With radius 0.5, height 2 gives a halfBody of 0.5 and height 1 gives 0. In the second case
  // both equator rings would coincide and stitching them would add a band of flat triangles.
  const bool hasBody = halfBody > kMinSize;
  MeshData m;
  int rows = 0;
  for (int half = 0; half < 2; ++half) {
    const float centerY = half == 0 ? halfBody : -halfBody;
    // The equator ring of the lower cap is the same ring when there is no body.
    const int start = (half == 1 && !hasBody) ? 1 : 0;
    for (int j = start; j <= capRings; ++j) {
      // The upper half runs from 0 to a quarter turn, the lower from there to a half turn. The two
      // equator rings sit halfBody above and below the centre, and stitching them forms the
      // straight wall.
      const float phi =
          glm::half_pi<float>() * (static_cast<float>(half) + static_cast<float>(j) / capRings);
      const float y = centerY + r * std::cos(phi);
      AddRing(m, segments, y, r * std::sin(phi), std::cos(phi), (h * 0.5f - y) / h);
      ++rows;
    }
  }
  // Uses the counted rows, since a capsule without a body has one ring fewer: 9 instead of 10 for
  // 16 segments.
  StitchRings(m, 0, rows, segments, true, true);
  return m;
}

MeshData Combine(const std::vector<MeshPart>& parts) {
  MeshData out;
  std::size_t vertexCount = 0, indexCount = 0;
  for (const MeshPart& p : parts) {
    vertexCount += p.mesh.vertices.size();
    indexCount += p.mesh.indices.size();
  }
  out.vertices.reserve(vertexCount);
  out.indices.reserve(indexCount);

  for (const MeshPart& p : parts) {
    const glm::mat3 linear{p.transform};
    const float det = glm::determinant(linear);
    // Normals follow the inverse transpose; a flat transform has none, so keep the
    // linear part and let the normalisation below cope.
    const glm::mat3 normalMatrix =
        std::fabs(det) > 1e-12f ? glm::transpose(glm::inverse(linear)) : linear;
    // Taken before this part's vertices are appended, so adding it to the part's own indices
    // points them at the copies.
    const std::uint32_t base = Base(out);
    for (const Vertex3D& v : p.mesh.vertices) {
      Vertex3D t = v;
      t.pos = glm::vec3(p.transform * glm::vec4(v.pos, 1.0f));
      const glm::vec3 n = normalMatrix * v.normal;
      const float len = glm::length(n);
      // If the transform squashes the normal to nearly nothing, the original is kept instead of
      // dividing by zero.
      t.normal = len > 1e-12f ? n / len : v.normal;
      t.color = v.color * p.color;
      out.vertices.push_back(t);
    }
    // A negative determinant, as from scale (-1, 1, 1), flips the winding, so two corners are
    // swapped below to restore it.
    const bool mirrored = det < 0.0f;
    // Leftover indices that don't fill a triangle are dropped: of 8, the first 6 are used.
    const std::size_t whole = p.mesh.indices.size() - p.mesh.indices.size() % 3;
    for (std::size_t i = 0; i < whole; i += 3) {
      const std::uint32_t a = p.mesh.indices[i], b = p.mesh.indices[i + 1],
                          c = p.mesh.indices[i + 2];
      if (mirrored) {
        out.indices.insert(out.indices.end(), {base + a, base + c, base + b});
      } else {
        out.indices.insert(out.indices.end(), {base + a, base + b, base + c});
      }
    }
  }
  return out;
}

}  // namespace engine
