/*
 * Keeps the object tree and turns local poses into world ones. Ownership runs downwards: a
 * parent's child list or a scene's root list holds the shared pointers, while the link up to the
 * parent is a raw pointer. World matrices, rotations and rectangle sizes are not cached; each call
 * walks up the parents, so a changed local field shows at once. Siblings finds the list an object
 * sits in for the methods that reorder or move it, and SetParent also has the World wake or sleep
 * the tree when its live state changes.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Transform* Transform::parent() const { return _parent ? _parent->transform() : nullptr; }

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return _children[static_cast<std::size_t>(index)]->transform();
}

// Takes one name off the path per turn: "a/b" looks for "a" here, then for "b" among the children
// of that. An empty path gives this transform itself.
Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    const Transform* next = nullptr;
    // An object waiting for destruction stays in the list until it is processed; skipping it lets
    // a replacement with the same name be found.
    for (auto& c : at->_children)
      if (c->name() == head && !c->IsDestroyPending()) {
        next = c->transform();
        break;
      }
    if (!next) return nullptr;
    at = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<Transform*>(at);
}

// Null for a detached object, which has neither a parent nor a scene.
std::vector<std::shared_ptr<GameObject>>* Transform::Siblings() const {
  if (_parent) return &_parent->_transform._children;
  if (_owner->_scene) return &_owner->_scene->_roots;
  return nullptr;
}

int Transform::GetSiblingIndex() const {
  auto* list = Siblings();
  if (!list) return 0;
  for (std::size_t i = 0; i < list->size(); ++i)
    if ((*list)[i].get() == _owner) return static_cast<int>(i);
  return 0;
}

void Transform::SetSiblingIndex(int index) {
  auto* list = Siblings();
  if (!list) return;
  auto it = std::find_if(list->begin(), list->end(), [&](auto& p) { return p.get() == _owner; });
  if (it == list->end()) return;
  // The list may be the only owner, so this copy keeps the object alive between erase and insert.
  auto hold = *it;
  list->erase(it);
  // Clamped after the erase, so the size no longer counts this object: among 3 siblings the
  // highest index is 2, which is where SetAsLastSibling's huge value ends up.
  index = std::clamp(index, 0, static_cast<int>(list->size()));
  list->insert(list->begin() + index, std::move(hold));
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

// The walk starts at this transform, so it counts as its own child; SetParent relies on that to
// refuse an object as its own parent.
bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent())
    if (t == other) return true;
  return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent()) {
    // A root that is already in a scene has nothing to do. A detached object also has a null
    // parent, but goes on so that AddRoot can give it a scene.
    if (!newParent && _owner->scene()) return;
    if (newParent) return;
  }
  if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
  auto& w = World::Instance();
  // The live state and the world matrix depend on the parent chain, so both are read before any
  // link changes.
  const bool wasLive = _owner->scene() && _owner->activeInHierarchy();
  const glm::mat4 world = LocalToWorld();

  std::shared_ptr<GameObject> hold;
  if (auto* list = Siblings()) {
    auto it = std::find_if(list->begin(), list->end(), [&](auto& p) { return p.get() == _owner; });
    if (it != list->end()) {
      hold = *it;
      list->erase(it);
    }
  }
  // A detached object is in no list, so its shared pointer comes from the object itself; some
  // shared pointer must already own it.
  if (!hold) hold = std::static_pointer_cast<GameObject>(_owner->shared_from_this());

  Scene* scene = _owner->scene();
  if (newParent) {
    GameObject* p = newParent->gameObject();
    _parent = p;
    _owner->SetSceneRecursive(p->scene());
    p->transform()->_children.push_back(std::move(hold));
  } else {
    _parent = nullptr;
    w.AddRoot(std::move(hold), scene ? scene : &w.ActiveScene());
  }

  if (worldPositionStays) {
    glm::mat4 parentWorld = newParent ? newParent->LocalToWorld() : glm::mat4(1.0f);
    // World is parentWorld * local, so the inverse gives local back: under an unrotated, unscaled
    // parent at x = 10, an object at world x = 12 gets local x = 2.
    glm::mat4 local = glm::inverse(parentWorld) * world;
    localPosition = glm::vec3(local[3]);
    glm::vec3 sx(local[0]), sy(local[1]), sz(local[2]);
    localScale = {glm::length(sx), glm::length(sy), glm::length(sz)};
    // The columns are divided by their lengths to leave pure rotation; with a zero length the old
    // rotation stays.
    if (localScale.x > 0 && localScale.y > 0 && localScale.z > 0)
      localRotation =
          glm::quat_cast(glm::mat3(sx / localScale.x, sy / localScale.y, sz / localScale.z));
  }

  const bool isLive = _owner->scene() && _owner->activeInHierarchy();
  if (wasLive && !isLive) w.SleepTree(*_owner);
  if (!wasLive && isLive) w.WakeTree(*_owner);
}

glm::mat4 Transform::LocalMatrix() const {
  // A point is scaled first, then rotated, then moved.
  glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition);
  m *= glm::toMat4(localRotation);
  return glm::scale(m, localScale);
}

glm::mat4 Transform::LocalToWorld() const {
  glm::mat4 m = LocalMatrix();
  for (const Transform* p = parent(); p; p = p->parent()) m = p->LocalMatrix() * m;
  return m;
}

glm::vec3 Transform::position() const { return glm::vec3(LocalToWorld()[3]); }

void Transform::SetPosition(const glm::vec3& world) {
  if (auto* p = parent())
    localPosition = glm::vec3(glm::inverse(p->LocalToWorld()) * glm::vec4(world, 1.0f));
  else
    localPosition = world;
}

glm::quat Transform::rotation() const {
  glm::quat q = localRotation;
  for (const Transform* p = parent(); p; p = p->parent()) q = p->localRotation * q;
  return q;
}

void Transform::SetRotation(const glm::quat& world) {
  if (auto* p = parent())
    localRotation = glm::inverse(p->rotation()) * world;
  else
    localRotation = world;
}

glm::vec3 Transform::eulerAngles() const { return glm::degrees(glm::eulerAngles(rotation())); }

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
  localRotation = glm::quat(glm::radians(degrees));
}

// Forward is +Z, up +Y, right +X.
glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }

// Anchors give a share of the parent and sizeDelta is added: parent width 800, anchors 0.25 to
// 0.75 and a delta of 20 make 800 * 0.5 + 20 = 420. Equal anchors leave just the delta.
glm::vec2 Transform::RectSize() const {
  const Transform* p = parent();
  if (rect.sizeFromCanvas || !p) return rect.sizeDelta;
  glm::vec2 ps = p->RectSize();
  return ps * (rect.anchorMax - rect.anchorMin) + rect.sizeDelta;
}

}  // namespace engine
