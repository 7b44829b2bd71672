// The player head icons: soldiers in different gear on coloured badges, and two emblems.
#include <array>
#include <cmath>
#include <vector>

#include "tools/paint/Catalog.h"

namespace tools::paint {
namespace {

constexpr int kHeadSize = 128;
const vec2 kMid{64.0f, 64.0f};

// Chooses the branch in PutOnGear. Balaclava and GasMask also make PaintSoldier skip the face, so
// a new kind that hides the face must be added to that test too.
enum class Gear {
  Helmet,
  Beret,
  Balaclava,
  Cap,
  Bandana,
  GasMask,
  NightVision,
  Boonie,
  Hood,
  Officer
};

// The members up to kind are filled by position in Make, so their order must match the order used
// there.
struct Soldier {
  std::uint32_t bg, bgInner, rim;
  std::uint32_t skin, hair, uniform, gear;
  Gear kind;
  // Ponytail is read by Bust, and camo by both Bust and the plain helmet. The rest are read by
  // Face, so they have no effect on a soldier whose face is covered.
  bool moustache = false, beard = false, sunglasses = false, facePaint = false, ponytail = false,
       scar = false, camo = false;
};

// Below this height: the lower part of the head, where a beard grows.
Shape Below(float y) {
  // y grows downwards, so the distance is negative, meaning inside, where p.y is greater than y.
  return [y](vec2 p) { return y - p.y; };
}
Shape Above(float y) {
  return [y](vec2 p) { return p.y - y; };
}

// Must run before the rest of a head is painted: it leaves a clip behind that keeps later fills
// inside the rim.
void Badge(Canvas& c, std::uint32_t bg, std::uint32_t inner, std::uint32_t rim) {
  // A clip left from before would cut into the disc and rim, which reach 62 pixels from the
  // centre.
  c.SetClip(nullptr);
  c.Fill(Circle(kMid, 62.0f), Radial(Hex(inner), Hex(bg), {56.0f, 48.0f}, 70.0f));
  c.Fill(Ring(kMid, 60.0f, 4.0f), Hex(rim));
  // The rim covers 58 to 62 pixels from the centre, so clipping at 58 lets shoulders and gear run
  // up to its inner edge without painting over it.
  c.SetClip(Circle(kMid, 58.0f));
}

// Paints what lies behind the face: shoulders, collar, neck, back hair and ears. Face and
// PutOnGear then cover the parts that should not show.
void Bust(Canvas& c, const Soldier& s) {
  const vec4 uniform = Hex(s.uniform), skin = Hex(s.skin), hair = Hex(s.hair);
  c.Fill(Ellipse({64.0f, 134.0f}, {56.0f, 38.0f}),
         Vertical(Shade(uniform, 0.12f), Shade(uniform, -0.25f), 96.0f, 128.0f));
  // A patch is packed as centre x, y and radii x, y. Intersecting it with the shoulder ellipse,
  // repeated here with the same numbers, keeps it on the cloth.
  if (s.camo)
    for (glm::vec4 e : std::array<glm::vec4, 5>{
             {{36, 112, 9, 5}, {58, 120, 7, 4}, {84, 108, 8, 5}, {98, 122, 9, 4}, {24, 124, 6, 4}}})
      c.Fill(Intersect(Ellipse({e.x, e.y}, {e.z, e.w}), Ellipse({64.0f, 134.0f}, {56.0f, 38.0f})),
             Shade(uniform, -0.3f));
  c.Fill(Polygon({{48, 99}, {64, 119}, {80, 99}, {75, 96}, {64, 110}, {53, 96}}),
         Shade(uniform, -0.3f));
  c.Fill(Box({64.0f, 92.0f}, {10.0f, 12.0f}, 4.0f), Shade(skin, -0.18f));
  if (s.ponytail) {
    c.Fill(Ellipse({84.0f, 78.0f}, {9.0f, 20.0f}), Shade(hair, -0.1f));
    // This is 4 pixels wider than the head on either side, so a border of hair remains once Face
    // has painted over the middle.
    c.Fill(Ellipse({64.0f, 56.0f}, {29.0f, 33.0f}), hair);
  }
  // The ears are centred just outside the head, whose edges are at x = 39 and 89, so the face
  // hides their inner halves.
  c.Fill(Circle({38.5f, 62.0f}, 6.0f), Shade(skin, -0.08f));
  c.Fill(Circle({89.5f, 62.0f}, 6.0f), Shade(skin, -0.08f));
}

// The outline is shared by the face and its paint stripes, so the stripes end exactly at the skin.
Shape HeadShape() { return Ellipse({64.0f, 60.0f}, {25.0f, 30.0f}); }

// Works from the skin upwards: hair and face paint come before the eyes, brows and nose, which
// therefore stay visible on top.
void Face(Canvas& c, const Soldier& s) {
  const vec4 skin = Hex(s.skin), hair = Hex(s.hair);
  c.Fill(HeadShape(), Radial(Shade(skin, 0.12f), Shade(skin, -0.12f), {57.0f, 50.0f}, 38.0f));
  // Short hair shows at the temples under most gear.
  c.Fill(Intersect(Ellipse({64.0f, 58.0f}, {26.0f, 31.0f}), Above(46.0f)), hair);
  if (s.facePaint) {
    c.Fill(Intersect(HeadShape(), Line({34, 70}, {94, 62}, 5.0f)), Hex(0x2f4a2a, 0.9f));
    c.Fill(Intersect(HeadShape(), Line({36, 52}, {92, 47}, 4.0f)), Hex(0x1f2a1c, 0.85f));
  }
  // The beard is slightly larger than the head, to cover the jaw's edge, and starts at y = 67. The
  // small ellipse cut out around (64, 79) leaves skin showing where the mouth is drawn later.
  if (s.beard)
    c.Fill(Subtract(Intersect(Ellipse({64.0f, 61.0f}, {26.5f, 31.5f}), Below(67.0f)),
                    Ellipse({64.0f, 79.0f}, {9.0f, 4.5f})),
           hair);
  // The glasses take the place of the eyes, not a layer over them; the brows below are drawn in
  // both cases.
  if (s.sunglasses) {
    c.Fill(Box({54.0f, 60.0f}, {8.5f, 5.5f}, 3.0f), Hex(0x111418));
    c.Fill(Box({74.0f, 60.0f}, {8.5f, 5.5f}, 3.0f), Hex(0x111418));
    c.Fill(Line({60, 58}, {68, 58}, 2.0f), Hex(0x111418));
    c.Fill(Line({50, 58}, {54, 57}, 1.5f), Hex(0x8fa6b8, 0.8f));
    c.Fill(Line({70, 58}, {74, 57}, 1.5f), Hex(0x8fa6b8, 0.8f));
  } else {
    for (float x : {54.0f, 74.0f}) {
      c.Fill(Ellipse({x, 60.0f}, {4.8f, 3.0f}), Hex(0xf4f1ea));
      // Both pupils are moved half a pixel the same way, so the eyes look in one direction.
      c.Fill(Circle({x + 0.5f, 60.2f}, 2.3f), Hex(0x2a1d14));
    }
  }
  c.Fill(Line({48, 53}, {59, 51.5f}, 2.8f), Shade(hair, -0.1f));
  c.Fill(Line({69, 51.5f}, {80, 53}, 2.8f), Shade(hair, -0.1f));
  c.Fill(Line({64, 62}, {62, 70}, 2.2f), Shade(skin, -0.22f));
  c.Fill(Line({60.5f, 71}, {66, 71}, 2.0f), Shade(skin, -0.25f));
  if (s.moustache)
    c.Fill(Polygon({{55, 77}, {64, 73}, {73, 77}, {70, 78}, {64, 76}, {58, 78}}), hair);
  c.Fill(Line({57, 80}, {71, 80}, 2.4f), Hex(0x8a4a3a));
  // Drawn last so that it crosses the brow.
  if (s.scar) c.Fill(Line({77, 47}, {82, 68}, 1.8f), Hex(0xb0524a, 0.9f));
}

// Shared by the plain and the night-vision helmet; the latter passes camo as false, whatever the
// soldier's flag says.
void Helmet(Canvas& c, vec4 gear, bool camo) {
  // The cut at y = 54 gives the dome a flat lower edge, which the brim stroke at y = 53 then
  // covers.
  const Shape dome = Intersect(Ellipse({64.0f, 50.0f}, {31.0f, 27.0f}), Above(54.0f));
  c.Fill(dome, Radial(Shade(gear, 0.18f), Shade(gear, -0.2f), {56.0f, 32.0f}, 40.0f));
  if (camo)
    for (glm::vec4 e : std::array<glm::vec4, 5>{
             {{48, 36, 7, 4}, {70, 30, 8, 4}, {80, 44, 6, 5}, {56, 48, 7, 3}, {40, 48, 4, 3}}})
      c.Fill(Intersect(dome, Ellipse({e.x, e.y}, {e.z, e.w})), Shade(gear, -0.35f));
  c.Fill(Line({33, 53}, {95, 53}, 5.0f), Shade(gear, -0.25f));
  // The straps start under the brim and run inwards along the cheeks, over the face that is
  // already painted.
  c.Fill(Line({39, 56}, {47, 86}, 2.5f), Hex(0x2b2620));
  c.Fill(Line({89, 56}, {81, 86}, 2.5f), Hex(0x2b2620));
}

// Runs last, because headgear has to cover the hair and forehead. Gear that hides the face must
// also redraw whatever should show through it.
void PutOnGear(Canvas& c, const Soldier& s) {
  const vec4 gear = Hex(s.gear);
  switch (s.kind) {
    case Gear::Helmet:
      Helmet(c, gear, s.camo);
      break;
    case Gear::NightVision:
      Helmet(c, gear, false);
      // The goggles sit on the dome, ending at y = 48 above the brim, so the eyes at y = 60 stay
      // free.
      c.Fill(Box({64.0f, 30.0f}, {7.0f, 5.0f}, 2.0f), Hex(0x23262a));
      c.Fill(Box({56.0f, 40.0f}, {5.5f, 8.0f}, 2.5f), Hex(0x2c3a2c));
      c.Fill(Box({72.0f, 40.0f}, {5.5f, 8.0f}, 2.5f), Hex(0x2c3a2c));
      c.Fill(Circle({56.0f, 46.0f}, 3.2f), Hex(0x7cff6a));
      c.Fill(Circle({72.0f, 46.0f}, 3.2f), Hex(0x7cff6a));
      break;
    case Gear::Beret:
      // The negative angle turns the ellipse anticlockwise, so the beret rises on the right and
      // droops on the left.
      c.Fill(Rotated(Ellipse({60.0f, 36.0f}, {31.0f, 12.0f}), {60.0f, 36.0f}, -12.0f),
             Radial(Shade(gear, 0.15f), Shade(gear, -0.2f), {54.0f, 30.0f}, 34.0f));
      c.Fill(Line({38, 45}, {90, 45}, 5.0f), Shade(gear, -0.45f));
      c.Fill(Circle({78.0f, 40.0f}, 4.5f), Hex(0xe2b93b));
      break;
    case Gear::Balaclava:
      // This is larger than the neck painted by Bust, so no skin is left showing below the mask.
      c.Fill(Box({64.0f, 92.0f}, {12.0f, 13.0f}, 4.0f), Shade(gear, -0.05f));
      c.Fill(Ellipse({64.0f, 60.0f}, {30.0f, 32.0f}),
             Radial(Shade(gear, 0.15f), Shade(gear, -0.1f), {56.0f, 46.0f}, 40.0f));
      // Face was skipped for this kind, so the strip of skin and the eyes in it are painted here,
      // with the same eye sizes as in Face.
      c.Fill(Box({64.0f, 60.0f}, {19.0f, 6.5f}, 5.0f), Hex(s.skin));
      for (float x : {55.0f, 73.0f}) {
        c.Fill(Ellipse({x, 60.0f}, {4.8f, 3.0f}), Hex(0xf4f1ea));
        c.Fill(Circle({x + 0.5f, 60.2f}, 2.3f), Hex(0x2a1d14));
      }
      c.Fill(Line({47, 54}, {81, 54}, 1.5f), Shade(gear, 0.2f));
      break;
    case Gear::Cap:
      c.Fill(Intersect(Ellipse({64.0f, 46.0f}, {27.0f, 20.0f}), Above(47.0f)),
             Radial(Shade(gear, 0.15f), Shade(gear, -0.15f), {56.0f, 34.0f}, 30.0f));
      // The peak is centred 8 pixels right of the crown, which makes the cap look turned to that
      // side.
      c.Fill(Ellipse({72.0f, 47.0f}, {25.0f, 5.0f}), Shade(gear, -0.3f));
      c.Fill(Circle({64.0f, 27.0f}, 2.5f), Shade(gear, -0.3f));
      break;
    case Gear::Bandana:
      // Half a pixel larger than the hair ellipse in Face, so that no rim of hair is left around
      // the cloth.
      c.Fill(Intersect(Ellipse({64.0f, 58.0f}, {26.5f, 31.5f}), Above(47.0f)), gear);
      for (vec2 dot :
           std::array<vec2, 6>{{{50, 36}, {62, 32}, {74, 36}, {44, 44}, {58, 42}, {80, 43}}})
        c.Fill(Circle(dot, 1.8f), Shade(gear, 0.6f));
      c.Fill(Polygon({{88, 42}, {100, 36}, {98, 48}}), Shade(gear, -0.15f));
      c.Fill(Polygon({{88, 45}, {102, 50}, {93, 56}}), Shade(gear, -0.25f));
      break;
    case Gear::GasMask:
      c.Fill(Ellipse({64.0f, 60.0f}, {27.0f, 32.0f}), Hex(0x25282b));
      c.Fill(Ellipse({64.0f, 66.0f}, {22.0f, 23.0f}),
             Radial(Shade(gear, 0.2f), Shade(gear, -0.2f), {58.0f, 58.0f}, 28.0f));
      // The eyepieces are built from the outside in: dark rim, shaded glass, then a glint towards
      // the upper left.
      for (float x : {53.5f, 74.5f}) {
        c.Fill(Circle({x, 58.0f}, 8.0f), Hex(0x15181b));
        c.Fill(Circle({x, 58.0f}, 6.2f), Radial(Hex(0x6f8f9a), Hex(0x1d2a30), {x - 2, 55}, 8.0f));
        c.Fill(Line({x - 3, 55}, {x - 1, 54}, 1.6f), Hex(0xffffff, 0.8f));
      }
      c.Fill(Circle({64.0f, 84.0f}, 9.0f), Hex(0x3a3f44));
      c.Fill(Ring({64.0f, 84.0f}, 6.0f, 2.0f), Hex(0x6b7278));
      c.Fill(Line({40, 48}, {30, 40}, 3.0f), Hex(0x1b1d1f));
      c.Fill(Line({88, 48}, {98, 40}, 3.0f), Hex(0x1b1d1f));
      break;
    case Gear::Boonie:
      // The brim goes first; the crown is cut at y = 45, the brim's middle line, and so appears to
      // rise out of it.
      c.Fill(Ellipse({64.0f, 45.0f}, {41.0f, 8.0f}), Shade(gear, -0.15f));
      c.Fill(Intersect(Ellipse({64.0f, 42.0f}, {25.0f, 17.0f}), Above(45.0f)),
             Radial(Shade(gear, 0.15f), Shade(gear, -0.15f), {56.0f, 32.0f}, 28.0f));
      c.Fill(Line({40, 41}, {88, 41}, 3.0f), Shade(gear, -0.35f));
      break;
    // The braces are needed because a jump to the next case may not pass the initialisation of
    // these two shapes.
    case Gear::Hood: {
      const Shape hood = Ellipse({64.0f, 58.0f}, {33.0f, 38.0f});
      const Shape opening = Ellipse({64.0f, 64.0f}, {21.0f, 26.0f});
      // Cutting the opening out of the hood leaves the face painted earlier visible inside it.
      c.Fill(Subtract(hood, opening),
             Radial(Shade(gear, 0.1f), Shade(gear, -0.25f), {56.0f, 40.0f}, 46.0f));
      c.Fill(Ring({64.0f, 64.0f}, 21.5f, 2.0f), Shade(gear, -0.4f));
      break;
    }
    case Gear::Officer:
      c.Fill(Ellipse({64.0f, 34.0f}, {33.0f, 12.0f}),
             Radial(Shade(gear, 0.2f), Shade(gear, -0.1f), {58.0f, 30.0f}, 34.0f));
      c.Fill(Box({64.0f, 42.0f}, {26.0f, 5.0f}, 1.0f), Shade(gear, -0.35f));
      c.Fill(Line({40, 43}, {88, 43}, 1.6f), Hex(0xd8b04a));
      c.Fill(Ellipse({64.0f, 48.0f}, {26.0f, 5.0f}), Hex(0x0e0f12));
      // A five-pointed star listed as alternating tips and notches. It is painted last because its
      // lower part lies over the dark band.
      c.Fill(Polygon({{64, 27},
                      {67, 33},
                      {73, 33},
                      {68, 37},
                      {70, 43},
                      {64, 39},
                      {58, 43},
                      {60, 37},
                      {55, 33},
                      {61, 33}}),
             Hex(0xe9c455));
      break;
  }
}

// The order is the layering: badge with its clip, bust, face, gear. Changing it would put skin
// over the headgear or lose the clip.
Canvas PaintSoldier(const Soldier& s) {
  Canvas c(kHeadSize, kHeadSize);
  Badge(c, s.bg, s.bgInner, s.rim);
  Bust(c, s);
  const bool covered = s.kind == Gear::Balaclava || s.kind == Gear::GasMask;
  if (!covered) Face(c, s);
  PutOnGear(c, s);
  return c;
}

Canvas PaintSkullEmblem() {
  Canvas c(kHeadSize, kHeadSize);
  Badge(c, 0x5a0f14, 0xa3222b, 0x1b1b1b);
  const vec4 bone = Hex(0xf0e9d8), dark = Hex(0x2a0a0c);
  c.Fill(Line({30, 30}, {98, 98}, 9.0f), Shade(bone, -0.15f));
  c.Fill(Line({98, 30}, {30, 98}, 9.0f), Shade(bone, -0.15f));
  // The knobs are centred about 51 pixels from the middle, so with a radius of 7 they just fit
  // inside the clip at 58.
  for (auto p : std::array<vec2, 4>{{{28, 28}, {100, 100}, {100, 28}, {28, 100}}})
    c.Fill(Circle(p, 7.0f), Shade(bone, -0.15f));
  // Joining cranium and jaw into one shape gives them a single gradient and no soft seam between
  // them.
  c.Fill(Union(Circle({64.0f, 56.0f}, 27.0f), Box({64.0f, 82.0f}, {15.0f, 11.0f}, 4.0f)),
         Radial(bone, Shade(bone, -0.2f), {58.0f, 48.0f}, 40.0f));
  c.Fill(Ellipse({53.0f, 60.0f}, {7.5f, 8.5f}), dark);
  c.Fill(Ellipse({75.0f, 60.0f}, {7.5f, 8.5f}), dark);
  c.Fill(Polygon({{64, 66}, {69, 76}, {59, 76}}), dark);
  for (float x : {56.0f, 61.5f, 66.5f, 72.0f}) c.Fill(Line({x, 82}, {x, 91}, 2.0f), dark);
  return c;
}

Canvas PaintStarEmblem() {
  Canvas c(kHeadSize, kHeadSize);
  Badge(c, 0x142a52, 0x2f5aa3, 0xd6ad3c);
  const vec4 gold = Hex(0xf1c94a);
  // Wings: three feathers a side.
  for (int side : {-1, 1}) {
    // The sign mirrors the feathers about x = 64.
    const float sx = static_cast<float>(side);
    for (int i = 0; i < 3; ++i) {
      const float y = 52.0f + 9.0f * static_cast<float>(i);
      // Going down, a feather starts 9 pixels lower and is 8 shorter than the one before: lengths
      // 38, 30 and 22, with the colour darkening by a tenth each time.
      const float len = 38.0f - 8.0f * static_cast<float>(i);
      c.Fill(Polygon({{64 + sx * 14, y},
                      {64 + sx * (14 + len), y - 10},
                      {64 + sx * (10 + len), y + 3},
                      {64 + sx * 14, y + 7}}),
             Shade(gold, -0.1f * static_cast<float>(i)));
    }
  }
  std::vector<vec2> star;
  for (int i = 0; i < 10; ++i) {
    // Ten corners 36 degrees apart, starting straight up at -90, alternate between radius 26 for
    // tips and 11 for notches. The first is (64, 32), the second about (70.5, 49.1).
    const float a = (-90.0f + 36.0f * static_cast<float>(i)) * 3.14159265f / 180.0f;
    const float r = i % 2 == 0 ? 26.0f : 11.0f;
    star.push_back({64.0f + r * std::cos(a), 58.0f + r * std::sin(a)});
  }
  c.Fill(Polygon(star), Radial(Shade(gold, 0.4f), Shade(gold, -0.2f), {60.0f, 50.0f}, 30.0f));
  c.Fill(Polygon({{44, 90}, {64, 100}, {84, 90}, {84, 96}, {64, 106}, {44, 96}}), gold);
  return c;
}

Soldier Make(std::uint32_t bg, std::uint32_t bgInner, std::uint32_t rim, std::uint32_t skin,
             std::uint32_t hair, std::uint32_t uniform, std::uint32_t gear, Gear kind) {
  // The flags are not listed, so they keep their default of false.
  Soldier s{bg, bgInner, rim, skin, hair, uniform, gear, kind};
  return s;
}

const std::vector<Soldier>& Soldiers() {
  // The position in this list is the head number, so inserting or reordering entries renumbers the
  // pictures.
  static const std::vector<Soldier> all = [] {
    std::vector<Soldier> v;
    Soldier s =
        Make(0x2e4a2b, 0x5f8a4f, 0x1b2a18, 0xf0c8a8, 0x4a3020, 0x4d5b3a, 0x56663f, Gear::Helmet);
    s.camo = true;
    v.push_back(s);
    // Assigning a fresh Make result clears the flags set for the previous soldier, which lets one
    // variable be reused.
    s = Make(0x6e1a1a, 0xb8473b, 0x2a0c0c, 0xc99772, 0x2b1b12, 0x5b5a48, 0x9d1b22, Gear::Beret);
    s.moustache = true;
    v.push_back(s);
    v.push_back(Make(0x2c2f36, 0x5f6673, 0x111216, 0xd4a584, 0x111111, 0x26282c, 0x1a1b1e,
                     Gear::Balaclava));
    s = Make(0x1f5d73, 0x3fa0b8, 0x0e2a33, 0xe0b08a, 0x6b3b1e, 0x7a6a50, 0xd9792b, Gear::Cap);
    s.sunglasses = s.ponytail = true;
    v.push_back(s);
    s = Make(0x4a2a6b, 0x8a5bb8, 0x1e1030, 0x7a4a2e, 0x1a120c, 0x3b4a5a, 0x2b5fa8, Gear::Bandana);
    s.beard = true;
    v.push_back(s);
    v.push_back(
        Make(0x53472a, 0x9a8550, 0x231d10, 0xd0a080, 0x222222, 0x4a4a3a, 0x5d6a52, Gear::GasMask));
    s = Make(0x0f2a1e, 0x2e6b4c, 0x07150f, 0x5e3a24, 0x120c08, 0x2f3a2a, 0x3f4a35,
             Gear::NightVision);
    s.facePaint = true;
    v.push_back(s);
    s = Make(0x7a5a1e, 0xc9a048, 0x33240a, 0xeec3a0, 0x8a5a2a, 0x8a7a55, 0x9b8a5a, Gear::Boonie);
    s.scar = s.camo = true;
    v.push_back(s);
    s = Make(0x30343a, 0x6b7480, 0x121417, 0xb9875f, 0x2a2018, 0x3a3e44, 0x474c53, Gear::Hood);
    s.facePaint = true;
    v.push_back(s);
    s = Make(0x1a2233, 0x44577a, 0xc9a33c, 0xf2cdb0, 0x9a9a9a, 0x1f2a44, 0x1d2742, Gear::Officer);
    s.moustache = true;
    v.push_back(s);
    return v;
  }();
  return all;
}

}  // namespace

// The 2 stands for the emblems that follow the soldiers: ten soldiers give 12 heads. A further
// emblem needs both this number and PaintHead changed.
int HeadCount() { return static_cast<int>(Soldiers().size()) + 2; }

Canvas PaintHead(int number) {
  const int soldiers = static_cast<int>(Soldiers().size());
  if (number >= 1 && number <= soldiers)
    return PaintSoldier(Soldiers()[static_cast<std::size_t>(number - 1)]);
  if (number == soldiers + 1) return PaintSkullEmblem();
  // With ten soldiers this is head 12, and also the result for numbers out of range, such as 0 or
  // 13.
  return PaintStarEmblem();
}

Canvas PaintUnknownHead() {
  Canvas c(kHeadSize, kHeadSize);
  Badge(c, 0x3a3d42, 0x70757d, 0x1e2023);
  const vec4 shadow = Hex(0x25272b);
  c.Fill(Ellipse({64.0f, 134.0f}, {54.0f, 38.0f}), shadow);
  c.Fill(Ellipse({64.0f, 58.0f}, {25.0f, 29.0f}), shadow);
  const vec4 mark = Hex(0xe8e8e8);
  // The hook of the question mark ends at 400 degrees, which is 40, at about (72.4, 57.1). The
  // next stroke starts at that point, so the two must be moved together.
  c.Fill(Arc({64.0f, 50.0f}, 11.0f, 7.0f, 180.0f, 400.0f), mark);
  c.Fill(Line({72.4f, 57.1f}, {64.0f, 64.0f}, 7.0f), mark);
  c.Fill(Line({64.0f, 64.0f}, {64.0f, 68.0f}, 7.0f), mark);
  c.Fill(Circle({64.0f, 79.0f}, 4.5f), mark);
  return c;
}

}  // namespace tools::paint
