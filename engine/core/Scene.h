#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: its root objects, in order.
class Scene {
 public:
  explicit Scene(std::string name) : _name(std::move(name)), _serial(NextSerial()) {}
  const std::string& name() const { return _name; }
  // Unique for the run: a later scene may reuse a freed one's address, never its serial.
  std::uint64_t serial() const { return _serial; }
  const std::vector<std::shared_ptr<GameObject>>& Roots() const { return _roots; }
  int rootCount() const { return static_cast<int>(_roots.size()); }

 private:
  friend class World;
  friend class Transform;
  friend class GameObject;
  static std::uint64_t NextSerial() {
    static std::uint64_t next = 0;
    return ++next;
  }
  std::string _name;
  std::uint64_t _serial;
  std::vector<std::shared_ptr<GameObject>> _roots;
};

}  // namespace engine
