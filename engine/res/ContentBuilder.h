#pragma once
// Builds object trees from content entries: scenes and templates. Trees come
// out detached and asleep; the caller adds them to the world and wakes them.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/res/FieldReader.h"

namespace engine {

class Scene;

class ContentBuilder {
 public:
  ContentBuilder(ContentErrors& errors, std::string source)
      : _errors(errors), _source(std::move(source)) {}

  // One object entry (with its children); "template" entries are expanded.
  std::shared_ptr<GameObject> Build(const nlohmann::json& entry);
  // A scene file: {"scene": name, "objects": [...]}. Roots go into `scene`.
  bool BuildScene(const nlohmann::json& doc, Scene& scene);
  // Resolves every reference read so far. Paths starting with '/' are looked
  // up among sceneRoots (or the loaded scenes when null).
  void Resolve(const std::vector<std::shared_ptr<GameObject>>* sceneRoots);

  static void ApplyRect(const nlohmann::json& rect, RectData& out, ContentErrors& errors,
                        const std::string& where);

 private:
  std::shared_ptr<GameObject> BuildEntry(const nlohmann::json& entry, const std::string& where,
                                         GameObject* templateRoot, int depth);
  void ReadComponents(const nlohmann::json& list, GameObject& obj, const std::string& where,
                      GameObject* templateRoot);

  struct Pending {
    std::unique_ptr<FieldReader> reader;
    GameObject* owner;
    GameObject* base;  // root of the template or scene tree the paths start from
    Component* component;
    std::string where;
  };
  ContentErrors& _errors;
  std::string _source;
  std::vector<Pending> _pending;
  std::vector<std::shared_ptr<const nlohmann::json>> _keep;  // nested templates read from
  std::vector<std::shared_ptr<GameObject>> _builtRoots;
};

// Finds a descendant by name, depth-first, children in order (direct child
// first at each level).
GameObject* FindDeepChild(GameObject* parent, std::string_view name);

}  // namespace engine
