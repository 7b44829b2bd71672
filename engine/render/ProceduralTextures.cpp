/*
 * Draws square RGBA pictures from a handful of numbers: checkers, tiling noise, bricks, stripes
 * and grids. Each generator first forces its size and counts into range, then allocates a blank
 * picture and computes every pixel on its own from its coordinates. No state is kept between
 * calls, so the same arguments give the same picture. The clamping has to come first, because the
 * helpers divide by these values and write without bounds checks.
 */
#include "engine/render/ProceduralTextures.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

int SafeSize(int size) {
  if (size >= 1 && size <= kMaxProceduralSize) return size;
  Log::Warning("texture: procedural size " + std::to_string(size) + " clamped");
  return std::clamp(size, 1, kMaxProceduralSize);
}

// More bands than pixels draws nothing new, and capping keeps the arithmetic small.
int Count(int count, int size) { return std::clamp(count, 1, size); }

Pixmap Blank(int size) {
  Pixmap img;
  img.width = img.height = size;
  img.rgba.resize(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4);
  return img;
}

// NaN and both infinities become 0, since clamping would let NaN through to the rounding. Finite
// values round to the nearest step: 0.5 gives 127.5, stored as 128.
std::uint8_t ToByte(float v) {
  if (!std::isfinite(v)) return 0;
  return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

void Put(Pixmap& img, int x, int y, glm::vec4 c) {
  std::uint8_t* p = img.rgba.data() + (static_cast<std::size_t>(y) * img.width + x) * 4;
  p[0] = ToByte(c.r);
  p[1] = ToByte(c.g);
  p[2] = ToByte(c.b);
  p[3] = ToByte(c.a);
}

// Integer hash to [0, 1): cheap, and the same on every machine.
float Hash(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
  std::uint32_t h = x * 0x8da6b343u ^ y * 0xd8163841u ^ seed * 0xcb1ab31fu;
  h ^= h >> 16;
  h *= 0x7feb352du;
  h ^= h >> 15;
  h *= 0x846ca68bu;
  h ^= h >> 16;
  // Keeping the top 24 bits lets the float hold the value exactly, so the result can't round up to
  // 1.
  return static_cast<float>(h >> 8) / static_cast<float>(1u << 24);
}

// Which of `count` equal bands pixel `i` of `size` falls in.
int Band(int i, int size, int count) {
  // Multiplying before dividing spreads the remainder: 10 pixels in 3 bands come out 4, 3 and 3
  // wide. The wide type keeps the product from overflowing.
  return static_cast<int>(static_cast<long long>(i) * count / size);
}

float ValueNoise(float x, float y, int period, std::uint32_t seed) {
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
  auto lattice = [&](int ix, int iy) {
    // Wrapping the lattice makes the texture tile.
    const auto wx = static_cast<std::uint32_t>(((ix % period) + period) % period);
    const auto wy = static_cast<std::uint32_t>(((iy % period) + period) % period);
    return Hash(wx, wy, seed);
  };
  // Smoothstep weights flatten the slope at lattice points, which hides the cell edges: 0.25
  // becomes 0.15625.
  const float sx = fx * fx * (3.0f - 2.0f * fx), sy = fy * fy * (3.0f - 2.0f * fy);
  const float top = glm::mix(lattice(x0, y0), lattice(x0 + 1, y0), sx);
  const float bottom = glm::mix(lattice(x0, y0 + 1), lattice(x0 + 1, y0 + 1), sx);
  return glm::mix(top, bottom, sy);
}

}  // namespace

Pixmap MakeCheckerTexture(int size, int cells, glm::vec4 colorA, glm::vec4 colorB) {
  size = SafeSize(size);
  cells = Count(cells, size);
  Pixmap img = Blank(size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // An odd cell count puts the same colour on opposite edges, so only even counts continue the
      // pattern when the texture repeats.
      const bool odd = ((Band(x, size, cells) + Band(y, size, cells)) & 1) != 0;
      Put(img, x, y, odd ? colorB : colorA);
    }
  }
  return img;
}

Pixmap MakeNoiseTexture(int size, int cells, glm::vec4 dark, glm::vec4 light, std::uint32_t seed,
                        int octaves) {
  size = SafeSize(size);
  cells = Count(cells, size);
  octaves = std::clamp(octaves, 1, 8);
  Pixmap img = Blank(size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      float sum = 0.0f, weight = 0.0f, amplitude = 1.0f;
      int period = cells;
      for (int o = 0; o < octaves; ++o) {
        // The picture spans exactly `period` lattice cells, which the wrap in ValueNoise relies
        // on. With size 64 and 4 cells, pixel 63 samples at 3.96875 and blends towards lattice
        // point 4, which wraps to 0.
        const float scale = static_cast<float>(period) / static_cast<float>(size);
        sum += amplitude * ValueNoise((static_cast<float>(x) + 0.5f) * scale,
                                      (static_cast<float>(y) + 0.5f) * scale, period,
                                      seed + static_cast<std::uint32_t>(o) * 7919u);
        weight += amplitude;
        amplitude *= 0.5f;
        period *= 2;
      }
      // Dividing by the summed amplitudes keeps the blend between dark and light for any octave
      // count; three octaves weigh 1 + 0.5 + 0.25 = 1.75.
      Put(img, x, y, glm::mix(dark, light, sum / weight));
    }
  }
  return img;
}

Pixmap MakeBrickTexture(int size, int rows, int columns, glm::vec4 brick, glm::vec4 mortarColor,
                        float mortar, std::uint32_t seed) {
  size = SafeSize(size);
  rows = Count(rows, size);
  columns = Count(columns, size);
  mortar = std::isfinite(mortar) ? std::clamp(mortar, 0.0f, 0.5f) : 0.08f;
  Pixmap img = Blank(size);
  const float rowHeight = static_cast<float>(size) / static_cast<float>(rows);
  const float brickWidth = static_cast<float>(size) / static_cast<float>(columns);
  // Measured from the row height for both directions, so upright and level joints are equally
  // thick.
  const float joint = mortar * rowHeight;
  for (int y = 0; y < size; ++y) {
    const float py = static_cast<float>(y) + 0.5f;
    const int row = std::min(rows - 1, static_cast<int>(py / rowHeight));
    const float inRowY = py - static_cast<float>(row) * rowHeight;
    const float shift = (row & 1) ? brickWidth * 0.5f : 0.0f;
    for (int x = 0; x < size; ++x) {
      float px = static_cast<float>(x) + 0.5f + shift;
      // Odd rows shift by half a brick and wrap. With size 64 and 4 columns, x = 56 becomes 64.5,
      // then 0.5, in column 0 like x = 0, so the brick cut by the edge has one shade on both
      // sides.
      if (px >= static_cast<float>(size)) px -= static_cast<float>(size);
      const int col = std::min(columns - 1, static_cast<int>(px / brickWidth));
      const float inBrickX = px - static_cast<float>(col) * brickWidth;
      const bool isJoint = inRowY < joint || inBrickX < joint;
      if (isJoint) {
        Put(img, x, y, mortarColor);
      } else {
        // Brightness varies from 0.85 to just under 1.15 per brick; channels pushed past 1 are
        // clamped when stored.
        const float shade = 0.85f + 0.3f * Hash(static_cast<std::uint32_t>(col),
                                                static_cast<std::uint32_t>(row), seed);
        Put(img, x, y, glm::vec4(glm::vec3(brick) * shade, brick.a));
      }
    }
  }
  return img;
}

Pixmap MakeStripeTexture(int size, int stripes, glm::vec4 colorA, glm::vec4 colorB, bool vertical) {
  size = SafeSize(size);
  stripes = Count(stripes, size);
  Pixmap img = Blank(size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Each stripe is a pair of bands, one per colour: size 8 with 2 stripes gives 4 bands of 2
      // pixels.
      const int band = Band(vertical ? x : y, size, stripes * 2);
      Put(img, x, y, (band & 1) ? colorB : colorA);
    }
  }
  return img;
}

Pixmap MakeGridTexture(int size, int cells, glm::vec4 background, glm::vec4 line, int lineWidth) {
  size = SafeSize(size);
  cells = Count(cells, size);
  lineWidth = std::max(1, lineWidth);
  Pixmap img = Blank(size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // A line starts each cell, so tiles meet with one line between them.
      const int cx = Band(x, size, cells), cy = Band(y, size, cells);
      const long long startX = static_cast<long long>(cx) * size / cells;
      const long long startY = static_cast<long long>(cy) * size / cells;
      const bool onLine = x - startX < lineWidth || y - startY < lineWidth;
      Put(img, x, y, onLine ? line : background);
    }
  }
  return img;
}

}  // namespace engine
