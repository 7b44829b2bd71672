#pragma once
// GL buffers for registry meshes, rebuilt when the registry's version moves on.
#include <epoxy/gl.h>

#include <cstdint>
#include <unordered_map>
#include <unordered_set>

#include "engine/render/MeshRegistry.h"

namespace platform {

class GlMeshCache {
 public:
  explicit GlMeshCache(const engine::MeshRegistry& registry);
  ~GlMeshCache();
  GlMeshCache(const GlMeshCache&) = delete;
  GlMeshCache& operator=(const GlMeshCache&) = delete;

  // Binds the mesh's vertex array and returns its index count; 0 (nothing bound)
  // for an unknown or empty mesh.
  GLsizei Bind(engine::MeshId id);
  void Sweep();

  std::size_t Size() const { return _entries.size(); }

 private:
  struct Entry {
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei indexCount = 0;
    std::uint64_t version = 0;
  };

  void Upload(Entry& entry, const engine::MeshEntry& mesh);
  static void Free(Entry& entry);

  const engine::MeshRegistry& _registry;
  std::unordered_map<engine::MeshId, Entry> _entries;
  std::unordered_set<engine::MeshId> _warned;
  std::uint64_t _generation = 0;
};

}  // namespace platform
