#pragma once
// Meshes by name in the global mesh registry: the unit built-ins ("box", "sphere",
// "cylinder", "capsule", "plane") made once on first use, and meshes the game makes in
// code. Registering a taken name replaces its triangles and keeps its id.
#include <string>
#include <unordered_map>

#include "engine/render/Mesh.h"

namespace engine {

class MeshLibrary {
 public:
  static MeshLibrary& Instance();

  MeshId Register(const std::string& name, MeshData data);
  // kNoMesh for a name nobody registered.
  MeshId Find(const std::string& name);
  bool Has(const std::string& name);
  // Grows whenever a name gets a new id, so cached lookups know to look again.
  unsigned generation() const { return _generation; }

 private:
  void AddBuiltIns();
  bool _builtIns = false;
  unsigned _generation = 0;
  std::unordered_map<std::string, MeshId> _byName;
};

}  // namespace engine
