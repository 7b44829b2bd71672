#pragma once
// An RGBA8 picture in memory (screenshots, procedural textures) and PNG files.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct Pixmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // rows top first, 4 bytes per pixel

  bool Valid() const {
    return width > 0 && height > 0 &&
           rgba.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  }
  // Pixel (x, y) from the top-left; the caller keeps x and y in range.
  const std::uint8_t* At(int x, int y) const {
    return rgba.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                          static_cast<std::size_t>(x)) *
                             4;
  }
};

// Both log the reason and return false on failure.
bool SavePng(const std::string& path, const Pixmap& img);
bool LoadPng(const std::string& path, Pixmap& out);

// Turns rows upside down in place (GL reads bottom row first).
void FlipRows(std::uint8_t* pixels, int width, int height, int bytesPerPixel);

}  // namespace engine
