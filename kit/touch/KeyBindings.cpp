/*
 * Keeps a table of key lists per action and moves it to and from a JSON file. Loading starts from
 * the full defaults and lets each valid entry replace its action's list, so a partial or damaged
 * file still gives a complete table, and problems end as log warnings. The defaults fix the set of
 * actions: neither loading nor setting adds one.
 */
#include "kit/touch/KeyBindings.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "engine/app/Application.h"
#include "engine/core/Log.h"

namespace kit {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

void Warn(const std::string& path, const std::string& what) {
  engine::Log::Warning("key bindings " + path + ": " + what);
}

// Keeps a name printable in a log line whatever the file held.
std::string Quoted(std::string_view name) {
  std::string out = "\"";
  // Works byte by byte, so a two-byte UTF-8 letter shows as two question marks.
  for (char c : name.substr(0, KeyBindings::kMaxNameBytes))
    out += (c >= 0x20 && c < 0x7f) ? c : '?';
  if (name.size() > KeyBindings::kMaxNameBytes) out += "...";
  return out + "\"";
}

// Counts names of one kind of problem and keeps a few for the one warning about them all.
struct Tally {
  std::size_t count = 0;
  std::string examples;
  void Add(std::string_view name) {
    // Counts every name but quotes the first three: five unknown actions report a 5 and three
    // examples.
    if (++count <= 3) examples += (examples.empty() ? "" : ", ") + Quoted(name);
  }
  void Report(const std::string& path, const std::string& what) const {
    if (count > 0) Warn(path, std::to_string(count) + " " + what + ", e.g. " + examples);
  }
};

// All or nothing: out is written only after every entry passes, so one bad name leaves the
// caller's list untouched. An empty array passes and unbinds the action.
bool ReadKeys(const Json& value, std::vector<std::string>& out) {
  if (!value.is_array()) return false;
  std::vector<std::string> keys;
  for (const auto& k : value) {
    if (!k.is_string()) return false;
    const auto& name = k.get_ref<const std::string&>();
    if (name.empty() || name.size() > KeyBindings::kMaxNameBytes) return false;
    keys.push_back(name);
  }
  out = std::move(keys);
  return true;
}

}  // namespace

const std::vector<std::string>& KeyBindings::Actions() {
  static const std::vector<std::string> actions = {"Forward", "Left",   "Back", "Right",  "Fire",
                                                   "Zoom",    "Reload", "Jump", "Grenade"};
  return actions;
}

KeyBindings KeyBindings::Defaults() {
  KeyBindings b;
  b._keys = {{"Forward", {"W", "Up"}},  {"Left", {"A", "Left"}}, {"Back", {"S", "Down"}},
             {"Right", {"D", "Right"}}, {"Fire", {"MouseLeft"}}, {"Zoom", {"MouseRight"}},
             {"Reload", {"R"}},         {"Jump", {"Space"}},     {"Grenade", {"G"}}};
  return b;
}

std::string KeyBindings::DefaultPath() {
  return engine::Application::DataPath() + "/bindings.json";
}

KeyBindings KeyBindings::Load(const std::string& path) {
  KeyBindings b = Defaults();
  std::error_code ec;
  const auto status = fs::status(path, ec);
  // Tested before ec, because an absent path can set ec as well and must lead to writing the
  // defaults, not to the warning below.
  if (status.type() == fs::file_type::not_found) {
    if (b.Save(path)) engine::Log::Info("key bindings: wrote the defaults to " + path);
    return b;
  }
  if (ec || !fs::is_regular_file(status)) {
    Warn(path, "not a readable file, using the defaults");
    return b;
  }
  const auto size = fs::file_size(path, ec);
  if (ec || size > kMaxFileBytes) {
    Warn(path, ec ? "size unknown, using the defaults" : "too large, using the defaults");
    return b;
  }
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  if (!in.good() && !in.eof()) {
    Warn(path, "could not be read, using the defaults");
    return b;
  }
  // With exceptions off, a syntax error or an empty text comes back as a discarded value.
  const Json doc = Json::parse(text.str(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    Warn(path, "not a JSON object of key lists, using the defaults");
    return b;
  }
  Tally unknownActions, unknownKeys;
  for (const auto& [action, value] : doc.items()) {
    // This check must come before the operator[] below, which would insert an unknown action into
    // the table.
    if (!b._keys.count(action)) {
      unknownActions.Add(action);
      continue;
    }
    if (!ReadKeys(value, b._keys[action]))
      Warn(path, Quoted(action) + " is not a list of key names, keeping its default");
  }
  unknownActions.Report(path, "unknown actions skipped");
  bool anyBound = false;
  for (const auto& [action, keys] : b._keys) {
    for (const auto& key : keys) {
      // Unknown names stay in the list and are only reported. Since actions the file omits keep
      // their defaults, anyBound ends false only when every action was emptied or given nothing
      // but unknown names.
      const bool known = IsKeyName(key);
      anyBound = anyBound || known;
      if (!known) unknownKeys.Add(key);
    }
  }
  unknownKeys.Report(path, "unknown key names ignored");
  if (!anyBound)
    Warn(path, "no action has a key, so keys and mouse do nothing; delete it for the defaults");
  return b;
}

bool KeyBindings::Save(const std::string& path) const {
  std::error_code ec;
  const fs::path target(path);
  // An error here needs no check of its own: without the folder the side file fails to open, and
  // the test after the flush reports it.
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  const fs::path side = target.string() + ".tmp";
  {
    std::ofstream out(side, std::ios::binary | std::ios::trunc);
    out << ToJson() << '\n';
    // Pushes buffered bytes out so that a full disk shows in the stream state before the rename.
    // The enclosing block then closes the file, as Windows may refuse to rename an open one.
    out.flush();
    if (!out) {
      Warn(path, "could not be written");
      fs::remove(side, ec);
      return false;
    }
  }
  fs::rename(side, target, ec);
  if (ec) {
    Warn(path, "could not be written: " + ec.message());
    fs::remove(side, ec);
    return false;
  }
  return true;
}

const std::vector<std::string>& KeyBindings::KeysFor(std::string_view action) const {
  // Static, so the reference returned for an unknown action stays valid after the call.
  static const std::vector<std::string> none;
  auto it = _keys.find(action);
  return it == _keys.end() ? none : it->second;
}

void KeyBindings::Set(std::string_view action, std::vector<std::string> keys) {
  auto it = _keys.find(action);
  if (it != _keys.end()) it->second = std::move(keys);
}

std::string KeyBindings::ToJson() const {
  // Ordered as Actions(), so the file reads like the controls; a name set from code that is not
  // valid UTF-8 is written with replacement characters rather than throwing.
  const auto dump = [](const Json& j) {
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
  };
  std::string out = "{\n";
  const auto& actions = Actions();
  for (std::size_t i = 0; i < actions.size(); ++i) {
    out += "  " + dump(actions[i]) + ": " + dump(KeysFor(actions[i]));
    // JSON allows no trailing comma, so the last action gets only a line break.
    out += i + 1 < actions.size() ? ",\n" : "\n";
  }
  return out + "}";
}

// Matching is exact and case-sensitive; keyboard names give -1 too, which tells them from mouse
// buttons.
int KeyBindings::MouseButtonOf(std::string_view name) {
  if (name == "MouseLeft") return 0;
  if (name == "MouseRight") return 1;
  if (name == "MouseMiddle") return 2;
  return -1;
}

}  // namespace kit
