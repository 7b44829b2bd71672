/*
 * Resolves a picture path to a texture and its pixel size, loading it on the first request and
 * answering from a map afterwards. Get calls Load on a miss and stores failures too, so a bad path
 * warns once and is not tried again before Clear.
 */
#include "engine/ui/SpriteCache.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/render/Pixmap.h"
#include "engine/render/TextureRegistry.h"
#include "engine/res/Resources.h"

namespace engine {
namespace {
// Paths come from content; keep a runaway one from flooding the log.
std::string Shown(const std::string& path) {
  return path.size() > 160 ? path.substr(0, 160) + "..." : path;
}
}  // namespace

const SpriteCache::Sprite& SpriteCache::Get(const std::string& path) {
  auto it = _sprites.find(path);
  // A texture destroyed behind our back is loaded again.
  if (it != _sprites.end() && it->second.ok && !_textures.Get(it->second.texture)) {
    // The stale entry must go first: emplace does not overwrite an existing key, so the dead
    // texture would stay.
    _sprites.erase(it);
    it = _sprites.end();
  }
  if (it == _sprites.end()) it = _sprites.emplace(path, Load(path)).first;
  // The reference outlives later insertions, but not Clear or the reloading of this path.
  return it->second;
}

SpriteCache::Sprite SpriteCache::Load(const std::string& path) {
  Sprite s;
  std::string file;
  if (path.starts_with(kDataPicturePrefix)) {
    // "data:a/b.png" leaves "a/b.png"; a refused path leaves file empty and ends in the warning
    // below.
    const std::string rel = path.substr(std::string_view(kDataPicturePrefix).size());
    // Pictures the game cached in its data folder, and nothing outside it.
    if (!rel.empty() && rel.front() != '/' && rel.find("..") == std::string::npos &&
        rel.find('\0') == std::string::npos)
      file = Application::DataPath() + "/" + rel;
  } else if (const auto item = Resources::Locate(path, ResourceKind::Picture)) {
    file = item->file;
  }
  if (file.empty()) {
    Log::Warning("ui: picture '" + Shown(path) + "' not found; drawing its colour instead");
    return s;
  }
  Pixmap img;
  if (!LoadPng(file, img) || !img.Valid()) {
    Log::Warning("ui: picture '" + Shown(path) + "' could not be read; drawing its colour instead");
    return s;
  }
  s.texture = _textures.CreateFromImage(img, true, TextureWrap::Clamp);
  s.size = {img.width, img.height};
  s.ok = s.texture != kWhiteTexture;
  return s;
}

void SpriteCache::Clear() {
  // Failed entries hold kWhiteTexture, which is not this cache's to destroy.
  for (auto& [path, s] : _sprites)
    if (s.ok) _textures.Destroy(s.texture);
  _sprites.clear();
}

}  // namespace engine
