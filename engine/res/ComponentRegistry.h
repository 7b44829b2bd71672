#pragma once
// Component types by the names content uses.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;

// Declares a component's content name; put it in the class body.
#define NF_COMPONENT(T)                                         \
 public:                                                        \
  [[maybe_unused]] static constexpr const char* kTypeName = #T; \
  const char* TypeName() const override { return #T; }          \
                                                                \
 private:

class ComponentRegistry {
 public:
  using Factory = std::function<std::shared_ptr<Component>()>;
  struct Entry {
    Factory make;
    // Child names the component looks up when it wakes; the content checker
    // makes sure they exist under its object.
    std::vector<std::string> requiredChildren;
  };

  template <class T>
  static void Register(const std::vector<std::string>& requiredChildren = {}) {
    Add(
        T::kTypeName, [] { return std::make_shared<T>(); }, requiredChildren);
  }
  static void Add(const std::string& name, Factory make, std::vector<std::string> requiredChildren);
  static const Entry* Find(const std::string& name);
  static std::vector<std::string> Names();
  // Forgets every type, as before the first registration.
  static void Clear();

 private:
  static std::map<std::string, Entry>& Map();
};

}  // namespace engine
