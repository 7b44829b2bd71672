/*
 * Moves RGBA8 pictures between memory and PNG files through the stb libraries, and reverses row
 * order for buffers stored bottom row first. Saving checks the picture before handing its raw
 * buffer over, and loading fills the picture only once decoding has succeeded. FlipRows works on
 * bare pixels, so it depends on the caller for a buffer of the stated size.
 */
#include "engine/render/Pixmap.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <cstring>

#include "engine/core/Log.h"

namespace engine {

bool SavePng(const std::string& path, const Pixmap& img) {
  if (!img.Valid()) {
    Log::Error("png: not saving " + path +
               ": image is empty or its pixel buffer is the wrong size");
    return false;
  }
  if (stbi_write_png(path.c_str(), img.width, img.height, 4, img.rgba.data(), img.width * 4) == 0) {
    Log::Error("png: cannot write " + path);
    return false;
  }
  return true;
}

bool LoadPng(const std::string& path, Pixmap& out) {
  int w = 0, h = 0, channels = 0;
  // The final 4 asks for RGBA output whatever the file holds, which is why the copy below counts 4
  // bytes per pixel and ignores channels. On failure out keeps its old contents.
  stbi_uc* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
  if (data == nullptr) {
    const char* why = stbi_failure_reason();
    Log::Error("png: cannot read " + path + ": " + (why ? why : "unknown error"));
    return false;
  }
  out.width = w;
  out.height = h;
  out.rgba.assign(data, data + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  stbi_image_free(data);
  return true;
}

void FlipRows(std::uint8_t* pixels, int width, int height, int bytesPerPixel) {
  if (pixels == nullptr || width <= 0 || height <= 1) return;
  const std::size_t stride =
      static_cast<std::size_t>(width) * static_cast<std::size_t>(bytesPerPixel);
  std::vector<std::uint8_t> row(stride);
  // Swaps the outer rows and works inward. With height 5, rows 0 and 4 swap, then 1 and 3, and row
  // 2 stays put.
  for (int y = 0; y < height / 2; ++y) {
    std::uint8_t* top = pixels + static_cast<std::size_t>(y) * stride;
    std::uint8_t* bottom = pixels + static_cast<std::size_t>(height - 1 - y) * stride;
    std::memcpy(row.data(), top, stride);
    std::memcpy(top, bottom, stride);
    std::memcpy(bottom, row.data(), stride);
  }
}

}  // namespace engine
