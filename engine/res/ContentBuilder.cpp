/*
 * Turns JSON entries into game objects with components, in two phases. BuildEntry recurses through
 * templates and children, while ReadComponents creates the components and queues their readers in
 * _pending. Resolve then connects references and checks required children, which has to wait until
 * every object that may be named exists. BuildScene runs both phases, whereas Build leaves Resolve
 * to its caller. Problems are collected in the error list with a path to the entry, and building
 * goes on wherever it can.
 */
#include "engine/res/ContentBuilder.h"

#include <cmath>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/res/Resources.h"

namespace engine {
namespace {

// Any other key is reported, though the object is still built. "comment" is accepted here and not
// read.
const std::set<std::string> kEntryKeys = {"name",       "active",   "tag",      "layer",
                                          "position",   "rotation", "scale",    "rect",
                                          "components", "children", "template", "comment"};

// Needs exactly n numbers. Callers pass the address of a vector's x, so n must match that vector's
// component count.
bool ReadVec(const nlohmann::json& j, int n, float* out) {
  if (!j.is_array() || static_cast<int>(j.size()) != n) return false;
  for (int i = 0; i < n; ++i) {
    // The test is written as a negated <= so that NaN fails it too.
    const auto& v = j[static_cast<std::size_t>(i)];
    // Beyond float range it would turn into infinity.
    if (!v.is_number() || !(std::abs(v.get<double>()) <= std::numeric_limits<float>::max()))
      return false;
    out[i] = v.get<float>();
  }
  return true;
}

GameObject* FindByPath(GameObject* base, std::string_view path) {
  if (!base) return nullptr;
  if (path.empty() || path == ".") return base;
  if (auto* t = base->transform()->Find(path)) return t->gameObject();
  return nullptr;
}

// The first segment names a root and the rest is searched below it: "Arena/Gate/Lamp" looks for
// "Gate/Lamp" under "Arena". If a root of that name lacks the rest, later roots with the same name
// are tried.
GameObject* FindInRoots(const std::vector<std::shared_ptr<GameObject>>& roots,
                        std::string_view path) {
  auto slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (auto& r : roots) {
    if (r->name() != head) continue;
    if (slash == std::string_view::npos) return r.get();
    if (auto* t = r->transform()->Find(path.substr(slash + 1))) return t->gameObject();
  }
  return nullptr;
}

}  // namespace

// Checks all direct children before going deeper, so a direct child wins over a match further down
// under an earlier sibling. Objects waiting to be destroyed do not count as a match.
GameObject* FindDeepChild(GameObject* parent, std::string_view name) {
  if (!parent) return nullptr;
  auto* t = parent->transform();
  for (auto& c : t->Children())
    if (c->name() == name && !c->IsDestroyPending()) return c.get();
  for (auto& c : t->Children())
    if (auto* hit = FindDeepChild(c.get(), name)) return hit;
  return nullptr;
}

void ContentBuilder::ApplyRect(const nlohmann::json& rect, RectData& r, ContentErrors& errors,
                               const std::string& where) {
  if (!rect.is_object()) {
    errors.Add(where + ": rect must be an object");
    return;
  }
  // nlohmann::json keeps object keys sorted, so "anchor" is handled before "anchorMax",
  // "anchorMin" and "pivot" whatever order the content uses. An explicit value therefore overrides
  // what the preset set.
  for (auto& [k, v] : rect.items()) {
    bool ok = true;
    if (k == "anchor") {
      // Each pair is anchorMin, then anchorMax, with y = 1 at the top: "topstretch" spans (0, 1)
      // to (1, 1). Stretch presets have unequal anchors and leave the pivot alone.
      static const std::map<std::string, std::pair<glm::vec2, glm::vec2>> presets = {
          {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}},
          {"stretch", {{0, 0}, {1, 1}}},
          {"top", {{0.5f, 1}, {0.5f, 1}}},
          {"bottom", {{0.5f, 0}, {0.5f, 0}}},
          {"left", {{0, 0.5f}, {0, 0.5f}}},
          {"right", {{1, 0.5f}, {1, 0.5f}}},
          {"topleft", {{0, 1}, {0, 1}}},
          {"topright", {{1, 1}, {1, 1}}},
          {"bottomleft", {{0, 0}, {0, 0}}},
          {"bottomright", {{1, 0}, {1, 0}}},
          {"topstretch", {{0, 1}, {1, 1}}},
          {"bottomstretch", {{0, 0}, {1, 0}}},
          {"leftstretch", {{0, 0}, {0, 1}}},
          {"rightstretch", {{1, 0}, {1, 1}}},
          {"middlestretch", {{0, 0.5f}, {1, 0.5f}}}};
      auto it = v.is_string() ? presets.find(v.get<std::string>()) : presets.end();
      if (it == presets.end()) {
        ok = false;
      } else {
        r.anchorMin = it->second.first;
        r.anchorMax = it->second.second;
        // A preset also puts the pivot on the anchor, which is what layouts mean by it.
        if (r.anchorMin == r.anchorMax) r.pivot = r.anchorMin;
      }
    } else if (k == "anchorMin") {
      ok = ReadVec(v, 2, &r.anchorMin.x);
    } else if (k == "anchorMax") {
      ok = ReadVec(v, 2, &r.anchorMax.x);
    } else if (k == "pivot") {
      ok = ReadVec(v, 2, &r.pivot.x);
    } else if (k == "pos") {
      ok = ReadVec(v, 2, &r.anchoredPosition.x);
    } else if (k == "size") {
      ok = ReadVec(v, 2, &r.sizeDelta.x);
    } else {
      errors.Add(where + ": unknown rect key '" + k + "'");
      continue;
    }
    if (!ok) errors.Add(where + ": bad rect value '" + k + "'");
  }
}

// Records the root but leaves its references pending, so Resolve must run before they can be used.
// A failed entry returns null and is not recorded.
std::shared_ptr<GameObject> ContentBuilder::Build(const nlohmann::json& entry) {
  auto root = BuildEntry(entry, _source, nullptr, 0);
  if (root) _builtRoots.push_back(root);
  return root;
}

bool ContentBuilder::BuildScene(const nlohmann::json& doc, Scene& scene) {
  if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) {
    _errors.Add(_source + ": a scene needs an 'objects' array");
    return false;
  }
  // A bad entry is skipped and the others still load, so a true result does not mean the error
  // list is empty.
  for (auto& e : doc["objects"]) {
    auto obj = BuildEntry(e, _source, nullptr, 0);
    if (!obj) continue;
    _builtRoots.push_back(obj);
    World::Instance().AddRoot(obj, &scene);
  }
  // Runs after the last entry, so an early object can refer to one listed later.
  Resolve(&scene.Roots());
  return true;
}

// Returns null only when no object can be made; a bad optional value is reported and the rest of
// the entry still applies. templateRoot is the object that plain reference paths start from, null
// for an entry that begins its own tree. whereIn grows by one name per level and prefixes the
// error messages.
std::shared_ptr<GameObject> ContentBuilder::BuildEntry(const nlohmann::json& entry,
                                                       const std::string& whereIn,
                                                       GameObject* templateRoot, int depth) {
  if (!entry.is_object()) {
    _errors.Add(whereIn + ": an object entry must be a JSON object");
    return nullptr;
  }
  // Both children and templates add a level, so a template that includes itself ends here instead
  // of overflowing the stack.
  if (depth > 64) {
    _errors.Add(whereIn + ": objects nested too deep (a template that includes itself?)");
    return nullptr;
  }
  // value() would throw on a name of another type.
  const auto nameIt = entry.find("name");
  const bool named = nameIt != entry.end() && nameIt->is_string();
  const std::string name = named ? nameIt->get<std::string>() : std::string("GameObject");
  const std::string where = whereIn + "/" + name;
  if (nameIt != entry.end() && !named) _errors.Add(where + ": 'name' must be a string");
  for (auto& [k, v] : entry.items())
    if (!kEntryKeys.count(k)) _errors.Add(where + ": unknown key '" + k + "'");

  std::shared_ptr<GameObject> obj;
  GameObject* base = templateRoot;
  // The template is built first and this entry is applied on top: its values replace the
  // template's, while its components and children are added to those already there.
  if (auto t = entry.find("template"); t != entry.end()) {
    if (!t->is_string()) {
      _errors.Add(where + ": 'template' must be a resource path");
      return nullptr;
    }
    auto tpl = Resources::LoadTemplate(t->get<std::string>());
    if (!tpl) {
      _errors.Add(where + ": template '" + t->get<std::string>() + "' not found");
      return nullptr;
    }
    // Holds the document, since readers made from its entries wait in _pending until Resolve.
    _keep.push_back(tpl);
    // Passing null gives the template its own base, so its inner references start at its own root
    // wherever it is placed.
    obj = BuildEntry(*tpl, t->get<std::string>(), nullptr, depth + 1);
    if (!obj) return nullptr;
    // Without a name of its own, the entry keeps the one the template gave.
    if (named) obj->SetName(name);
  } else {
    obj = std::make_shared<GameObject>(name);
    if (!base) base = obj.get();
  }
  // Reached with no base only for a template entry that starts a tree: components added here then
  // resolve against the template's root.
  if (!base) base = obj.get();

  auto* tr = obj->transform();
  if (auto it = entry.find("active"); it != entry.end()) {
    if (it->is_boolean())
      obj->SetActive(it->get<bool>());
    else
      _errors.Add(where + ": 'active' must be true or false");
  }
  if (auto it = entry.find("tag"); it != entry.end()) {
    if (it->is_string())
      obj->SetTag(it->get<std::string>());
    else
      _errors.Add(where + ": 'tag' must be a string");
  }
  if (auto it = entry.find("layer"); it != entry.end()) {
    // Read wide: get<int>() would wrap 4294967300 into layer 4.
    if (it->is_number_integer() && it->get<std::int64_t>() >= 0 && it->get<std::int64_t>() < 32)
      obj->SetLayer(it->get<int>());
    else
      _errors.Add(where + ": 'layer' must be 0 to 31");
  }
  if (auto it = entry.find("position"); it != entry.end() && !ReadVec(*it, 3, &tr->localPosition.x))
    _errors.Add(where + ": 'position' must be [x, y, z]");
  if (auto it = entry.find("rotation"); it != entry.end()) {
    glm::vec3 e{0};
    if (ReadVec(*it, 3, &e.x))
      tr->SetLocalEulerAngles(e);
    else
      _errors.Add(where + ": 'rotation' must be [x, y, z] degrees");
  }
  if (auto it = entry.find("scale"); it != entry.end() && !ReadVec(*it, 3, &tr->localScale.x))
    _errors.Add(where + ": 'scale' must be [x, y, z]");
  if (auto it = entry.find("rect"); it != entry.end()) ApplyRect(*it, tr->rect, _errors, where);

  if (auto it = entry.find("components"); it != entry.end()) ReadComponents(*it, *obj, where, base);

  if (auto it = entry.find("children"); it != entry.end()) {
    if (!it->is_array()) {
      _errors.Add(where + ": 'children' must be an array");
    } else {
      for (auto& c : *it) {
        auto child = BuildEntry(c, where, base, depth + 1);
        if (!child) continue;
        // The parent's child list owns the child, and the child points back with a raw pointer.
        // Both sides must be set together.
        child->transform()->_parent = obj.get();
        obj->transform()->_children.push_back(std::move(child));
      }
    }
  }
  return obj;
}

void ContentBuilder::ReadComponents(const nlohmann::json& list, GameObject& obj,
                                    const std::string& where, GameObject* base) {
  if (!list.is_array()) {
    _errors.Add(where + ": 'components' must be an array");
    return;
  }
  for (auto& c : list) {
    if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
      _errors.Add(where + ": a component entry needs a 'type'");
      continue;
    }
    const std::string type = c["type"].get<std::string>();
    const auto* reg = ComponentRegistry::Find(type);
    if (!reg) {
      _errors.Add(where + ": unknown component type '" + type + "'");
      continue;
    }
    auto comp = reg->make();
    const std::string cwhere = where + "[" + type + "]";
    auto reader = std::make_unique<FieldReader>(c, cwhere, _errors);
    // Read must come before UnreadFields, because what the component did not ask for is what gets
    // reported as unknown.
    comp->Read(*reader);
    for (auto& f : reader->UnreadFields())
      if (f != "comment") _errors.Add(cwhere + ": unknown field '" + f + "'");
    Component* raw = obj.Attach(std::move(comp), false);
    // Holds raw pointers to the object, its base and the component, so the tree must stay alive
    // until Resolve has run.
    _pending.push_back({std::move(reader), &obj, base, raw, cwhere});
  }
}

// A path takes one of three forms. "/Arena/Gate" starts at the scene's roots, if given, then falls
// back to a global search; "./Muzzle" starts at the component's own object; anything else starts
// at the base. "./" alone means the owner itself.
void ContentBuilder::Resolve(const std::vector<std::shared_ptr<GameObject>>* sceneRoots) {
  for (auto& p : _pending) {
    for (auto& ref : p.reader->Pending()) {
      GameObject* target = nullptr;
      std::string_view path = ref.path;
      if (!path.empty() && path.front() == '/') {
        path.remove_prefix(1);
        if (sceneRoots) target = FindInRoots(*sceneRoots, path);
        if (!target) target = GameObject::Find(path);
      } else if (path.rfind("./", 0) == 0) {
        target = FindByPath(p.owner, path.substr(2));
      } else {
        target = FindByPath(p.base, path);
      }
      // assign is called even when the target is null, and a failure is reported only for a
      // required reference.
      if (!ref.assign(target) && ref.required)
        _errors.Add(ref.where + ": reference '" + ref.path + "' does not resolve");
    }
    // Child names the component looks up must be there.
    if (const auto* reg = ComponentRegistry::Find(p.component->TypeName()))
      for (auto& child : reg->requiredChildren)
        if (!FindDeepChild(p.owner, child))
          _errors.Add(p.where + ": missing child '" + child + "'");
  }
  // Leaves nothing to resolve twice; a later call handles only what was built since.
  _pending.clear();
}

}  // namespace engine
