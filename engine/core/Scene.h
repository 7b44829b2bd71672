#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: its root objects, in order.
class Scene {
 public:
  explicit Scene(std::string name) : _name(std::move(name)) {}
  const std::string& name() const { return _name; }
  const std::vector<std::shared_ptr<GameObject>>& Roots() const { return _roots; }
  int rootCount() const { return static_cast<int>(_roots.size()); }

 private:
  friend class World;
  friend class Transform;
  friend class GameObject;
  std::string _name;
  std::vector<std::shared_ptr<GameObject>> _roots;
};

}  // namespace engine
