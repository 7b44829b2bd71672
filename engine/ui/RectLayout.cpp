/*
 * Turns the anchors, pivots and scales of a transform tree into rectangles on the window. Of
 * climbs from a transform to the top, takes the highest canvas as the start through OfCanvas, then
 * goes back down with OfChild, each step building on the space of the parent before it. The result
 * maps local points to pixels, and the RectSpace methods use that map for hit tests and bounds.
 * Nothing is kept between calls, so a change to any rect shows in the next one.
 */
#include "engine/ui/RectLayout.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace engine {

// Leaves local untouched on failure. The test is written as "not greater" so that a NaN
// determinant fails too.
bool RectSpace::ToLocal(glm::vec2 px, glm::vec2& local) const {
  const float det = glm::determinant(linear);
  if (!(std::abs(det) > 1e-12f)) return false;
  local = glm::inverse(linear) * (px - origin);
  return true;
}

std::array<glm::vec2, 4> RectSpace::Corners() const {
  return {ToScreen({min.x, max.y}), ToScreen({max.x, max.y}), ToScreen({max.x, min.y}),
          ToScreen({min.x, min.y})};
}

glm::vec4 RectSpace::Bounds() const {
  const auto c = Corners();
  glm::vec2 lo = c[0], hi = c[0];
  for (const auto& p : c) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Tests in local space, so a rotated rect is hit by its true shape and not by its wider pixel
// bounds. The edges count as inside.
bool RectSpace::Contains(glm::vec2 px) const {
  glm::vec2 l;
  if (!ToLocal(px, l)) return false;
  return l.x >= min.x && l.x <= max.x && l.y >= min.y && l.y <= max.y;
}

glm::mat2 RectLayout::LocalLinear(const Transform& t) {
  const glm::mat3 r = glm::mat3_cast(t.localRotation);
  return glm::mat2(glm::vec2(r[0][0], r[0][1]) * t.localScale.x,
                   glm::vec2(r[1][0], r[1][1]) * t.localScale.y);
}

// With size (100, 40) and pivot (0.5, 0) this gives (-50, 0) to (50, 40).
std::pair<glm::vec2, glm::vec2> RectLayout::LocalRect(const Transform& t) {
  const glm::vec2 size = t.RectSize();
  const glm::vec2 lo = -t.rect.pivot * size;
  return {lo, lo + size};
}

glm::vec2 RectLayout::PivotInParent(const Transform& t) {
  const Transform* p = t.parent();
  if (!p) return t.rect.anchoredPosition;
  const auto [pmin, pmax] = LocalRect(*p);
  const glm::vec2 psize = pmax - pmin;
  const glm::vec2 amin = pmin + t.rect.anchorMin * psize;
  const glm::vec2 amax = pmin + t.rect.anchorMax * psize;
  // The pivot's share of the span between the anchors, plus the offset. In a parent from -100 to
  // 100 with anchors 0 and 1, pivot 0.5 and offset 10, that is 10.
  return amin + (amax - amin) * t.rect.pivot + t.rect.anchoredPosition;
}

std::pair<glm::vec2, glm::vec2> RectLayout::RectInParent(const Transform& t) {
  const auto [lo, hi] = LocalRect(t);
  const glm::vec2 at = PivotInParent(t);
  const glm::mat2 m = LocalLinear(t);
  glm::vec2 bmin(INFINITY), bmax(-INFINITY);
  for (glm::vec2 c : {lo, hi, glm::vec2(lo.x, hi.y), glm::vec2(hi.x, lo.y)}) {
    const glm::vec2 p = at + m * c;
    bmin = glm::min(bmin, p);
    bmax = glm::max(bmax, p);
  }
  return {bmin, bmax};
}

RectSpace RectLayout::OfCanvas(const Canvas& canvas) {
  RectSpace s;
  const auto [lo, hi] = LocalRect(*canvas.transform());
  s.min = lo;
  s.max = hi;
  s.scaleFactor = canvas.scaleFactor > 0 ? canvas.scaleFactor : 1.0f;
  const float k = s.scaleFactor;
  // The rect's bottom-left is the window's bottom-left.
  s.linear = glm::mat2(glm::vec2(k, 0.0f), glm::vec2(0.0f, -k));
  // Puts the top-left corner at pixel (0, 0). For a rect from (-400, -300) to (400, 300) at k = 2
  // the origin is (800, 600), and the corner (-400, 300) lands on 800 - 800, 600 - 600.
  s.origin = {-lo.x * k, hi.y * k};
  return s;
}

RectSpace RectLayout::OfChild(const RectSpace& parent, const Transform& child) {
  RectSpace s;
  const glm::vec2 psize = parent.max - parent.min;
  const RectData& r = child.rect;
  const glm::vec2 amin = parent.min + r.anchorMin * psize;
  const glm::vec2 amax = parent.min + r.anchorMax * psize;
  // Without sizeFromCanvas, sizeDelta is added to the anchor span: a span of 200 with -20 gives
  // 180.
  const glm::vec2 size = r.sizeFromCanvas ? r.sizeDelta : (amax - amin) + r.sizeDelta;
  const glm::vec2 at = amin + (amax - amin) * r.pivot + r.anchoredPosition;
  s.min = -r.pivot * size;
  s.max = s.min + size;
  s.linear = parent.linear * LocalLinear(child);
  s.origin = parent.ToScreen(at);
  s.scaleFactor = parent.scaleFactor;
  return s;
}

RectSpace RectLayout::Of(const Transform& t) {
  std::vector<const Transform*> chain;
  for (const Transform* at = &t; at; at = at->parent()) chain.push_back(at);
  // Start at the highest canvas: nested canvases are laid out like any rect.
  std::size_t top = chain.size();
  for (std::size_t i = 0; i < chain.size(); ++i)
    if (chain[i]->gameObject()->GetComponent<Canvas>()) top = i;
  RectSpace s;
  if (top < chain.size()) {
    s = OfCanvas(*chain[top]->gameObject()->GetComponent<Canvas>());
  } else {
    top = chain.size() - 1;
    const auto [lo, hi] = LocalRect(*chain[top]);
    s.min = lo;
    s.max = hi;
    s.linear = glm::mat2(glm::vec2(1.0f, 0.0f), glm::vec2(0.0f, -1.0f)) * LocalLinear(*chain[top]);
    s.origin = {-lo.x, hi.y};
  }
  // The space of chain[top] is already in s, so this starts one below it and ends at t itself,
  // index 0.
  for (std::size_t i = top; i-- > 0;) s = OfChild(s, *chain[i]);
  return s;
}

}  // namespace engine
