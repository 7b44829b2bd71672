/*
 * Uploads registry meshes to the GPU the first time they are bound and again when their version
 * differs from the uploaded one. Bind looks the mesh up in the registry on each call, while Sweep
 * frees the buffers of meshes the registry no longer has. The registry is held by reference and
 * must outlive the cache, and the GL context must still be current when the cache is destroyed.
 */
#include "platform/gl/GlMeshCache.h"

#include <cstddef>
#include <string>

#include "engine/core/Log.h"

namespace platform {
namespace {
// Limits both the log lines and the growth of _warned.
constexpr std::size_t kMaxWarnings = 32;
}  // namespace

GlMeshCache::GlMeshCache(const engine::MeshRegistry& registry)
    : _registry(registry), _generation(registry.Generation()) {}

GlMeshCache::~GlMeshCache() {
  for (auto& [id, entry] : _entries) Free(entry);
}

void GlMeshCache::Free(Entry& entry) {
  glDeleteVertexArrays(1, &entry.vao);
  glDeleteBuffers(1, &entry.vbo);
  glDeleteBuffers(1, &entry.ibo);
  // Back to vao 0, which Upload and Bind take to mean that no buffers exist.
  entry = Entry{};
}

void GlMeshCache::Sweep() {
  // The registry's generation tells whether a walk over the entries is needed at all.
  if (_registry.Generation() == _generation) return;
  _generation = _registry.Generation();
  for (auto it = _entries.begin(); it != _entries.end();) {
    if (_registry.Get(it->first) == nullptr) {
      Free(it->second);
      it = _entries.erase(it);
    } else {
      ++it;
    }
  }
}

void GlMeshCache::Upload(Entry& entry, const engine::MeshEntry& mesh) {
  // A new version of a mesh refills the existing buffers under the same names.
  if (entry.vao == 0) {
    glGenVertexArrays(1, &entry.vao);
    glGenBuffers(1, &entry.vbo);
    glGenBuffers(1, &entry.ibo);
  }
  using engine::Vertex3D;
  // Bound first because the vertex array records the index buffer and attribute layout set below;
  // drawing later needs only this one bind.
  glBindVertexArray(entry.vao);
  glBindBuffer(GL_ARRAY_BUFFER, entry.vbo);
  glBufferData(GL_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(mesh.data.vertices.size() * sizeof(Vertex3D)),
               mesh.data.vertices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(mesh.data.indices.size() * sizeof(std::uint32_t)),
               mesh.data.indices.data(), GL_STATIC_DRAW);
  const GLsizei stride = sizeof(Vertex3D);
  auto attrib = [&](GLuint index, GLint count, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, count, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offset));
  };
  attrib(0, 3, offsetof(Vertex3D, pos));
  attrib(1, 3, offsetof(Vertex3D, normal));
  attrib(2, 2, offsetof(Vertex3D, uv));
  attrib(3, 4, offsetof(Vertex3D, color));
  entry.indexCount = static_cast<GLsizei>(mesh.data.indices.size());
  entry.version = mesh.version;
}

GLsizei GlMeshCache::Bind(engine::MeshId id) {
  const engine::MeshEntry* mesh = _registry.Get(id);
  if (mesh == nullptr) {
    if (_warned.size() < kMaxWarnings && _warned.insert(id).second) {
      engine::Log::Warning("gl: unknown mesh " + std::to_string(id) + "; not drawn");
    }
    return 0;
  }
  // A mesh seen for the first time gets an empty entry here, whose vao of 0 triggers the upload.
  Entry& entry = _entries[id];
  if (entry.vao == 0 || entry.version != mesh->version) Upload(entry, *mesh);
  if (entry.indexCount == 0) return 0;
  glBindVertexArray(entry.vao);
  return entry.indexCount;
}

}  // namespace platform
