/*
 * Paints square RGBA surfaces on the CPU, one pixel at a time, from noise fields, a per-pixel hash
 * and distances to seams. Each public function clamps the size, bakes its noise into Field
 * objects, allocates a pixmap and fills it row by row through Put. Within a pixel the steps run
 * from base shade to details, so a later step paints over or scales what earlier ones chose. No
 * state is kept between calls, so the arguments alone decide the pixels.
 */
#include "engine/render/SurfaceTextures.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/render/ProceduralTextures.h"

namespace engine {
namespace {

int Clamp(int size) { return std::clamp(size, 1, kMaxProceduralSize); }

// A tiling noise field in 0..1 read from the noise generator's pixels.
class Field {
 public:
  // The noise runs from black to white, so one colour channel holds the whole value.
  Field(int size, int cells, std::uint32_t seed, int octaves = 4)
      : _img(MakeNoiseTexture(size, cells, glm::vec4(0, 0, 0, 1), glm::vec4(1), seed, octaves)) {}
  float At(int x, int y) const {
    const int s = _img.width;
    // The second modulo brings negative coordinates into range: with s = 256, x = -1 gives -1,
    // then 255. Callers may therefore scale coordinates past the edge.
    x = ((x % s) + s) % s;
    y = ((y % s) + s) % s;
    return _img.At(x, y)[0] / 255.0f;
  }

 private:
  Pixmap _img;
};

Pixmap BlankSurface(int size) {
  Pixmap img;
  img.width = img.height = size;
  img.rgba.resize(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4);
  return img;
}

// Does no bounds check: x and y must lie inside the pixmap. Colours may overshoot, since the clamp
// before rounding keeps the byte conversion from wrapping.
void Put(Pixmap& img, int x, int y, glm::vec3 c, float a = 1.0f) {
  std::uint8_t* p = img.rgba.data() + (static_cast<std::size_t>(y) * img.width + x) * 4;
  const glm::vec4 v = glm::clamp(glm::vec4(c, a), 0.0f, 1.0f);
  for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(std::lround(v[i] * 255.0f));
}

// Mixes position and seed into a repeatable value from 0 up to but not including 1. The top 24
// bits are kept because a float holds them exactly; more could round up to 1.
float Hash01(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
  std::uint32_t h = x * 0x8da6b343u ^ y * 0xd8163841u ^ seed * 0xcb1ab31fu;
  h ^= h >> 16;
  h *= 0x7feb352du;
  h ^= h >> 15;
  return static_cast<float>(h >> 8) / static_cast<float>(1u << 24);
}

// Distance in pixels from (x, y) to the nearest multiple of `period`, wrapping.
float SeamDistance(int v, float period) {
  // Measures from the pixel's centre. With period 128, pixels 127 and 128 both give 0.5, so a seam
  // lies evenly between two pixels.
  const float f = std::fmod(static_cast<float>(v) + 0.5f, period);
  return std::min(f, period - f);
}

}  // namespace

Pixmap MakeConcreteTexture(int size, glm::vec4 tint, std::uint32_t seed) {
  size = Clamp(size);
  // The shifted seed keeps the fine layer from following the coarse one. Its cell count is capped
  // at the size so small textures still get at least one pixel per cell.
  const Field coarse(size, 4, seed), fine(size, std::min(size, 32), seed + 11, 2);
  Pixmap img = BlankSurface(size);
  const float slab = static_cast<float>(size) / 2.0f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float v = 0.52f + 0.16f * (coarse.At(x, y) - 0.5f) + 0.12f * (fine.At(x, y) - 0.5f);
      // Pores: a few dark pixels.
      if (Hash01(x, y, seed) > 0.985f) v -= 0.12f;
      const float seam = std::min(SeamDistance(x, slab), SeamDistance(y, slab));
      // Centres on both sides of a joint are 0.5 away, so with an even size the joint is two
      // pixels wide, including where tiles meet.
      if (seam < 1.0f) v *= 0.72f;
      Put(img, x, y, glm::vec3(v) * glm::vec3(tint), tint.a);
    }
  return img;
}

Pixmap MakeSandTexture(int size, std::uint32_t seed) {
  size = Clamp(size);
  const Field n(size, 4, seed), grain(size, std::min(size, 64), seed + 5, 1);
  Pixmap img = BlankSurface(size);
  const glm::vec3 dark{0.70f, 0.60f, 0.42f}, light{0.90f, 0.81f, 0.60f};
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Whole numbers of ripples across the tile, bent by the noise.
      const float phase =
          (static_cast<float>(y) / size * 6.0f + n.At(x, y) * 1.5f) * glm::two_pi<float>();
      const float ripple = 0.5f + 0.5f * std::sin(phase);
      // The weights add up to 1, so t stays within 0..1 and the mix never leaves the two sand
      // colours.
      const float t = 0.35f * n.At(x, y) + 0.35f * ripple + 0.3f * grain.At(x, y);
      Put(img, x, y, glm::mix(dark, light, t));
    }
  return img;
}

Pixmap MakeGrassTexture(int size, std::uint32_t seed) {
  size = Clamp(size);
  const Field patches(size, 4, seed), blades(size, std::min(size, 64), seed + 3, 2);
  Pixmap img = BlankSurface(size);
  const glm::vec3 deep{0.16f, 0.30f, 0.10f}, fresh{0.36f, 0.52f, 0.18f}, dry{0.50f, 0.48f, 0.28f};
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float p = patches.At(x, y);
      glm::vec3 c = glm::mix(deep, fresh, glm::clamp(blades.At(x, y) * 1.2f - 0.1f, 0.0f, 1.0f));
      // Dryness fades in from 0.62 and is complete at 0.87, since 0.25 * 4 = 1.
      if (p > 0.62f) c = glm::mix(c, dry, std::min(1.0f, (p - 0.62f) * 4.0f));
      // Blade tips catch the light.
      if (Hash01(x, y, seed) > 0.96f) c *= 1.25f;
      Put(img, x, y, c);
    }
  return img;
}

Pixmap MakeDirtTexture(int size, std::uint32_t seed) {
  size = Clamp(size);
  const Field n(size, 6, seed), fine(size, std::min(size, 48), seed + 9, 2);
  Pixmap img = BlankSurface(size);
  const glm::vec3 dark{0.28f, 0.22f, 0.16f}, light{0.50f, 0.41f, 0.30f}, stone{0.58f, 0.55f, 0.50f};
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      glm::vec3 c = glm::mix(dark, light, 0.6f * n.At(x, y) + 0.4f * fine.At(x, y));
      // Reads the fine field at triple steps, which makes the stones a third of its usual grain;
      // At wraps the larger coordinates.
      if (fine.At(x * 3, y * 3) > 0.8f) c = glm::mix(c, stone, 0.6f);
      Put(img, x, y, c);
    }
  return img;
}

Pixmap MakeMetalPlateTexture(int size, glm::vec4 tint, std::uint32_t seed) {
  size = Clamp(size);
  const Field n(size, 8, seed, 3);
  Pixmap img = BlankSurface(size);
  const float plate = static_cast<float>(size) / 2.0f;
  // At size 512 a plate is 256 pixels, the inset about 20.5 and the rivet radius 6.4. The minimum
  // of 1 keeps rivets from vanishing on small textures.
  const float inset = plate * 0.08f, rivet = std::max(1.0f, plate * 0.025f);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float v = 0.55f + 0.12f * (n.At(x, y) - 0.5f);
      // Brushed: faint horizontal streaks.
      v += 0.05f * (Hash01(0, y, seed) - 0.5f);
      const float sx = SeamDistance(x, plate), sy = SeamDistance(y, plate);
      if (std::min(sx, sy) < 1.5f)
        v = 0.25f;
      else if (std::min(sx, sy) < 3.0f)
        v *= 1.15f;  // bevel highlight
      // Seam distances are mirrored about each plate's middle, so this one test places a rivet in
      // all four corners.
      const float rx = sx - inset, ry = sy - inset;
      if (rx * rx + ry * ry < rivet * rivet) v = 0.8f;
      Put(img, x, y, glm::vec3(v) * glm::vec3(tint), tint.a);
    }
  return img;
}

Pixmap MakeCrateTexture(int size, std::uint32_t seed) {
  size = Clamp(size);
  const Field grain(size, 4, seed, 3);
  Pixmap img = BlankSurface(size);
  const glm::vec3 wood{0.62f, 0.45f, 0.25f}, frame{0.50f, 0.35f, 0.18f};
  const float s = static_cast<float>(size);
  const float border = s * 0.12f, brace = s * 0.07f;
  const int planks = 4;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
      const int plank = std::min(planks - 1, static_cast<int>(fy / s * planks));
      // Grain runs along the planks: stretch the noise sideways.
      const float g = grain.At(x / 4, y * 2);
      // The hash takes the plank number, not the pixel, so a whole plank shares one base shade
      // between 0.85 and 1.15 before the grain is added.
      float shade = 0.85f + 0.3f * Hash01(plank, 0, seed) + 0.25f * (g - 0.5f);
      glm::vec3 c = wood * shade;
      const float gap = std::fmod(fy, s / planks);
      if (gap < 1.5f) c *= 0.45f;
      const bool edge = fx < border || fy < border || fx > s - border || fy > s - border;
      // The distance to the diagonal is |fx - fy| / 1.41, so the brace reaches `brace` pixels to
      // either side of it.
      const bool diagonal = std::abs(fx - fy) < brace * 1.41f;
      if (edge || diagonal) {
        c = frame * (0.9f + 0.2f * g);
        // A dark line where the frame meets the planks.
        const float in = std::min({fx, fy, s - fx, s - fy});
        if (edge && std::abs(in - border) < 1.5f) c *= 0.5f;
        if (!edge && std::abs(std::abs(fx - fy) - brace * 1.41f) < 1.5f) c *= 0.6f;
        // Nails in the frame corners.
        const float nx = std::min(fx, s - fx) - border * 0.5f,
                    ny = std::min(fy, s - fy) - border * 0.5f;
        // The minimums fold the four corners into one. The radius is 0.02 of the size, about 5
        // pixels at 256, which fits inside the frame.
        if (nx * nx + ny * ny < s * s * 0.0004f) c = glm::vec3(0.3f);
      }
      Put(img, x, y, c);
    }
  return img;
}

Pixmap MakeCamoTexture(int size, const std::array<glm::vec4, 4>& colors, std::uint32_t seed) {
  size = Clamp(size);
  const Field a(size, 4, seed, 3), b(size, 6, seed + 101, 3);
  Pixmap img = BlankSurface(size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float va = a.At(x, y), vb = b.At(x, y);
      // Later tests win: va = 0.6 with vb = 0.7 picks 1, then 2. Colour 3 needs both fields low,
      // so it cannot displace 1 or 2. Colour 0 fills the rest.
      int k = 0;
      if (va > 0.5f) k = 1;
      if (vb > 0.58f) k = 2;
      if (va < 0.36f && vb < 0.45f) k = 3;
      Put(img, x, y, glm::vec3(colors[static_cast<std::size_t>(k)]),
          colors[static_cast<std::size_t>(k)].a);
    }
  return img;
}

}  // namespace engine
