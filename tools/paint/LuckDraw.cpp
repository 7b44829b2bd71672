// The lucky draw's pictures: the prize slot (white, the window tints it), the highlight's frame,
// the ring behind the slots, the glow behind a prize and the draw button; and the rate-us stars,
// whose filled halves are pictures of their own so each half is a button of its own.
#include <cmath>
#include <vector>

#include "tools/paint/Catalog.h"

namespace tools::paint {
namespace {

constexpr float kWheelPi = 3.14159265f;

std::vector<vec2> WheelStar(vec2 centre, float outer, float inner) {
  std::vector<vec2> points;
  for (int i = 0; i < 10; ++i) {
    const float r = i % 2 == 0 ? outer : inner;
    const float a = (-90.0f + static_cast<float>(i) * 36.0f) * kWheelPi / 180.0f;
    points.push_back(centre + vec2{std::cos(a), std::sin(a)} * r);
  }
  return points;
}

// A gold star with a darker edge; `centre` may lie on the picture's edge for a half star.
Canvas GoldStar(int width, vec2 centre) {
  Canvas c(width, 64);
  c.Fill(Polygon(WheelStar(centre, 30.0f, 12.6f)), Hex(0xd18b1a));
  c.Fill(Polygon(WheelStar(centre, 25.5f, 10.7f)),
         Vertical(Hex(0xfff0a0), Hex(0xffc83c), centre.y - 26.0f, centre.y + 20.0f));
  return c;
}

}  // namespace

Canvas PaintWheelSlot() {
  Canvas c(96, 96);
  const vec2 centre{48.0f, 48.0f};
  c.Fill(Box(centre, {46.0f, 46.0f}, 13.0f), Vertical(Hex(0xe6e6e6), Hex(0xb8b8b8), 2.0f, 94.0f));
  c.Fill(Box(centre, {41.0f, 41.0f}, 10.0f), Vertical(Hex(0xffffff), Hex(0xd9d9d9), 7.0f, 89.0f));
  return c;
}

Canvas PaintWheelSlotFrame() {
  Canvas c(128, 128);
  const vec2 centre{64.0f, 64.0f};
  c.Fill(Subtract(Box(centre, {63.5f, 63.5f}, 19.0f), Box(centre, {52.0f, 52.0f}, 11.0f)),
         Hex(0xffd24a, 0.45f));
  c.Fill(Subtract(Box(centre, {61.0f, 61.0f}, 17.0f), Box(centre, {54.0f, 54.0f}, 12.0f)),
         Hex(0xffffff));
  return c;
}

Canvas PaintWheelRing() {
  Canvas c(512, 512);
  const vec2 centre{256.0f, 256.0f};
  c.Fill(Ring(centre, 204.0f, 100.0f), Hex(0x2a1a14, 0.95f));
  // Spokes between the ten slots (the first slot sits at the top).
  for (int k = 0; k < 10; ++k) {
    const float a = (-90.0f + 18.0f + 36.0f * static_cast<float>(k)) * kWheelPi / 180.0f;
    const vec2 dir{std::cos(a), std::sin(a)};
    c.Fill(Line(centre + dir * 160.0f, centre + dir * 248.0f, 3.0f), Hex(0x6b4526));
  }
  c.Fill(Ring(centre, 251.0f, 8.0f), Hex(0xf2b940));
  c.Fill(Ring(centre, 157.0f, 8.0f), Hex(0xf2b940));
  return c;
}

Canvas PaintPrizeGlow() {
  Canvas c(256, 256);
  const vec2 centre{128.0f, 128.0f};
  const vec4 gold = Hex(0xffd866);
  c.Fill(Circle(centre, 127.0f), Radial(Hex(0xffd866, 0.8f), Hex(0xffd866, 0.0f), centre, 127.0f));
  // Twelve soft rays.
  for (int k = 0; k < 12; ++k) {
    const Shape ray = Polygon({{128.0f, 128.0f}, {120.0f, 4.0f}, {136.0f, 4.0f}});
    c.Fill(Rotated(ray, centre, 30.0f * static_cast<float>(k)),
           Radial(Mix(gold, Hex(0xffffff), 0.3f), Hex(0xffd866, 0.0f), centre, 124.0f));
  }
  return c;
}

Canvas PaintDrawButton() {
  Canvas c(256, 256);
  const vec2 centre{128.0f, 128.0f};
  c.Fill(Circle(centre, 125.0f), Radial(Hex(0xffe08a), Hex(0xd18b1a), {100.0f, 90.0f}, 170.0f));
  c.Fill(Circle(centre, 112.0f), Hex(0x6e2a0c));
  c.Fill(Circle(centre, 107.0f), Vertical(Hex(0xe0392a), Hex(0x8c1410), 24.0f, 235.0f));
  c.Fill(Ellipse({104.0f, 76.0f}, {52.0f, 30.0f}), Hex(0xffffff, 0.22f));
  return c;
}

Canvas PaintStarHalf(bool left) { return GoldStar(32, {left ? 32.0f : 0.0f, 34.0f}); }

Canvas PaintStarEmpty() {
  Canvas c(64, 64);
  const vec2 centre{32.0f, 34.0f};
  c.Fill(Polygon(WheelStar(centre, 30.0f, 12.6f)), Hex(0x8c9099));
  c.Fill(Polygon(WheelStar(centre, 26.0f, 10.9f)), Hex(0x4a4f58));
  return c;
}

}  // namespace tools::paint
