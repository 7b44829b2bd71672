#pragma once
// Every mesh the game draws, by id. Shared like the texture registry: Global() for
// the game and its renderer, private instances for tests. Main thread only.
#include <cstdint>
#include <unordered_map>

#include "engine/render/Mesh.h"

namespace engine {

struct MeshEntry {
  MeshData data;
  std::uint64_t version = 0;
  glm::vec3 boundsMin{0.0f};
  glm::vec3 boundsMax{0.0f};
};

class MeshRegistry {
 public:
  static MeshRegistry& Global();

  // Triangles with an index past the vertex list are dropped with a warning; a
  // trailing partial triangle is cut.
  MeshId Add(MeshData mesh);
  bool Update(MeshId id, MeshData mesh);
  void Destroy(MeshId id);

  // nullptr for an unknown id.
  const MeshEntry* Get(MeshId id) const;

  std::uint64_t Generation() const { return _generation; }
  std::size_t Count() const { return _meshes.size(); }

 private:
  static void Sanitize(MeshData& mesh);
  MeshEntry MakeEntry(MeshData mesh);

  std::unordered_map<MeshId, MeshEntry> _meshes;
  MeshId _nextId = 1;
  std::uint64_t _generation = 0;
  std::uint64_t _nextVersion = 1;
};

}  // namespace engine
