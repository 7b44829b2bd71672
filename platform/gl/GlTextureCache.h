#pragma once
// GL copies of registry textures, uploaded on first use and again when the
// registry's version for that id moves on.
#include <epoxy/gl.h>

#include <cstdint>
#include <unordered_map>
#include <unordered_set>

#include "engine/render/TextureRegistry.h"

namespace platform {

class GlTextureCache {
 public:
  explicit GlTextureCache(const engine::TextureRegistry& registry);
  ~GlTextureCache();
  GlTextureCache(const GlTextureCache&) = delete;
  GlTextureCache& operator=(const GlTextureCache&) = delete;

  // Binds the texture to unit 0. Unknown ids bind white (logged once).
  void Bind(engine::TextureId id);
  // Frees textures the registry no longer has. Cheap when nothing was destroyed.
  void Sweep();

  std::size_t Size() const { return _entries.size(); }

 private:
  struct Entry {
    GLuint texture = 0;
    std::uint64_t version = 0;
    int width = 0, height = 0;
    engine::TextureFormat format = engine::TextureFormat::RGBA8;
  };

  GLuint Upload(engine::TextureId id, const engine::TextureData& data);

  const engine::TextureRegistry& _registry;
  std::unordered_map<engine::TextureId, Entry> _entries;
  std::unordered_set<engine::TextureId> _warned;
  std::uint64_t _generation = 0;
  float _maxAnisotropy = 1.0f;
};

}  // namespace platform
