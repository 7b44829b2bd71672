// The leaderboard's rank medals and title emblems, and the small icons of the menu windows.
#include <array>
#include <cmath>
#include <vector>

#include "tools/paint/Catalog.h"

namespace tools::paint {
namespace {

// The colours are 0xRRGGBB values for Hex. ribbonA is the strip that starts at the top left,
// ribbonB the one laid over it.
struct MedalColours {
  std::uint32_t light, dark, ribbonA, ribbonB;
};

// Any n but 1 or 2 comes out as a 3, so the caller limits the rank first.
void Numeral(Canvas& c, int n, vec4 ink) {
  constexpr float w = 6.5f;
  switch (n) {
    case 1:
      c.Fill(Line({65, 68}, {65, 95}, w), ink);
      c.Fill(Line({65, 68}, {57, 74}, w), ink);
      c.Fill(Line({57, 95}, {73, 95}, w), ink);
      break;
    case 2: {
      // This is where the arc below stops: 400 degrees is 40 past a full turn, about 0.70 radians.
      // The diagonal therefore starts near (70.9, 80.8) and joins the curve without a gap.
      const vec2 end{64.0f + 9.0f * std::cos(0.70f), 75.0f + 9.0f * std::sin(0.70f)};
      c.Fill(Arc({64.0f, 75.0f}, 9.0f, w, 185.0f, 400.0f), ink);
      c.Fill(Line(end, {55, 95}, w), ink);
      c.Fill(Line({55, 95}, {74, 95}, w), ink);
      break;
    }
    default:
      // The upper bowl ends at 450 degrees, its bottom (63, 81.5), and the lower one starts at
      // 270, its top (63, 80). That is well within the stroke width, so the two join.
      c.Fill(Arc({63.0f, 74.0f}, 7.5f, w, 200.0f, 450.0f), ink);
      c.Fill(Arc({63.0f, 88.0f}, 8.0f, w, 270.0f, 520.0f), ink);
      break;
  }
}

}  // namespace

Canvas PaintRankMedal(int rank) {
  static const std::array<MedalColours, 3> colours = {{
      {0xffe27a, 0xc08a12, 0xc62828, 0x1e4fa8},
      {0xf2f4f7, 0x8c939c, 0x1e4fa8, 0xe8e8e8},
      {0xf0b27a, 0x8f4f1e, 0x2e7d32, 0xd8c27a},
  }};
  // Ranks out of range take the nearest medal: 0 gives the first row, 7 the third. The numeral
  // below is limited the same way, so colour and digit agree.
  const MedalColours& m = colours[static_cast<std::size_t>(rank < 1 ? 0 : rank > 3 ? 2 : rank - 1)];
  Canvas c(128, 128);
  // The ribbons go first, so that the disc, whose top is at y = 42, hides their lower ends.
  c.Fill(Polygon({{36, 2}, {58, 2}, {72, 54}, {52, 60}}), Hex(m.ribbonA));
  c.Fill(Polygon({{92, 2}, {70, 2}, {56, 54}, {76, 60}}), Hex(m.ribbonB));
  c.Fill(Line({47, 3}, {62, 57}, 3.0f), Shade(Hex(m.ribbonA), 0.35f));
  c.Fill(Line({81, 3}, {66, 57}, 3.0f), Shade(Hex(m.ribbonB), 0.35f));
  const vec2 centre{64.0f, 82.0f};
  c.Fill(Circle(centre, 40.0f), Shade(Hex(m.dark), -0.25f));
  c.Fill(Circle(centre, 37.0f), Radial(Hex(m.light), Hex(m.dark), {54.0f, 68.0f}, 52.0f));
  c.Fill(Ring(centre, 30.0f, 3.0f), Shade(Hex(m.dark), -0.1f));
  // Notches round the rim.
  for (int i = 0; i < 24; ++i) {
    const float a = static_cast<float>(i) * 15.0f * 3.14159265f / 180.0f;
    const vec2 dir{std::cos(a), std::sin(a)};
    // The rounded ends stretch a notch to 32.5..36.5 from the centre, between the inner ring (up
    // to 31.5) and the edge of the face (37).
    c.Fill(Line(centre + dir * 33.5f, centre + dir * 35.5f, 2.0f), Shade(Hex(m.light), 0.3f));
  }
  Numeral(c, rank < 1 ? 1 : rank > 3 ? 3 : rank, Shade(Hex(m.dark), -0.45f));
  c.Fill(Arc(centre, 24.0f, 3.0f, 200.0f, 250.0f), Hex(0xffffff, 0.55f));
  return c;
}

Canvas PaintHeadShotTitle() {
  Canvas c(128, 128);
  const vec4 head = Hex(0xd9dde3), red = Hex(0xe53935);
  c.Fill(Ellipse({64.0f, 126.0f}, {44.0f, 26.0f}), Shade(head, -0.25f));
  c.Fill(Box({64.0f, 96.0f}, {9.0f, 10.0f}, 3.0f), Shade(head, -0.2f));
  c.Fill(Ellipse({64.0f, 60.0f}, {24.0f, 29.0f}),
         Radial(head, Shade(head, -0.3f), {56.0f, 48.0f}, 36.0f));
  c.Fill(Ring({64.0f, 58.0f}, 30.0f, 5.0f), red);
  c.Fill(Ring({64.0f, 58.0f}, 14.0f, 3.0f), red);
  // A tick packs its two end points as x1, y1, x2, y2. They run from 40 to 18 pixels from the
  // centre, crossing the outer ring and stopping just short of the inner one.
  for (glm::vec4 tick : std::array<glm::vec4, 4>{
           {{64, 18, 64, 40}, {64, 76, 64, 98}, {24, 58, 46, 58}, {82, 58, 104, 58}}})
    c.Fill(Line({tick.x, tick.y}, {tick.z, tick.w}, 4.0f), red);
  c.Fill(Circle({64.0f, 58.0f}, 3.5f), red);
  return c;
}

Canvas PaintKillTitle() {
  Canvas c(128, 128);
  const vec4 bone = Hex(0xf0e9d8), dark = Hex(0x1d1a18), metal = Hex(0x8d98a3);
  // Two crossed knives behind a skull.
  for (int side : {-1, 1}) {
    // The sign mirrors the knife about x = 64: with 1 the handle is at the lower left, with -1 at
    // the lower right.
    const float s = static_cast<float>(side);
    c.Fill(Line({64 - s * 44, 108}, {64 + s * 34, 22}, 9.0f), metal);
    c.Fill(Line({64 - s * 44, 108}, {64 - s * 30, 92}, 11.0f), Hex(0x4e3424));
    c.Fill(Line({64 - s * 36, 90}, {64 - s * 24, 102}, 5.0f), Hex(0x2c2c2c));
  }
  c.Fill(Union(Circle({64.0f, 56.0f}, 26.0f), Box({64.0f, 80.0f}, {14.0f, 11.0f}, 4.0f)),
         Radial(bone, Shade(bone, -0.25f), {58.0f, 48.0f}, 38.0f));
  c.Fill(Ellipse({54.0f, 59.0f}, {7.0f, 8.0f}), dark);
  c.Fill(Ellipse({74.0f, 59.0f}, {7.0f, 8.0f}), dark);
  c.Fill(Polygon({{64, 65}, {69, 74}, {59, 74}}), dark);
  for (float x : {57.0f, 62.0f, 67.0f, 72.0f}) c.Fill(Line({x, 80}, {x, 89}, 2.0f), dark);
  return c;
}

Canvas PaintSpinner() {
  Canvas c(64, 64);
  for (int i = 0; i < 12; ++i) {
    const float a = static_cast<float>(i) * 30.0f * 3.14159265f / 180.0f;
    // Opacity climbs from 0.15 at the first dot to 1.0 at the twelfth, and the radius from 3 to 5,
    // so the dots grow stronger clockwise.
    const float alpha = 0.15f + 0.85f * static_cast<float>(i) / 11.0f;
    c.Fill(Circle({32.0f + 24.0f * std::cos(a), 32.0f + 24.0f * std::sin(a)},
                  3.0f + 2.0f * static_cast<float>(i) / 11.0f),
           Hex(0xffffff, alpha));
  }
  return c;
}

Canvas PaintPencil() {
  Canvas c(48, 48);
  // Drawn lying flat, then turned to point down-left.
  const vec2 pivot{24.0f, 24.0f};
  auto turned = [&](Shape s) { return Rotated(std::move(s), pivot, -45.0f); };
  c.Fill(turned(Polygon({{2, 24}, {11, 19}, {11, 29}})), Hex(0xe8c898));
  c.Fill(turned(Polygon({{2, 24}, {5.5f, 22}, {5.5f, 26}})), Hex(0x333333));
  c.Fill(turned(Box({24.0f, 24.0f}, {13.0f, 5.0f})), Hex(0xf6c343));
  c.Fill(turned(Line({11, 22.5f}, {37, 22.5f}, 1.4f)), Hex(0xffe48a));
  // The metal band starts at x = 36.5, inside the body that ends at 37, and the rubber at 41,
  // inside the band. The overlap stops the soft edges from leaving a see-through seam.
  c.Fill(turned(Box({39.0f, 24.0f}, {2.5f, 5.0f})), Hex(0xb0b6bd));
  c.Fill(turned(Box({44.0f, 24.0f}, {3.0f, 5.0f}, 2.0f)), Hex(0xf08a9a));
  return c;
}

}  // namespace tools::paint
