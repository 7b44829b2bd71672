/*
 * Keeps the enabled mesh renderers in one shared list and turns each one's fields into the mesh
 * id, material and matrix a draw needs. Enabling adds a renderer to the list; disabling or
 * destroying it takes it out. Mesh and texture names are looked up when asked for and the ids
 * kept, so the strings can change at any time.
 */
#include "engine/scene3d/MeshRenderer.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/res/FieldReader.h"
#include "engine/scene3d/MeshLibrary.h"
#include "engine/scene3d/TextureLibrary.h"

namespace engine {
namespace {
std::vector<MeshRenderer*>& Live() {
  static std::vector<MeshRenderer*> list;
  return list;
}

// Colours may leave out alpha: [r, g, b] is opaque.
void ReadColor(FieldReader& r, const char* field, glm::vec4& out, const std::string& who) {
  nlohmann::json j;
  // A missing field or a malformed value leaves `out` as it was.
  if (!r.Get(field, j)) return;
  const bool ok = j.is_array() && (j.size() == 3 || j.size() == 4) &&
                  std::all_of(j.begin(), j.end(), [](auto& v) { return v.is_number(); });
  if (!ok) {
    Log::Warning("MeshRenderer on '" + who + "': '" + field + "' is not [r, g, b(, a)]");
    return;
  }
  for (std::size_t i = 0; i < j.size(); ++i) out[static_cast<int>(i)] = j[i].get<float>();
  if (j.size() == 3) out.a = 1.0f;
}
}  // namespace

MeshRenderer::~MeshRenderer() { Leave(); }

// This is the live list itself, so no renderer may be enabled or disabled while a caller loops
// over it.
const std::vector<MeshRenderer*>& MeshRenderer::Active() { return Live(); }

void MeshRenderer::OnEnable() {
  if (_slot != kNoSlot) return;
  _slot = Live().size();
  Live().push_back(this);
}

void MeshRenderer::OnDisable() { Leave(); }

void MeshRenderer::Leave() {
  if (_slot == kNoSlot) return;
  auto& list = Live();
  // Swap with the last so leaving costs the same however many there are.
  list[_slot] = list.back();
  // With A, B, C in slots 0, 1, 2, A leaving moves C to slot 0, and C must learn that. When the
  // last one leaves it writes to itself here, so _slot is cleared only afterwards.
  list[_slot]->_slot = _slot;
  list.pop_back();
  _slot = kNoSlot;
}

MeshId MeshRenderer::meshId() const {
  auto& library = MeshLibrary::Instance();
  if (!_meshResolved || _meshName != mesh || _meshGeneration != library.generation()) {
    // Compares with the old name, so it must run before _meshName is overwritten. A retry after a
    // library change keeps the flag and does not warn again.
    if (_meshName != mesh) _meshWarned = false;
    _meshName = mesh;
    _meshId = library.Find(mesh);
    _meshGeneration = library.generation();
    _meshResolved = true;
    if (_meshId == kNoMesh && !_meshWarned) {
      _meshWarned = true;
      Log::Warning("MeshRenderer on '" + name() + "': unknown mesh '" + mesh + "'");
    }
  }
  return _meshId;
}

Material MeshRenderer::material() const {
  if (!_textureResolved || _textureName != texture) {
    _textureName = texture;
    _textureId = TextureLibrary::Instance().Find(texture);
    _textureResolved = true;
  }
  Material m;
  m.color = color;
  m.texture = _textureId;
  m.uvScale = uvScale;
  m.unlit = unlit;
  m.emissive = emissive;
  return m;
}

glm::mat4 MeshRenderer::ModelMatrix() const {
  glm::mat4 m = transform() ? transform()->LocalToWorld() : glm::mat4(1.0f);
  // Translating before scaling keeps size from stretching offset: with size 2 and offset 1, a
  // vertex at 0.5 lands at 0.5 * 2 + 1 = 2 in object space.
  if (offset != glm::vec3(0.0f)) m = glm::translate(m, offset);
  if (size != glm::vec3(1.0f)) m = glm::scale(m, size);
  return m;
}

void MeshRenderer::Read(FieldReader& r) {
  NF_FIELDS(r, mesh);
  ReadColor(r, "color", color, name());
  NF_FIELDS(r, texture, uvScale, unlit, emissive, offset, size);
}

MeshId MeshRenderer::RegisterMesh(const std::string& name, MeshData data) {
  return MeshLibrary::Instance().Register(name, std::move(data));
}

MeshId MeshRenderer::FindMesh(const std::string& name) {
  return MeshLibrary::Instance().Find(name);
}

}  // namespace engine
