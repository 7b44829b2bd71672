/*
 * Keeps one shared table from a component's name to its factory and required children.
 */
#include "engine/res/ComponentRegistry.h"

namespace engine {

std::map<std::string, ComponentRegistry::Entry>& ComponentRegistry::Map() {
  // Created on first use, so registration during static initialisation works in any order.
  static std::map<std::string, Entry> m;
  return m;
}

void ComponentRegistry::Add(const std::string& name, Factory make,
                            std::vector<std::string> requiredChildren) {
  // Adding a name again replaces its entry.
  Map()[name] = Entry{std::move(make), std::move(requiredChildren)};
}

const ComponentRegistry::Entry* ComponentRegistry::Find(const std::string& name) {
  auto& m = Map();
  auto it = m.find(name);
  return it == m.end() ? nullptr : &it->second;
}

std::vector<std::string> ComponentRegistry::Names() {
  std::vector<std::string> out;
  // The map yields names in sorted order.
  for (auto& [k, v] : Map()) out.push_back(k);
  return out;
}

void ComponentRegistry::Clear() { Map().clear(); }

}  // namespace engine
