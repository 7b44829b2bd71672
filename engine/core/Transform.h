#pragma once
// Position in the hierarchy plus the 3D pose and the UI rectangle. Every
// object has one; the rectangle is only meaningful under a canvas.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

struct RectData {
  glm::vec2 anchorMin{0.5f, 0.5f};
  glm::vec2 anchorMax{0.5f, 0.5f};
  glm::vec2 pivot{0.5f, 0.5f};
  glm::vec2 anchoredPosition{0.0f, 0.0f};
  glm::vec2 sizeDelta{100.0f, 100.0f};
  float anchoredZ = 0.0f;
  // A canvas sets its own size from the screen; its rect ignores the parent.
  bool sizeFromCanvas = false;
};

class Transform {
 public:
  explicit Transform(GameObject* owner) : _owner(owner) {}

  GameObject* gameObject() const { return _owner; }
  Transform* parent() const;
  int childCount() const { return static_cast<int>(_children.size()); }
  Transform* GetChild(int index) const;
  // Direct child by name; a name with '/' walks a path of children.
  Transform* Find(std::string_view nameOrPath) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  // Re-parents; worldPositionStays=false keeps the local layout (what the
  // window framework relies on). nullptr makes it a root of its scene.
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  bool IsChildOf(const Transform* other) const;

  // Local pose.
  glm::vec3 localPosition{0.0f};
  glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale{1.0f};
  RectData rect;

  glm::mat4 LocalMatrix() const;
  glm::mat4 LocalToWorld() const;
  glm::vec3 position() const;
  void SetPosition(const glm::vec3& world);
  glm::quat rotation() const;
  void SetRotation(const glm::quat& world);
  glm::vec3 eulerAngles() const;  // degrees
  void SetLocalEulerAngles(const glm::vec3& degrees);
  glm::vec3 forward() const;
  glm::vec3 right() const;
  glm::vec3 up() const;

  // UI: rectangle size in canvas units, from the anchors and the parent's rect.
  glm::vec2 RectSize() const;

  const std::vector<std::shared_ptr<GameObject>>& Children() const { return _children; }

 private:
  friend class GameObject;
  friend class Scene;
  friend class World;
  friend class ContentBuilder;
  // The list this object sits in: its parent's children or its scene's roots.
  std::vector<std::shared_ptr<GameObject>>* Siblings() const;
  GameObject* _owner;
  GameObject* _parent = nullptr;
  std::vector<std::shared_ptr<GameObject>> _children;
};

}  // namespace engine
