/*
 * Converts the JSON fields of one component entry into typed values and queues its object
 * references for later. Each field asked for is noted in _read, so UnreadFields can list the rest
 * as likely typos. Ref and RefList store a path with a function that writes the target into the
 * component's field, and ContentBuilder calls it once the tree exists. Those functions hold
 * references to the fields, so the component must stay alive and in place until then.
 */
#include "engine/res/FieldReader.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {
namespace {
// Content numbers must fit what they go into: an int that wraps or a float that
// becomes infinite is a content mistake, not a value.
bool ToFloat(const nlohmann::json& j, float& out) {
  if (!j.is_number()) return false;
  const double d = j.get<double>();
  // 1e39 is a fine double but lies above the float limit of about 3.4e38, so it is refused. Mere
  // rounding, as with 0.1, is accepted.
  if (!std::isfinite(d) || std::abs(d) > std::numeric_limits<float>::max()) return false;
  out = static_cast<float>(d);
  return true;
}
}  // namespace

// `required` decides only whether an absent or null field is an error.
void FieldReader::ResolveLater(const char* field, bool required,
                               std::function<bool(GameObject*)> assign) {
  _read.insert(field);
  auto it = _entry.find(field);
  if (it == _entry.end() || it->is_null()) {
    if (required) _errors.Add(_where + ": missing reference '" + field + "'");
    return;
  }
  if (!it->is_string()) {
    _errors.Add(_where + ": reference '" + field + "' must be a path string");
    return;
  }
  // Queued as required whatever the caller asked: an optional reference may be left out, but once
  // written it has to resolve.
  _pending.push_back({it->get<std::string>(), _where + "." + field, true, std::move(assign)});
}

void FieldReader::Ref(const char* field, engine::Ref<GameObject>& out, bool required) {
  ResolveLater(field, required, [&out](GameObject* g) {
    out = engine::Ref<GameObject>(g);
    return g != nullptr;
  });
}

void FieldReader::RefList(const char* field, std::vector<engine::Ref<GameObject>>& out) {
  _read.insert(field);
  auto it = _entry.find(field);
  if (it == _entry.end() || it->is_null()) return;
  if (!it->is_array()) {
    _errors.Add(_where + ": reference list '" + field + "' must be an array of paths");
    return;
  }
  // Sized up front so that slot i belongs to path i. For ["A", 5, "B"] slots 0 and 2 are queued,
  // slot 1 stays empty and one error is added. The list must not shrink before the references are
  // resolved, as the queued functions write by index.
  out.assign(it->size(), {});
  for (std::size_t i = 0; i < it->size(); ++i) {
    const auto& p = (*it)[i];
    if (!p.is_string()) {
      _errors.Add(_where + ": reference list '" + field + "' holds a non-path");
      continue;
    }
    _pending.push_back({p.get<std::string>(), _where + "." + field + "[" + std::to_string(i) + "]",
                        true, [&out, i](GameObject* g) {
                          out[i] = engine::Ref<GameObject>(g);
                          return g != nullptr;
                        }});
  }
}

// Call it after the component has read its fields. A field that was only tested with Has still
// counts as unread.
std::vector<std::string> FieldReader::UnreadFields() const {
  std::vector<std::string> out;
  for (auto& [k, v] : _entry.items())
    if (!_read.count(k)) out.push_back(k);
  return out;
}

bool FieldReader::Convert(const nlohmann::json& j, int& out) {
  constexpr auto kMax = std::numeric_limits<int>::max();
  // Unsigned values are tested first because is_number_integer is true for them too, and one above
  // the int64 range would wrap if read as signed. 3000000000 is refused, since int ends at
  // 2147483647, and 5.0 is refused because JSON holds it as a float.
  if (j.is_number_unsigned()) {
    if (j.get<std::uint64_t>() > static_cast<std::uint64_t>(kMax)) return false;
  } else if (j.is_number_integer()) {
    const auto v = j.get<std::int64_t>();
    if (v < std::numeric_limits<int>::min() || v > kMax) return false;
  } else {
    return false;
  }
  out = j.get<int>();
  return true;
}
bool FieldReader::Convert(const nlohmann::json& j, float& out) { return ToFloat(j, out); }
bool FieldReader::Convert(const nlohmann::json& j, double& out) {
  if (!j.is_number() || !std::isfinite(j.get<double>())) return false;
  out = j.get<double>();
  return true;
}
// Only true and false pass; 0 and 1 are refused.
bool FieldReader::Convert(const nlohmann::json& j, bool& out) {
  if (!j.is_boolean()) return false;
  out = j.get<bool>();
  return true;
}
bool FieldReader::Convert(const nlohmann::json& j, std::string& out) {
  if (!j.is_string()) return false;
  out = j.get<std::string>();
  return true;
}
namespace {
template <int N, class V>
bool ToVec(const nlohmann::json& j, V& out) {
  if (!j.is_array() || j.size() != N) return false;
  for (int i = 0; i < N; ++i)
    if (!ToFloat(j[static_cast<std::size_t>(i)], out[i])) return false;
  return true;
}
}  // namespace
bool FieldReader::Convert(const nlohmann::json& j, glm::vec2& out) { return ToVec<2>(j, out); }
bool FieldReader::Convert(const nlohmann::json& j, glm::vec3& out) { return ToVec<3>(j, out); }
bool FieldReader::Convert(const nlohmann::json& j, glm::vec4& out) { return ToVec<4>(j, out); }
// Takes any value unchanged, for components that interpret the JSON themselves. Get still treats a
// null field as absent before it reaches this.
bool FieldReader::Convert(const nlohmann::json& j, nlohmann::json& out) {
  out = j;
  return true;
}

}  // namespace engine
