/*
 * Builds and searches the object tree and tells the world when part of it changes activity. A
 * parent's child list owns its children and a root is handed to the world, while the link back to
 * the parent is a raw pointer. Activity in the hierarchy is not stored but worked out by walking
 * up the parents.
 */
#include "engine/core/GameObject.h"

#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(std::string name) : _name(std::move(name)) {}
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
  auto obj = std::make_shared<GameObject>(std::move(name));
  GameObject* raw = obj.get();
  if (parent) {
    GameObject* p = parent->gameObject();
    // Parent and scene are set first, because the push_back moves obj away.
    obj->_transform._parent = p;
    obj->SetSceneRecursive(p->_scene);
    p->_transform._children.push_back(std::move(obj));
  } else {
    World::Instance().AddRoot(std::move(obj));
  }
  return raw;
}

namespace {
GameObject* FindPath(const std::vector<std::shared_ptr<GameObject>>& roots, std::string_view path) {
  auto slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (auto& r : roots) {
    if (r->name() != head || r->IsDestroyPending()) continue;
    if (slash == std::string_view::npos) return r.get();
    // A miss here goes on to the next root of the same name: for "A/B" with two roots "A", the
    // second is tried when the first has no "B".
    if (auto* t = r->transform()->Find(path.substr(slash + 1))) return t->gameObject();
  }
  return nullptr;
}
}  // namespace

GameObject* GameObject::Find(std::string_view nameOrPath) {
  if (nameOrPath.empty()) return nullptr;
  if (nameOrPath.front() == '/') nameOrPath.remove_prefix(1);
  auto& w = World::Instance();
  if (nameOrPath.find('/') != std::string_view::npos) {
    for (Scene* s : {&w.ActiveScene(), &w.PersistentScene()})
      if (auto* g = FindPath(s->Roots(), nameOrPath); g && g->activeInHierarchy()) return g;
    return nullptr;
  }
  GameObject* found = nullptr;
  w.ForEachObject([&](GameObject& g) {
    // The walk cannot stop early, so the test on found keeps the first match.
    if (!found && g.name() == nameOrPath && g.activeInHierarchy() && !g.IsDestroyPending())
      found = &g;
  });
  return found;
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* g = this; g; g = g->_transform._parent)
    if (!g->_activeSelf) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  auto& w = World::Instance();
  if (!active) {
    // Asked before the flag is cleared, since afterwards the answer would be false. An object
    // already inactive through a parent needs no sleep call.
    const bool was = activeInHierarchy();
    _activeSelf = false;
    if (was && _scene) w.SleepTree(*this);
  } else {
    _activeSelf = true;
    if (activeInHierarchy() && _scene) w.WakeTree(*this);
  }
}

Component* GameObject::Attach(std::shared_ptr<Component> component, bool wake) {
  Component* raw = component.get();
  raw->_gameObject = this;
  _components.push_back(std::move(component));
  if (wake) World::Instance().WakeComponent(*raw);
  return raw;
}

// The child list is copied after fn has run on this object, so children fn adds to it are visited
// too. The copy also keeps them alive during the walk.
void GameObject::ForEachInTree(const std::function<void(GameObject&)>& fn) {
  fn(*this);
  auto children = _transform._children;  // fn may re-parent
  for (auto& c : children) c->ForEachInTree(fn);
}

void GameObject::SetSceneRecursive(Scene* scene) {
  _scene = scene;
  for (auto& c : _transform._children) c->SetSceneRecursive(scene);
}

}  // namespace engine
