#pragma once
// Sizes of the primitive shapes once an object's scale is applied, shared by the colliders.
#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

namespace engine::shapemath {

// Below this a dimension would make the collision maths degenerate.
constexpr float kMinDimension = 1e-3f;

inline float MaxAbs(float a, float b) { return std::max(std::fabs(a), std::fabs(b)); }

// Half-length of a capsule's inner segment: total height less the two caps.
inline float CapsuleHalfSegment(float height, float radius) {
  return std::max(0.0f, height * 0.5f - radius);
}

// Extents of a capsule whose axis (unit) points along `axis`.
inline glm::vec3 CapsuleExtents(const glm::vec3& axis, float halfSegment, float radius) {
  return glm::abs(axis) * halfSegment + glm::vec3(radius);
}

// A finite, non-negative value or the fallback.
inline float Sane(float v, float fallback) { return std::isfinite(v) && v >= 0 ? v : fallback; }

}  // namespace engine::shapemath
