#pragma once
// A small picture painted from shapes: each shape is a signed distance in pixels (negative
// inside), filled with a one-pixel soft edge, so outlines come out smooth at any size.
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/Pixmap.h"

namespace tools::paint {

using glm::vec2;
using glm::vec4;

// Straight (not premultiplied) colour, 0..1.
vec4 Hex(std::uint32_t rgb, float alpha = 1.0f);
vec4 Mix(vec4 a, vec4 b, float t);
// Lighter (amount > 0) or darker (< 0), alpha kept.
vec4 Shade(vec4 c, float amount);

using Shape = std::function<float(vec2)>;
using Paint = std::function<vec4(vec2)>;

class Canvas {
 public:
  Canvas(int width, int height);

  int Width() const { return _w; }
  int Height() const { return _h; }

  void Fill(const Shape& shape, vec4 color);
  void Fill(const Shape& shape, const Paint& paint);
  // Later fills are kept inside this shape (null: no clip).
  void SetClip(Shape clip) { _clip = std::move(clip); }

  vec4 At(int x, int y) const { return _px[Index(x, y)]; }
  engine::Pixmap ToPixmap() const;

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(_w) + static_cast<std::size_t>(x);
  }

  int _w, _h;
  std::vector<vec4> _px;
  Shape _clip;
};

// Shapes. Points and sizes are in pixels, y down.
Shape Circle(vec2 centre, float radius);
Shape Ellipse(vec2 centre, vec2 radii);
Shape Box(vec2 centre, vec2 half, float cornerRadius = 0.0f);
// A stroke from a to b, `width` across, round ends.
Shape Line(vec2 a, vec2 b, float width);
// Any simple polygon.
Shape Polygon(std::vector<vec2> points);
Shape Ring(vec2 centre, float radius, float width);
// Part of a ring from angle `from` to `to` (degrees, 0 = right, clockwise on screen), round ends.
Shape Arc(vec2 centre, float radius, float width, float from, float to);
Shape Union(Shape a, Shape b);
Shape Intersect(Shape a, Shape b);
Shape Subtract(Shape a, Shape b);
// The same shape turned by `degrees` (clockwise on screen) about `pivot`.
Shape Rotated(Shape s, vec2 pivot, float degrees);

// A vertical gradient from `top` at y0 to `bottom` at y1.
Paint Vertical(vec4 top, vec4 bottom, float y0, float y1);
// A radial gradient from `inner` at the centre to `outer` at `radius`.
Paint Radial(vec4 inner, vec4 outer, vec2 centre, float radius);

}  // namespace tools::paint
