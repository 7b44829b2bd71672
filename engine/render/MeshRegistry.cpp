/*
 * Stores meshes by id and keeps their index lists within their vertex lists. Add and Update both
 * send the incoming mesh through MakeEntry, which cleans it, measures its bounds and stamps it
 * with a version from one counter shared by all entries. A new version under an id means new
 * content, while the generation moves only when an entry is erased.
 */
#include "engine/render/MeshRegistry.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

MeshRegistry& MeshRegistry::Global() {
  static MeshRegistry registry;
  return registry;
}

void MeshRegistry::Sanitize(MeshData& mesh) {
  if (mesh.indices.size() % 3 != 0) {
    Log::Warning("mesh: index count " + std::to_string(mesh.indices.size()) +
                 " is not a whole number of triangles; cutting the rest");
    mesh.indices.resize(mesh.indices.size() - mesh.indices.size() % 3);
  }
  const std::size_t count = mesh.vertices.size();
  std::size_t kept = 0;
  std::size_t dropped = 0;
  // Compacts in place: kept never passes i, so no unread index is overwritten. With three
  // triangles and a bad middle one, the third moves to slots 3 to 5 and the list shrinks to 6.
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
    if (a >= count || b >= count || c >= count) {
      ++dropped;
      continue;
    }
    mesh.indices[kept++] = a;
    mesh.indices[kept++] = b;
    mesh.indices[kept++] = c;
  }
  mesh.indices.resize(kept);
  if (dropped > 0) {
    Log::Warning("mesh: dropped " + std::to_string(dropped) +
                 " triangles that point past the vertex list");
  }
}

MeshEntry MeshRegistry::MakeEntry(MeshData mesh) {
  Sanitize(mesh);
  MeshEntry entry;
  // Bounds cover every vertex, even those no triangle uses. A mesh without vertices keeps both
  // corners at zero.
  if (!mesh.vertices.empty()) {
    entry.boundsMin = entry.boundsMax = mesh.vertices.front().pos;
    for (const Vertex3D& v : mesh.vertices) {
      entry.boundsMin = glm::min(entry.boundsMin, v.pos);
      entry.boundsMax = glm::max(entry.boundsMax, v.pos);
    }
  }
  entry.data = std::move(mesh);
  entry.version = _nextVersion++;
  return entry;
}

MeshId MeshRegistry::Add(MeshData mesh) {
  const MeshId id = _nextId++;
  _meshes.emplace(id, MakeEntry(std::move(mesh)));
  return id;
}

bool MeshRegistry::Update(MeshId id, MeshData mesh) {
  auto it = _meshes.find(id);
  if (it == _meshes.end()) {
    Log::Warning("mesh: update of unknown id " + std::to_string(id));
    return false;
  }
  it->second = MakeEntry(std::move(mesh));
  return true;
}

void MeshRegistry::Destroy(MeshId id) {
  if (_meshes.erase(id) > 0) ++_generation;
}

// The pointer survives other Adds, since unordered_map does not move its elements, but Destroy of
// this id ends it. Update assigns into the same entry, so a held pointer then shows the new mesh.
const MeshEntry* MeshRegistry::Get(MeshId id) const {
  auto it = _meshes.find(id);
  return it == _meshes.end() ? nullptr : &it->second;
}

}  // namespace engine
