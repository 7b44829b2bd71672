#pragma once
// Small helpers shared by the GL passes.
#include <cmath>
#include <glm/glm.hpp>

namespace platform {

// Unit vector along `d`, or `fallback` when `d` is zero or not a number.
inline glm::vec3 SafeDirection(glm::vec3 d, glm::vec3 fallback) {
  const float len = glm::length(d);
  return (std::isfinite(len) && len > 1e-6f) ? d / len : fallback;
}

}  // namespace platform
