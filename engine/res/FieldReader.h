#pragma once
// What a component sees of its content entry: typed fields, and references to
// other objects by path that are resolved once the whole tree exists.
#include <functional>
#include <glm/glm.hpp>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

// Collects problems found while building content. The game logs them; the
// content checker fails on them.
struct ContentErrors {
  std::vector<std::string> list;
  void Add(std::string e) { list.push_back(std::move(e)); }
};

class FieldReader {
 public:
  FieldReader(const nlohmann::json& entry, std::string where, ContentErrors& errors)
      : _entry(entry), _where(std::move(where)), _errors(errors) {}

  bool Has(const char* field) const { return _entry.contains(field); }

  // Reads an optional field; a present field of the wrong type is an error.
  template <class T>
  bool Get(const char* field, T& out) {
    _read.insert(field);
    auto it = _entry.find(field);
    if (it == _entry.end() || it->is_null()) return false;
    if (!Convert(*it, out)) {
      _errors.Add(_where + ": field '" + field + "' has the wrong type");
      return false;
    }
    return true;
  }
  template <class T>
  bool Require(const char* field, T& out) {
    if (auto it = _entry.find(field); it == _entry.end() || it->is_null()) {
      _read.insert(field);
      _errors.Add(_where + ": missing field '" + field + "'");
      return false;
    }
    return Get(field, out);
  }
  // An enum named in content by its enumerator name (or given as a number).
  template <class E>
  bool GetEnum(const char* field, E& out,
               const std::function<std::optional<E>(std::string_view)>& parse) {
    _read.insert(field);
    auto it = _entry.find(field);
    if (it == _entry.end() || it->is_null()) return false;
    if (it->is_number_integer()) {
      out = static_cast<E>(it->get<int>());
      return true;
    }
    if (it->is_string())
      if (auto v = parse(it->get<std::string>())) {
        out = *v;
        return true;
      }
    _errors.Add(_where + ": field '" + field + "' is not a known value");
    return false;
  }

  // An enum-like field named in content by one of `names` (or given as a number).
  bool GetNamed(const char* field, int& out,
                std::initializer_list<std::pair<std::string_view, int>> names) {
    return GetEnum<int>(field, out, [names](std::string_view s) -> std::optional<int> {
      for (const auto& [name, value] : names)
        if (name == s) return value;
      return std::nullopt;
    });
  }

  // Object references by path: "A/B" from the root of what is being built,
  // "./A" from this component's own object, "/A/B" from the scene's roots.
  void Ref(const char* field, engine::Ref<GameObject>& out, bool required = false);
  template <class C>
  void RefComponent(const char* field, engine::Ref<C>& out, bool required = false) {
    ResolveLater(field, required, [&out](GameObject* g) {
      C* c = g ? g->GetComponent<C>() : nullptr;
      out = engine::Ref<C>(c);
      return c != nullptr;
    });
  }
  void RefList(const char* field, std::vector<engine::Ref<GameObject>>& out);

  // A field whose content name is its member's name, read by its member's type: an object
  // reference, a component reference, a list of objects, or a plain value. NF_FIELDS below
  // names each member once.
  template <class T>
  void Field(const char* field, T& out) {
    Get(field, out);
  }
  void Field(const char* field, engine::Ref<GameObject>& out) { Ref(field, out); }
  template <class C>
  void Field(const char* field, engine::Ref<C>& out) {
    RefComponent(field, out);
  }
  void Field(const char* field, std::vector<engine::Ref<GameObject>>& out) { RefList(field, out); }

  struct PendingRef {
    std::string path;
    std::string where;
    bool required;
    std::function<bool(GameObject*)> assign;
  };
  std::vector<PendingRef>& Pending() { return _pending; }
  // Fields of the entry that no Get/Require/Ref asked for (typos in content).
  std::vector<std::string> UnreadFields() const;

 private:
  void ResolveLater(const char* field, bool required, std::function<bool(GameObject*)> assign);
  static bool Convert(const nlohmann::json& j, int& out);
  static bool Convert(const nlohmann::json& j, float& out);
  static bool Convert(const nlohmann::json& j, double& out);
  static bool Convert(const nlohmann::json& j, bool& out);
  static bool Convert(const nlohmann::json& j, std::string& out);
  static bool Convert(const nlohmann::json& j, glm::vec2& out);
  static bool Convert(const nlohmann::json& j, glm::vec3& out);
  static bool Convert(const nlohmann::json& j, glm::vec4& out);
  static bool Convert(const nlohmann::json& j, nlohmann::json& out);
  template <class T>
  static bool Convert(const nlohmann::json& j, std::vector<T>& out) {
    if (!j.is_array()) return false;
    out.clear();
    for (auto& e : j) {
      T v{};
      if (!Convert(e, v)) return false;
      out.push_back(std::move(v));
    }
    return true;
  }

  const nlohmann::json& _entry;
  std::string _where;
  ContentErrors& _errors;
  std::set<std::string> _read{"type"};
  std::vector<PendingRef> _pending;
};

}  // namespace engine

// NF_FIELDS(r, endTime, rt_Pause, ...) reads each member from the content field of the same
// name, so a member and its field cannot drift apart.
#define NF_FIELDS_PARENS ()
#define NF_FIELDS_EXPAND(...) \
  NF_FIELDS_EXPAND3(NF_FIELDS_EXPAND3(NF_FIELDS_EXPAND3(NF_FIELDS_EXPAND3(__VA_ARGS__))))
#define NF_FIELDS_EXPAND3(...) \
  NF_FIELDS_EXPAND2(NF_FIELDS_EXPAND2(NF_FIELDS_EXPAND2(NF_FIELDS_EXPAND2(__VA_ARGS__))))
#define NF_FIELDS_EXPAND2(...) \
  NF_FIELDS_EXPAND1(NF_FIELDS_EXPAND1(NF_FIELDS_EXPAND1(NF_FIELDS_EXPAND1(__VA_ARGS__))))
#define NF_FIELDS_EXPAND1(...) __VA_ARGS__
#define NF_FIELDS_ONE(reader, member, ...) \
  (reader).Field(#member, member);         \
  __VA_OPT__(NF_FIELDS_AGAIN NF_FIELDS_PARENS(reader, __VA_ARGS__))
#define NF_FIELDS_AGAIN() NF_FIELDS_ONE
#define NF_FIELDS(reader, ...)                           \
  do {                                                   \
    NF_FIELDS_EXPAND(NF_FIELDS_ONE(reader, __VA_ARGS__)) \
  } while (false)
