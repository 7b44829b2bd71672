/*
 * Defines the node of the scene tree: a named object that holds its transform by value and shares
 * ownership of its components. The component queries are templates that match by dynamic_cast and
 * skip components waiting to be destroyed. The single-object queries are the base on which the
 * child and parent searches are built.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

// A declaration is enough for the class itself. The full type is included below it, ahead of the
// template bodies that call its members.
class Component;
class Scene;

class GameObject : public Object {
 public:
  explicit GameObject(std::string name = "GameObject");
  ~GameObject() override;

  // Makes an object as a root of the active scene (or under parent). The new
  // object is active; its components wake as they are added.
  static GameObject* Create(std::string name, Transform* parent = nullptr);
  // First active object with this name anywhere in the loaded scenes; a path
  // "A/B/C" is matched from a root.
  static GameObject* Find(std::string_view nameOrPath);

  const std::string& name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  const std::string& tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return _tag == tag; }
  int layer() const { return _layer; }
  void SetLayer(int layer) { _layer = layer; }

  Transform* transform() { return &_transform; }
  const Transform* transform() const { return &_transform; }
  Scene* scene() const { return _scene; }

  bool activeSelf() const { return _activeSelf; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  // T must derive from Component. The component is stored and woken inside Attach before this
  // returns, and the object keeps ownership, so the caller gets a plain pointer.
  template <class T, class... A>
  T* AddComponent(A&&... args) {
    auto c = std::make_shared<T>(std::forward<A>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  // Adds a component made elsewhere (the content loader does this).
  Component* Attach(std::shared_ptr<Component> component, bool wake = true);

  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  // This is the live list: attaching a component while iterating over it can invalidate the
  // iterators.
  const std::vector<std::shared_ptr<Component>>& Components() const { return _components; }

  // Walks this object and its descendants depth-first, parents first.
  void ForEachInTree(const std::function<void(GameObject&)>& fn);

 private:
  friend class Transform;
  friend class Scene;
  friend class World;
  void SetSceneRecursive(Scene* scene);

  std::string _name;
  std::string _tag = "Untagged";
  int _layer = 0;
  // This object's own switch only; it can be true while an inactive parent keeps the object
  // inactive in the hierarchy.
  bool _activeSelf = true;
  Transform _transform{this};
  // Null until the object is placed in a scene; SetActive then changes the flag without calling
  // the world.
  Scene* _scene = nullptr;
  std::vector<std::shared_ptr<Component>> _components;
};

}  // namespace engine

#include "engine/core/Component.h"

namespace engine {

// A base class as T also matches derived components. The earliest attached match wins, and
// disabled components count too.
template <class T>
T* GameObject::GetComponent() const {
  for (auto& c : _components)
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyPending()) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (auto& c : _components)
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyPending()) out.push_back(t);
  return out;
}

// Depth-first, starting with this object, so a match deep under the first child is found before
// one on the second child. Without includeInactive, each inactive child returns null at once and
// its whole subtree is skipped.
template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (auto* t = GetComponent<T>()) return t;
  for (auto& child : _transform.Children())
    if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

// Same order and activity rule as the single search: this object's matches come first, then each
// child's whole subtree in turn.
template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy()) return out;
  for (auto* t : GetComponents<T>()) out.push_back(t);
  for (auto& child : _transform.Children()) {
    auto sub = child->GetComponentsInChildren<T>(includeInactive);
    out.insert(out.end(), sub.begin(), sub.end());
  }
  return out;
}

// Starts at this object itself and then climbs; activity is not checked.
template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* g = this; g; g = g->_transform._parent)
    if (auto* t = g->GetComponent<T>()) return t;
  return nullptr;
}

}  // namespace engine
