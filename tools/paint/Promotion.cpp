// Icons of the maker's games for the promotion panel, the rotating icon button and the
// more-games page: a rounded tile with a gradient and one emblem each.
#include <array>
#include <cmath>
#include <vector>

#include "tools/paint/Catalog.h"

namespace tools::paint {
namespace {

// Used by Polar below to turn degrees into radians.
constexpr float kIconPi = 3.14159265f;
constexpr int kIconSize = 256;

// One row per icon. The colours are plain 0xRRGGBB values that Tile and PaintPromotionIcon pass to
// Hex when they draw.
struct GameLook {
  const char* name;  // picture name, as the promotion document spells it without ".png"
  std::uint32_t top, bottom, ink;
};

// Row order matters: the index into this table also selects the emblem in PaintPromotionIcon's
// switch, so moving a row gives a game another game's emblem. The table is static, so the
// references handed out stay valid.
const std::array<GameLook, 6>& Looks() {
  static const std::array<GameLook, 6> looks = {{
      {"NineFronts", 0x5d6b3a, 0x232a14, 0xf0dc8c},
      {"HarborSiege", 0x2f5f9e, 0x0e2140, 0xf2f5fa},
      {"SkyConvoy", 0x7cc4f0, 0x2a6fb5, 0xffffff},
      {"FrostlineScout", 0xd8f1fb, 0x5aa8c8, 0x14425a},
      {"DustRally", 0xf4b25a, 0xa8501e, 0x2b1608},
      {"MechFoundry", 0x5a5f66, 0x1d2024, 0xff6a3d},
  }};
  return looks;
}

// Y grows downwards on the canvas, so angles turn clockwise: 0 is right and 90 is down.
// Polar({128, 128}, 92, 90) gives {128, 220}.
vec2 Polar(vec2 centre, float radius, float degrees) {
  const float a = degrees * kIconPi / 180.0f;
  return centre + vec2{std::cos(a), std::sin(a)} * radius;
}

// The two boxes span 4 to 252 and 10 to 246, so the first stays visible as a 6 pixel border. The
// sheen's circle reaches down to y = 130, and intersecting it with the inner box keeps it off the
// border.
void Tile(Canvas& c, const GameLook& look) {
  const vec2 mid{128.0f, 128.0f};
  c.Fill(Box(mid, {124.0f, 124.0f}, 44.0f), Shade(Hex(look.bottom), -0.3f));
  c.Fill(Box(mid, {118.0f, 118.0f}, 40.0f), Vertical(Hex(look.top), Hex(look.bottom), 10, 246));
  // A soft sheen over the upper half.
  c.Fill(Intersect(Box(mid, {118.0f, 118.0f}, 40.0f), Circle({96.0f, -40.0f}, 170.0f)),
         Hex(0xffffff, 0.12f));
}

void Crosshair(Canvas& c, vec4 ink) {
  const vec2 m{128.0f, 128.0f};
  c.Fill(Ring(m, 62.0f, 12.0f), ink);
  c.Fill(Ring(m, 26.0f, 8.0f), ink);
  for (float a : {0.0f, 90.0f, 180.0f, 270.0f})
    c.Fill(Line(Polar(m, 40.0f, a), Polar(m, 92.0f, a), 12.0f), ink);
  c.Fill(Circle(m, 7.0f), Hex(0xd84a32));
}

void Anchor(Canvas& c, vec4 ink) {
  c.Fill(Ring({128.0f, 62.0f}, 18.0f, 10.0f), ink);
  c.Fill(Line({128.0f, 80.0f}, {128.0f, 200.0f}, 14.0f), ink);
  c.Fill(Line({92.0f, 104.0f}, {164.0f, 104.0f}, 12.0f), ink);
  // The arc passes through 90 degrees, its lowest point, at y = 140 + 62 = 202, where it meets the
  // foot of the shaft. The two triangles cap its ends and mirror each other about x = 128 (58 +
  // 198 = 256).
  c.Fill(Arc({128.0f, 140.0f}, 62.0f, 13.0f, 20.0f, 160.0f), ink);
  c.Fill(Polygon({{58, 150}, {84, 158}, {62, 178}}), ink);
  c.Fill(Polygon({{198, 150}, {172, 158}, {194, 178}}), ink);
}

void Plane(Canvas& c, vec4 ink) {
  const Shape body =
      Union(Box({128.0f, 128.0f}, {12.0f, 78.0f}, 12.0f),
            Polygon({{128, 92}, {214, 142}, {214, 158}, {128, 136}, {42, 158}, {42, 142}}));
  const Shape tail =
      Polygon({{128, 180}, {166, 204}, {166, 214}, {128, 204}, {90, 214}, {90, 204}});
  // The plane is drawn nose up, then turned as one shape about the tile's centre. The trails are
  // placed directly in the turned picture, at 45 degrees (36 across, 36 up), so a new angle here
  // needs new trail points too.
  c.Fill(Rotated(Union(body, tail), {128.0f, 128.0f}, 45.0f), ink);
  // Vapour trails behind it.
  c.Fill(Line({44.0f, 212.0f}, {80.0f, 176.0f}, 6.0f), Hex(0xffffff, 0.6f));
  c.Fill(Line({70.0f, 228.0f}, {98.0f, 200.0f}, 6.0f), Hex(0xffffff, 0.45f));
}

void Snowflake(Canvas& c, vec4 ink) {
  const vec2 m{128.0f, 128.0f};
  for (int i = 0; i < 6; ++i) {
    const float a = 30.0f + 60.0f * static_cast<float>(i);
    c.Fill(Line(m, Polar(m, 86.0f, a), 11.0f), ink);
    // Each arm forks at radius 54. A twig covers 0.7 of the way to the point at radius 84, 24
    // degrees to the side, so it ends near radius 74, short of the arm's tip at 86.
    const vec2 fork = Polar(m, 54.0f, a);
    c.Fill(Line(fork, fork + (Polar(m, 84.0f, a + 24.0f) - Polar(m, 54.0f, a)) * 0.7f, 8.0f), ink);
    c.Fill(Line(fork, fork + (Polar(m, 84.0f, a - 24.0f) - Polar(m, 54.0f, a)) * 0.7f, 8.0f), ink);
  }
  c.Fill(Circle(m, 14.0f), ink);
}

void Wheel(Canvas& c, vec4 ink) {
  const vec2 m{128.0f, 136.0f};
  c.Fill(Ring(m, 66.0f, 20.0f), ink);
  c.Fill(Circle(m, 18.0f), ink);
  // The spokes stop at radius 60, inside the tyre's band of 56 to 76, so no gap shows.
  for (int i = 0; i < 6; ++i)
    c.Fill(Line(m, Polar(m, 60.0f, 60.0f * static_cast<float>(i)), 9.0f), ink);
  // Dust kicked up behind the wheel.
  for (int i = 0; i < 3; ++i)
    c.Fill(Circle({60.0f - 14.0f * static_cast<float>(i), 206.0f - 10.0f * static_cast<float>(i)},
                  14.0f - 3.0f * static_cast<float>(i)),
           Hex(0xffe3b0, 0.7f));
}

void Gear(Canvas& c, vec4 ink) {
  const vec2 m{128.0f, 128.0f};
  // Each tooth spans radii 56 to 100 and so overlaps the disc of radius 64 by 8. The hole is cut
  // after all the teeth are joined, and the tile shows through it.
  Shape teeth = Circle(m, 64.0f);
  for (int i = 0; i < 10; ++i)
    teeth = Union(teeth, Rotated(Box({128.0f, 50.0f}, {13.0f, 22.0f}, 4.0f), m,
                                 36.0f * static_cast<float>(i)));
  c.Fill(Subtract(teeth, Circle(m, 28.0f)), ink);
  c.Fill(Ring(m, 46.0f, 5.0f), Shade(ink, -0.35f));
}

// Halves a picture's size by averaging 2x2 blocks (alpha-weighted, so edges keep their colour).
Canvas HalfSize(const Canvas& big) {
  Canvas small(big.Width() / 2, big.Height() / 2);
  for (int y = 0; y < small.Height(); ++y)
    for (int x = 0; x < small.Width(); ++x) {
      vec4 sum{0.0f};
      for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) {
          const vec4 p = big.At(2 * x + dx, 2 * y + dy);
          // Colour is summed weighted by alpha, then divided by the total alpha. One opaque red
          // pixel with three clear ones gives pure red at alpha 0.25, not a darkened red. A fully
          // clear block has no weight to divide by and stays clear.
          sum += vec4(glm::vec3(p) * p.a, p.a);
        }
      small.Set(x, y, sum.a > 0.0f ? vec4(glm::vec3(sum) / sum.a, sum.a / 4.0f) : vec4(0.0f));
    }
  return small;
}

}  // namespace

int PromotionIconCount() { return static_cast<int>(Looks().size()); }

std::string PromotionIconName(int index) { return Looks()[static_cast<std::size_t>(index)].name; }

// The index must lie in 0 to PromotionIconCount() - 1, as the lookup does no range check. The tile
// goes first because the emblem is painted over it.
Canvas PaintPromotionIcon(int index) {
  const GameLook& look = Looks()[static_cast<std::size_t>(index)];
  Canvas c(kIconSize, kIconSize);
  Tile(c, look);
  const vec4 ink = Hex(look.ink);
  switch (index) {
    case 0:
      Crosshair(c, ink);
      break;
    case 1:
      Anchor(c, ink);
      break;
    case 2:
      Plane(c, ink);
      break;
    case 3:
      Snowflake(c, ink);
      break;
    case 4:
      Wheel(c, ink);
      break;
    // Draws the last row, index 5. A row added to Looks() lands here as well until it gets a case
    // of its own.
    default:
      Gear(c, ink);
      break;
  }
  return c;
}

// Emblem coordinates are fixed for a 256 pixel canvas, so the 128 pixel version is scaled down
// from the finished icon.
Canvas PaintPromotionPageIcon(int index) { return HalfSize(PaintPromotionIcon(index)); }

}  // namespace tools::paint
