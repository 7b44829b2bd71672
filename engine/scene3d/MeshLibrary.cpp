/*
 * Maps mesh names to ids in the global registry, where the geometry itself is kept. Register and
 * Find both add the built-ins first, so callers need no setup call, and the generation counter
 * tells holders of cached ids when to ask again.
 */
#include "engine/scene3d/MeshLibrary.h"

#include "engine/render/MeshBuilders.h"
#include "engine/render/MeshRegistry.h"

namespace engine {

MeshLibrary& MeshLibrary::Instance() {
  static MeshLibrary library;
  return library;
}

void MeshLibrary::AddBuiltIns() {
  if (_builtIns) return;
  // The generation stays put here: no earlier lookup can have missed a built-in, since Find adds
  // them before it searches.
  _builtIns = true;
  auto& reg = MeshRegistry::Global();
  _byName.emplace("box", reg.Add(MakeBox(glm::vec3(1.0f))));
  _byName.emplace("sphere", reg.Add(MakeSphere(0.5f, 24)));
  _byName.emplace("cylinder", reg.Add(MakeCylinder(0.5f, 1.0f, 20)));
  _byName.emplace("capsule", reg.Add(MakeCapsule(0.5f, 1.0f, 20)));
  _byName.emplace("plane", reg.Add(MakePlane(1.0f, 1.0f)));
}

MeshId MeshLibrary::Register(const std::string& name, MeshData data) {
  // Makes "box" a taken name even on the very first call, so registering it updates the built-in
  // under its existing id.
  AddBuiltIns();
  auto& reg = MeshRegistry::Global();
  if (auto it = _byName.find(name); it != _byName.end()) {
    // A mesh destroyed behind our back gets a new id under the same name.
    if (reg.Get(it->second) && reg.Update(it->second, std::move(data))) return it->second;
    _byName.erase(it);
  }
  const MeshId id = reg.Add(std::move(data));
  _byName.emplace(name, id);
  ++_generation;
  return id;
}

MeshId MeshLibrary::Find(const std::string& name) {
  AddBuiltIns();
  auto it = _byName.find(name);
  return it == _byName.end() ? kNoMesh : it->second;
}

bool MeshLibrary::Has(const std::string& name) { return Find(name) != kNoMesh; }

}  // namespace engine
