// The daily reward's pictures: the coin of the coin days and the received window, the green
// mark of a day taken, and the video badge of the doubled collection.
#include <cmath>
#include <vector>

#include "tools/paint/Catalog.h"

namespace tools::paint {
namespace {

// A five-pointed star, one point up.
std::vector<vec2> Star(vec2 centre, float outer, float inner) {
  std::vector<vec2> points;
  for (int i = 0; i < 10; ++i) {
    const float r = i % 2 == 0 ? outer : inner;
    const float a = (-90.0f + static_cast<float>(i) * 36.0f) * 3.14159265f / 180.0f;
    points.push_back(centre + vec2{std::cos(a), std::sin(a)} * r);
  }
  return points;
}

}  // namespace

Canvas PaintCoin() {
  Canvas c(128, 128);
  const vec2 centre{64.0f, 64.0f};
  const vec4 gold = Hex(0xf7c22e), dark = Hex(0xb07a10);
  // Rim, lit from the upper left, then the groove and the face.
  c.Fill(Circle(centre, 60.0f), Radial(Shade(gold, 0.1f), dark, {44.0f, 40.0f}, 96.0f));
  c.Fill(Ring(centre, 48.0f, 3.0f), Shade(dark, -0.15f));
  c.Fill(Circle(centre, 46.0f), Radial(Hex(0xffe07a), gold, {50.0f, 46.0f}, 70.0f));
  c.Fill(Polygon(Star({64.0f, 67.0f}, 31.0f, 13.0f)), Hex(0xfff2b0));
  c.Fill(Arc(centre, 53.5f, 3.0f, 200.0f, 250.0f), Hex(0xffffff, 0.5f));
  return c;
}

Canvas PaintTakenMark() {
  Canvas c(128, 128);
  const vec2 centre{64.0f, 64.0f};
  c.Fill(Circle(centre, 59.0f), Hex(0xffffff));
  c.Fill(Circle(centre, 52.0f), Radial(Hex(0x43b05c), Hex(0x23833a), {52.0f, 48.0f}, 70.0f));
  c.Fill(Line({35.0f, 66.0f}, {55.0f, 86.0f}, 15.0f), Hex(0xffffff));
  c.Fill(Line({55.0f, 86.0f}, {94.0f, 44.0f}, 15.0f), Hex(0xffffff));
  return c;
}

Canvas PaintVideoBadge() {
  Canvas c(64, 64);
  c.Fill(Box({32.0f, 32.0f}, {29.0f, 21.0f}, 7.0f), Hex(0xffffff));
  c.Fill(Polygon({{25.0f, 19.0f}, {25.0f, 45.0f}, {45.0f, 32.0f}}), Hex(0xe8731a));
  return c;
}

}  // namespace tools::paint
