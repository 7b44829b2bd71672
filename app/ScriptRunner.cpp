/*
 * Keeps the table of script verbs, loads an automation script and runs it line by line against the
 * game. LoadText checks the whole text against the known verbs and keeps its lines only if there
 * are no errors, so verbs must be added before loading. Step is then called once per loop round
 * and runs lines until one holds, one fails or the script ends.
 */
#include "app/ScriptRunner.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace app {

// If the plain lookup fails, "Canvas/Panel/Ok" is split into "Canvas" and "Panel/Ok", and the
// active objects named Canvas are tried until one has an active child at that path.
engine::GameObject* FindScriptObject(const std::string& path) {
  if (auto* g = engine::GameObject::Find(path)) return g;
  auto slash = path.find('/');
  if (slash == std::string::npos) return nullptr;
  const std::string head = path.substr(0, slash), tail = path.substr(slash + 1);
  engine::GameObject* found = nullptr;
  engine::World::Instance().ForEachObject([&](engine::GameObject& g) {
    // ForEachObject goes on after a match, so this test is what makes the first match win.
    if (found || g.name() != head || !g.activeInHierarchy()) return;
    if (auto* t = g.transform()->Find(tail); t && t->gameObject()->activeInHierarchy())
      found = t->gameObject();
  });
  return found;
}

ScriptRunner::ScriptRunner() { AddOwnVerbs(); }

void ScriptRunner::AddVerb(ScriptVerb verb) {
  if (auto it = _verbIndex.find(verb.name); it != _verbIndex.end()) {
    _verbs[it->second] = std::move(verb);
    return;
  }
  // The index is recorded before the push, while size() is still the new verb's position and its
  // name has not been moved away.
  _verbIndex.emplace(verb.name, _verbs.size());
  _verbs.push_back(std::move(verb));
}

const ScriptVerb* ScriptRunner::FindVerb(std::string_view name) const {
  auto it = _verbIndex.find(name);
  return it == _verbIndex.end() ? nullptr : &_verbs[it->second];
}

std::string ScriptRunner::HelpText() const {
  std::size_t width = 0;
  for (const auto& v : _verbs) width = std::max(width, v.Usage().size());
  std::string out;
  for (const auto& v : _verbs) {
    const std::string usage = v.Usage();
    // Pads to the longest usage plus two blanks: with a width of 12, a usage of 5 characters gets
    // 9.
    out += usage + std::string(width + 2 - usage.size(), ' ') + v.help + "\n";
  }
  return out;
}

std::optional<int> ScriptRunner::EventId(std::string_view text) const {
  for (const auto& [name, id] : _eventNames)
    if (name == text) return id;
  return std::nullopt;
}

bool ScriptRunner::Load(const std::string& file, std::string* error) {
  std::string text;
  if (!ReadScriptFile(file, &text, error)) return false;
  return LoadText(text, file, error);
}

bool ScriptRunner::LoadText(std::string_view text, const std::string& name, std::string* error) {
  _name = name;
  _next = 0;
  _waiting = false;
  _failure.clear();
  ParsedScript parsed =
      ParseScript(text, [this](std::string_view verb) { return FindVerb(verb) != nullptr; });
  if (!parsed.ok()) {
    _lines.clear();
    if (error) {
      error->clear();
      for (const auto& e : parsed.errors)
        *error += (error->empty() ? "" : "\n") + name +
                  (e.line > 0 ? ":" + std::to_string(e.line) : std::string()) + ": " + e.message;
      // Only some errors may be kept in the list: with 25 counted and 20 kept, the text ends in "5
      // more errors".
      if (parsed.errorCount > parsed.errors.size())
        *error += "\n" + name + ": " + std::to_string(parsed.errorCount - parsed.errors.size()) +
                  " more errors";
    }
    return false;
  }
  _lines = std::move(parsed.lines);
  return true;
}

void ScriptRunner::Fail(const ScriptLine& line, const std::string& why) {
  _failure = _name + ":" + std::to_string(line.number) + ": " + why;
  engine::Log::Error("script: " + _failure);
}

bool ScriptRunner::Step() {
  // Keys queued by an earlier step go up before any line runs, so a line can press the same key
  // again in this step.
  for (auto& key : _releaseNextFrame) engine::Input::SetKey(key, false);
  _releaseNextFrame.clear();
  while (!Failed() && _next < _lines.size()) {
    const ScriptLine& line = _lines[_next];
    const double now = engine::Time::unscaledTime();
    // Taken only when a line is first tried. A line first tried at 10.0 that still holds at 12.5
    // sees 2.5 seconds elapsed.
    if (!_waiting) _waitStart = now;
    const ScriptVerb* verb = FindVerb(line.words[0]);
    const std::vector<std::string> args(line.words.begin() + 1, line.words.end());
    const ScriptResult result =
        verb && verb->run ? verb->run(ScriptCall{args, line.rest, now - _waitStart})
                          : ScriptResult::Fail("unknown command " + QuoteScriptText(line.words[0]));
    // _next stays put, so the same line is tried again on the next step.
    if (result.holds()) {
      _waiting = true;
      return true;
    }
    _waiting = false;
    if (result.failed()) {
      // Bad use can only come from a handler that ran, so verb is not null there.
      Fail(line, result.badUse() ? "usage: " + verb->Usage() : result.why());
      break;
    }
    ++_next;
    if (_next == _lines.size()) engine::Log::Info("script: finished " + _name);
  }
  return !Failed();
}

}  // namespace app
