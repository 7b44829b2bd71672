#pragma once
// Pixel data the renderer samples. The registry owns it; back ends upload a copy
// whenever `version` moves on.
#include <cstdint>
#include <vector>

namespace engine {

using TextureId = std::uint32_t;

// Id 0 always names a 1x1 opaque white texture, so "no texture" needs no branch.
inline constexpr TextureId kWhiteTexture = 0;
// Larger textures are refused: they would not fit most GPUs anyway.
inline constexpr int kMaxTextureSize = 8192;

enum class TextureFormat : std::uint8_t {
  RGBA8,  // 4 bytes per pixel, straight alpha
  A8,     // 1 byte per pixel of coverage; samples as white with that alpha
};

enum class TextureWrap : std::uint8_t { Repeat, Clamp };

struct TextureData {
  int width = 0;
  int height = 0;
  TextureFormat format = TextureFormat::RGBA8;
  std::vector<std::uint8_t> pixels;  // rows top first, tightly packed
  std::uint64_t version = 0;
  bool filterLinear = true;
  TextureWrap wrap = TextureWrap::Repeat;
};

constexpr int BytesPerPixel(TextureFormat format) { return format == TextureFormat::A8 ? 1 : 4; }

}  // namespace engine
