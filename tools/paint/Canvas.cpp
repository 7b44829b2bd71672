/*
 * Paints small images by evaluating distance functions at pixel centres. The shape makers return
 * closures giving a signed distance, the combinators wrap such closures in new ones, and the paint
 * makers return closures giving a colour for a point. Canvas::Fill turns distance into coverage
 * and blends the colour over what is already there, so the order of fills decides what lies on
 * top. Pixels stay as floats with straight alpha until ToPixmap rounds them to bytes.
 */
#include "tools/paint/Canvas.h"

#include <algorithm>
#include <cmath>

namespace tools::paint {
namespace {

constexpr float kCanvasPi = 3.14159265358979f;

float SegmentDistance(vec2 p, vec2 a, vec2 b) {
  const vec2 pa = p - a, ba = b - a;
  const float len2 = glm::dot(ba, ba);
  // Clamping the projection to 0..1 makes points beyond an end measure to that end, which gives
  // lines their round caps. A segment of zero length becomes a single point instead of dividing by
  // zero.
  const float h = len2 > 0.0f ? std::clamp(glm::dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
  return glm::length(pa - ba * h);
}

std::uint8_t CanvasByte(float v) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

vec4 Hex(std::uint32_t rgb, float alpha) {
  return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f,
          static_cast<float>((rgb >> 8) & 0xff) / 255.0f, static_cast<float>(rgb & 0xff) / 255.0f,
          alpha};
}

vec4 Mix(vec4 a, vec4 b, float t) { return a + (b - a) * t; }

vec4 Shade(vec4 c, float amount) {
  // The target carries the colour's own alpha, so Mix leaves alpha unchanged. With amount 0.35 a
  // channel of 0.4 becomes 0.61; amounts beyond -1..1 would overshoot, since Mix does not clamp.
  const vec4 towards = amount > 0.0f ? vec4(1, 1, 1, c.a) : vec4(0, 0, 0, c.a);
  return Mix(c, towards, std::abs(amount));
}

// Starts fully transparent and without a clip. Neither size may be negative, because both are cast
// to an unsigned type.
Canvas::Canvas(int width, int height)
    : _w(width),
      _h(height),
      _px(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), vec4(0.0f)) {}

void Canvas::Fill(const Shape& shape, vec4 color) {
  Fill(shape, [color](vec2) { return color; });
}

void Canvas::Fill(const Shape& shape, const Paint& paint) {
  for (int y = 0; y < _h; ++y)
    for (int x = 0; x < _w; ++x) {
      const vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
      float d = shape(p);
      // The larger of two signed distances is their intersection, so the clip gets the same soft
      // edge as the shape.
      if (_clip) d = std::max(d, _clip(p));
      // Coverage falls from 1 at half a pixel inside the edge, through 0.5 on it, to 0 at half a
      // pixel outside.
      const float cover = std::clamp(0.5f - d, 0.0f, 1.0f);
      if (cover <= 0.0f) continue;
      const vec4 src = paint(p);
      const float a = src.a * cover;
      vec4& dst = _px[Index(x, y)];
      // Straight alpha "over".
      const float outA = a + dst.a * (1.0f - a);
      // A transparent colour on an empty pixel would otherwise divide by zero below.
      if (outA <= 0.0f) continue;
      // Colours are weighted by alpha, then divided by the new alpha to make them straight again.
      // White at 0.5 over an empty pixel stays white at 0.5; over opaque black it gives opaque mid
      // grey.
      const glm::vec3 rgb = (glm::vec3(src) * a + glm::vec3(dst) * dst.a * (1.0f - a)) / outA;
      dst = vec4(rgb, outA);
    }
}

engine::Pixmap Canvas::ToPixmap() const {
  engine::Pixmap img;
  img.width = _w;
  img.height = _h;
  img.rgba.reserve(_px.size() * 4);
  for (const vec4& c : _px) {
    img.rgba.push_back(CanvasByte(c.r));
    img.rgba.push_back(CanvasByte(c.g));
    img.rgba.push_back(CanvasByte(c.b));
    img.rgba.push_back(CanvasByte(c.a));
  }
  return img;
}

Shape Circle(vec2 centre, float radius) {
  return [=](vec2 p) { return glm::length(p - centre) - radius; };
}

Shape Ellipse(vec2 centre, vec2 radii) {
  // Close enough to a true distance near the edge, which is all the soft edge needs.
  return [=](vec2 p) {
    const vec2 q = (p - centre) / radii;
    const float k = glm::length(q);
    // At the very centre the gradient is 0/0, so the depth to the nearer edge is returned
    // directly.
    if (k <= 0.0f) return -std::min(radii.x, radii.y);
    const vec2 grad = q / (radii * k);
    return (k - 1.0f) / std::max(glm::length(grad), 1e-6f);
  };
}

Shape Box(vec2 centre, vec2 half, float cornerRadius) {
  return [=](vec2 p) {
    // The corner radius is taken out of the half size and subtracted again at the end, so rounding
    // does not enlarge the box.
    const vec2 q = glm::abs(p - centre) - half + vec2(cornerRadius);
    return glm::length(glm::max(q, vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - cornerRadius;
  };
}

Shape Line(vec2 a, vec2 b, float width) {
  return [=](vec2 p) { return SegmentDistance(p, a, b) - width * 0.5f; };
}

Shape Polygon(std::vector<vec2> points) {
  return [pts = std::move(points)](vec2 p) {
    if (pts.size() < 3) return 1e9f;
    float d = 1e9f;
    bool inside = false;
    // j trails i by one and begins at the last point, so the closing edge is included.
    for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
      const vec2 a = pts[j], b = pts[i];
      d = std::min(d, SegmentDistance(p, a, b));
      // Even-odd crossing test.
      if ((b.y > p.y) != (a.y > p.y) && p.x < (a.x - b.x) * (p.y - b.y) / (a.y - b.y) + b.x)
        inside = !inside;
    }
    return inside ? -d : d;
  };
}

Shape Ring(vec2 centre, float radius, float width) {
  return [=](vec2 p) { return std::abs(glm::length(p - centre) - radius) - width * 0.5f; };
}

// `to` must not be less than `from`; an arc that passes 0 degrees is written beyond 360, as in 200
// to 450.
Shape Arc(vec2 centre, float radius, float width, float from, float to) {
  const float a0 = from * kCanvasPi / 180.0f, a1 = to * kCanvasPi / 180.0f;
  const vec2 e0 = centre + radius * vec2(std::cos(a0), std::sin(a0));
  const vec2 e1 = centre + radius * vec2(std::cos(a1), std::sin(a1));
  return [=](vec2 p) {
    const vec2 q = p - centre;
    float ang = std::atan2(q.y, q.x);
    // Angles measured from the start, forwards.
    float rel = std::fmod(ang - a0, 2.0f * kCanvasPi);
    // fmod keeps the sign of its input. For an arc from 200, a point at 45 degrees gives -155 and
    // becomes 205.
    if (rel < 0.0f) rel += 2.0f * kCanvasPi;
    if (rel <= a1 - a0) return std::abs(glm::length(q) - radius) - width * 0.5f;
    return std::min(glm::length(p - e0), glm::length(p - e1)) - width * 0.5f;
  };
}

Shape Union(Shape a, Shape b) {
  return [a = std::move(a), b = std::move(b)](vec2 p) { return std::min(a(p), b(p)); };
}

Shape Intersect(Shape a, Shape b) {
  return [a = std::move(a), b = std::move(b)](vec2 p) { return std::max(a(p), b(p)); };
}

Shape Subtract(Shape a, Shape b) {
  return [a = std::move(a), b = std::move(b)](vec2 p) { return std::max(a(p), -b(p)); };
}

Shape Rotated(Shape s, vec2 pivot, float degrees) {
  // The sample point is turned the opposite way, which makes the shape itself appear turned by
  // `degrees`.
  const float r = -degrees * kCanvasPi / 180.0f;
  const float c = std::cos(r), sn = std::sin(r);
  return [s = std::move(s), pivot, c, sn](vec2 p) {
    const vec2 q = p - pivot;
    return s(pivot + vec2(c * q.x - sn * q.y, sn * q.x + c * q.y));
  };
}

Paint Vertical(vec4 top, vec4 bottom, float y0, float y1) {
  return [=](vec2 p) {
    const float t = y1 > y0 ? std::clamp((p.y - y0) / (y1 - y0), 0.0f, 1.0f) : 0.0f;
    return Mix(top, bottom, t);
  };
}

Paint Radial(vec4 inner, vec4 outer, vec2 centre, float radius) {
  return [=](vec2 p) {
    const float t = std::clamp(glm::length(p - centre) / radius, 0.0f, 1.0f);
    return Mix(inner, outer, t);
  };
}

}  // namespace tools::paint
