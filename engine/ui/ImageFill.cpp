#include "engine/ui/ImageFill.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

// A point of the square [-1, 1]^2 (y up) in the rect, and its picture coordinate.
void Push(FillMesh& m, glm::vec2 n, glm::vec2 min, glm::vec2 max) {
  const glm::vec2 t = (n + 1.0f) * 0.5f;
  m.positions.push_back(min + t * (max - min));
  m.uvs.push_back({t.x, 1.0f - t.y});
}

// Where a ray from the centre at this angle leaves the square.
glm::vec2 OnSquare(float angle) {
  const glm::vec2 d(std::cos(angle), std::sin(angle));
  return d / std::max(std::abs(d.x), std::abs(d.y));
}

void Quad(FillMesh& m, glm::vec2 n0, glm::vec2 n1, glm::vec2 min, glm::vec2 max) {
  Push(m, {n0.x, n1.y}, min, max);
  Push(m, {n1.x, n1.y}, min, max);
  Push(m, {n1.x, n0.y}, min, max);
  Push(m, {n0.x, n0.y}, min, max);
  m.indices = {0, 1, 2, 0, 2, 3};
}

}  // namespace

FillMesh ImageFill::Build(glm::vec2 min, glm::vec2 max, FillMethod method, float amount, int origin,
                          bool clockwise) {
  FillMesh m;
  if (!(amount > 0.0f)) return m;
  amount = std::min(amount, 1.0f);
  const float span = 2.0f * amount;
  switch (method) {
    case FillMethod::Horizontal:
      if (origin == 1)
        Quad(m, {1.0f - span, -1.0f}, {1.0f, 1.0f}, min, max);
      else
        Quad(m, {-1.0f, -1.0f}, {-1.0f + span, 1.0f}, min, max);
      return m;
    case FillMethod::Vertical:
      if (origin == 1)
        Quad(m, {-1.0f, 1.0f - span}, {1.0f, 1.0f}, min, max);
      else
        Quad(m, {-1.0f, -1.0f}, {1.0f, -1.0f + span}, min, max);
      return m;
    case FillMethod::Radial360:
      break;
    default:  // an unknown method from content: show it whole
      Quad(m, {-1.0f, -1.0f}, {1.0f, 1.0f}, min, max);
      return m;
  }
  // A fan from the centre along the edge, through every corner the sweep passes.
  static const float kStart[4] = {-0.25f * kTau, 0.0f, 0.25f * kTau, 0.5f * kTau};
  const float start = kStart[std::clamp(origin, 0, 3)];
  const float dir = clockwise ? -1.0f : 1.0f;
  const float sweep = amount * kTau;
  Push(m, {0.0f, 0.0f}, min, max);
  Push(m, OnSquare(start), min, max);
  float corners[4];
  int count = 0;
  for (int k = 0; k < 4; ++k) {
    const float c = (0.125f + 0.25f * static_cast<float>(k)) * kTau;
    float along = std::fmod(dir * (c - start), kTau);
    if (along < 0) along += kTau;
    if (along > 0 && along < sweep) corners[count++] = along;
  }
  // At most four: an insertion sort (std::sort trips a false array-bounds warning here).
  for (int i = 1; i < count; ++i)
    for (int j = i; j > 0 && corners[j - 1] > corners[j]; --j)
      std::swap(corners[j - 1], corners[j]);
  for (int i = 0; i < count; ++i) Push(m, OnSquare(start + dir * corners[i]), min, max);
  Push(m, OnSquare(start + dir * sweep), min, max);
  for (std::uint32_t i = 1; i + 1 < m.positions.size(); ++i)
    m.indices.insert(m.indices.end(), {0, i, i + 1});
  return m;
}

}  // namespace engine
