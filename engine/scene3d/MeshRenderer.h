#pragma once
// Draws a mesh at its object's transform. Built-in meshes are unit sized ("box" 1x1x1,
// "sphere" diameter 1, "cylinder" and "capsule" 1 tall, diameter 1, "plane" 1x1 facing up);
// the transform's scale sizes them.
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/res/ComponentRegistry.h"

namespace engine {

class MeshRenderer : public Component {
  NF_COMPONENT(MeshRenderer)
 public:
  std::string mesh = "box";  // a built-in name or one added with RegisterMesh
  glm::vec4 color{1.0f};
  std::string texture;  // a procedural texture name or a picture path; empty: none
  glm::vec2 uvScale{1.0f};
  bool unlit = false;
  glm::vec3 emissive{0.0f};
  glm::vec3 offset{0.0f};  // local offset of the mesh from the object
  glm::vec3 size{1.0f};    // local scale of the mesh on top of the transform

  ~MeshRenderer() override;
  MeshId meshId() const;
  Material material() const;
  // The object's world matrix * translate(offset) * scale(size).
  glm::mat4 ModelMatrix() const;
  void Read(FieldReader& r) override;
  void OnEnable() override;
  void OnDisable() override;

  // Named meshes made in code (gun models, soldier parts).
  static MeshId RegisterMesh(const std::string& name, MeshData data);
  static MeshId FindMesh(const std::string& name);

  // Every renderer that is enabled on an active object, in no particular order.
  static const std::vector<MeshRenderer*>& Active();

 private:
  void Leave();
  // Names resolved last time; ids are looked up again when the string changes or, for a
  // mesh, when the library gains names (meshes made in code may come after the renderer).
  mutable std::string _meshName, _textureName;
  mutable MeshId _meshId = kNoMesh;
  mutable unsigned _meshGeneration = 0;
  mutable bool _meshWarned = false;
  mutable TextureId _textureId = 0;
  mutable bool _meshResolved = false, _textureResolved = false;
  std::size_t _slot = kNoSlot;
  static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);
};

}  // namespace engine
