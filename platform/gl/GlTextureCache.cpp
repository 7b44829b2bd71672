/*
 * Keeps one GL texture per registry id and brings it up to date lazily. Bind looks the id up in
 * the registry, compares versions and calls Upload when the copy is absent or old; Sweep drops
 * copies whose id the registry no longer knows. Construction, destruction and these calls all need
 * the GL context current. Bind works on the active texture unit, so callers select unit 0 first.
 */
#include "platform/gl/GlTextureCache.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace platform {
namespace {
// Past this many distinct bad ids the log stays quiet rather than flood.
constexpr std::size_t kMaxWarnings = 32;

// Mesa's CPU rasterisers filter anisotropically by a slow path that can hold one frame for
// seconds or, with multisampling, minutes; plain trilinear looks nearly the same there.
bool IsSoftwareRenderer() {
  const char* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  if (name == nullptr) return false;
  const std::string renderer(name);
  for (const char* cpu : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"}) {
    if (renderer.find(cpu) != std::string::npos) return true;
  }
  return false;
}
}  // namespace

// Anisotropy stays at 1, meaning off, unless the driver is a hardware one with the extension; then
// it is the driver's limit, capped at 8.
GlTextureCache::GlTextureCache(const engine::TextureRegistry& registry)
    : _registry(registry), _generation(registry.Generation()) {
  if (IsSoftwareRenderer()) {
    engine::Log::Info("gl: software renderer; anisotropic filtering off");
  } else if (epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic")) {
    GLfloat maxAniso = 1.0f;
    glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &maxAniso);
    _maxAnisotropy = std::min(8.0f, maxAniso);
  }
}

GlTextureCache::~GlTextureCache() {
  for (auto& [id, entry] : _entries) glDeleteTextures(1, &entry.texture);
}

// An unchanged generation ends the sweep at once, so calling it every frame costs one comparison.
// Otherwise each cached id is looked up again.
void GlTextureCache::Sweep() {
  if (_registry.Generation() == _generation) return;
  _generation = _registry.Generation();
  for (auto it = _entries.begin(); it != _entries.end();) {
    if (_registry.Get(it->first) == nullptr) {
      glDeleteTextures(1, &it->second.texture);
      it = _entries.erase(it);
    } else {
      ++it;
    }
  }
}

GLuint GlTextureCache::Upload(engine::TextureId id, const engine::TextureData& data) {
  Entry& entry = _entries[id];
  // A new map entry starts with texture 0, which GL does not hand out as a name, so zero marks an
  // entry that has no storage yet.
  const bool fresh = entry.texture == 0;
  if (fresh) glGenTextures(1, &entry.texture);
  glBindTexture(GL_TEXTURE_2D, entry.texture);

  const bool alpha = data.format == engine::TextureFormat::A8;
  const GLenum format = alpha ? GL_RED : GL_RGBA;
  const GLint internal = alpha ? GL_R8 : GL_RGBA8;
  // Rows are tightly packed. With GL's default alignment of 4, an A8 row 5 pixels wide would be
  // read as 8 bytes and the image would skew.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Same size and format means the storage can be refilled in place; otherwise it is allocated
  // anew under the same GL name.
  if (!fresh && entry.width == data.width && entry.height == data.height &&
      entry.format == data.format) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, data.width, data.height, format, GL_UNSIGNED_BYTE,
                    data.pixels.data());
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, internal, data.width, data.height, 0, format, GL_UNSIGNED_BYTE,
                 data.pixels.data());
  }

  // Mipmaps only for tiling surface textures; UI and atlases are drawn near 1:1.
  const bool mipmaps = data.filterLinear && data.wrap == engine::TextureWrap::Repeat;
  const GLint wrap = data.wrap == engine::TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, data.filterLinear ? GL_LINEAR : GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  mipmaps ? GL_LINEAR_MIPMAP_LINEAR : (data.filterLinear ? GL_LINEAR : GL_NEAREST));
  // Mipmaps are made after the pixels are in place and again on every upload, or the smaller
  // levels would still show the old image.
  if (mipmaps) {
    glGenerateMipmap(GL_TEXTURE_2D);
    if (_maxAnisotropy > 1.0f) {
      glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, _maxAnisotropy);
    }
  }
  if (alpha) {
    // Coverage samples as white with that alpha, whatever the shader does with it.
    const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
  }

  // Recording the version is what lets Bind skip the upload next time.
  entry.version = data.version;
  entry.width = data.width;
  entry.height = data.height;
  entry.format = data.format;
  return entry.texture;
}

void GlTextureCache::Bind(engine::TextureId id) {
  const engine::TextureData* data = _registry.Get(id);
  if (data == nullptr) {
    // The size test comes first, so once the set is full no more ids are added and it stays
    // bounded. insert reports false for an id already warned about.
    if (_warned.size() < kMaxWarnings && _warned.insert(id).second) {
      engine::Log::Warning("gl: unknown texture " + std::to_string(id) + "; drawing white");
    }
    id = engine::kWhiteTexture;
    data = _registry.Get(id);
  }
  auto it = _entries.find(id);
  if (it != _entries.end() && it->second.version == data->version) {
    glBindTexture(GL_TEXTURE_2D, it->second.texture);
    return;
  }
  // Upload leaves the texture bound, so no second bind is needed.
  Upload(id, *data);
}

}  // namespace platform
