/*
 * Loads a text script and plays it against the running game through the engine's objects, input
 * and scenes. LoadText splits the text into lines and checks each verb; Step, called once per
 * frame, then carries out lines until one has to wait, one fails or none are left. Run does a
 * single line and returns false only to be called again with it next frame. A failure is kept in
 * _failure, which stops any further lines.
 */
#include "app/ScriptRunner.h"

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "kit/tween/TweenEventDispatcher.h"

namespace app {
namespace {

// The verbs Run handles itself, used to check a script while it loads. A new branch in Run needs
// its name here, or scripts using it are refused. Run tries these before _verbs, so an added verb
// of the same name is not reached.
const std::set<std::string> kVerbs = {"wait", "wait-scene", "wait-object", "click",
                                      "key",  "dispatch",   "expect-text", "expect-pref",
                                      "quit", "load-scene", "slider",    "type"};

double Now() { return engine::Time::unscaledTime(); }

// The whole text must be one finite number: "5s", "inf" and the empty string are refused. out is
// written even when the result is false.
bool ParseNumber(const std::string& s, double& out) {
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return end && *end == '\0' && !s.empty() && std::isfinite(out);
}

// The stored value of a preference as text, whatever its type.
std::optional<std::string> PrefText(const std::string& key) {
  auto& p = engine::Preferences::Current();
  if (!p.HasKey(key)) return std::nullopt;
  // An unlikely text as the default: getting anything else back means the preference holds text.
  const std::string probe = "\x01\x02";
  if (auto s = p.GetString(key, probe); s != probe) return s;
  // Two different defaults tell whether an integer is stored: a stored one comes back the same
  // both times, while a missing one gives 1 and then 2, and the value is read as a float.
  if (p.GetInt(key, 1) == p.GetInt(key, 2)) return std::to_string(p.GetInt(key, 0));
  std::ostringstream ss;
  ss << p.GetFloat(key, 0.0f);
  return ss.str();
}

}  // namespace

engine::GameObject* FindScriptObject(const std::string& path) {
  if (auto* g = engine::GameObject::Find(path)) return g;
  auto slash = path.find('/');
  if (slash == std::string::npos) return nullptr;
  const std::string head = path.substr(0, slash), tail = path.substr(slash + 1);
  engine::GameObject* found = nullptr;
  engine::World::Instance().ForEachObject([&](engine::GameObject& g) {
    // The first match is kept; the walk goes on but skips the rest. For "A/B/C" the head is "A"
    // and the tail "B/C", and both the head and the object found must be active.
    if (found || g.name() != head || !g.activeInHierarchy()) return;
    if (auto* t = g.transform()->Find(tail); t && t->gameObject()->activeInHierarchy())
      found = t->gameObject();
  });
  return found;
}

bool ScriptRunner::Load(const std::string& file, std::string* error) {
  std::ifstream in(file);
  if (!in) {
    if (error) *error = "cannot read script " + file;
    return false;
  }
  std::ostringstream ss;
  ss << in.rdbuf();
  return LoadText(ss.str(), file, error);
}

bool ScriptRunner::LoadText(const std::string& text, const std::string& name, std::string* error) {
  _name = name;
  _lines.clear();
  std::istringstream in(text);
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    // Blank and comment lines count too, so messages give the line number an editor shows.
    ++number;
    // Scripts saved with Windows line ends would otherwise carry a '\r' into the rest text.
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    std::istringstream words(raw);
    Line line{number, {}, {}};
    std::string w;
    while (words >> w) line.words.push_back(w);
    if (line.words.empty() || line.words[0][0] == '#') continue;
    // The rest after verb and first argument, blanks kept (for texts).
    std::size_t pos = raw.find(line.words[0]) + line.words[0].size();
    if (line.words.size() > 1) {
      // The search starts behind the verb, so an argument that also occurs inside the verb is not
      // found there. For "expect-text Title Hello  you" the rest is "Hello  you", with both
      // blanks.
      pos = raw.find(line.words[1], pos) + line.words[1].size();
      auto start = raw.find_first_not_of(" \t", pos);
      if (start != std::string::npos) line.rest = raw.substr(start);
    }
    if (!kVerbs.count(line.words[0]) && !_verbs.count(line.words[0])) {
      if (error)
        *error = name + ":" + std::to_string(number) + ": unknown command '" + line.words[0] + "'";
      return false;
    }
    _lines.push_back(std::move(line));
  }
  return true;
}

// Returns true so that Run can end with it: the line counts as over, not waiting, and Step stops
// because Failed() now holds.
bool ScriptRunner::Fail(const Line& line, const std::string& why) {
  _failure = _name + ":" + std::to_string(line.number) + ": " + why;
  engine::Log::Error("script: " + _failure);
  return true;
}

bool ScriptRunner::Step() {
  // Keys tapped in the previous Step are let go here, so the world update in between has seen them
  // held.
  for (auto& key : _releaseNextFrame) engine::Input::SetKey(key, false);
  _releaseNextFrame.clear();
  while (!Failed() && _next < _lines.size()) {
    const Line& line = _lines[_next];
    // Set only on the first try of a line, so a wait repeated over many frames measures from its
    // beginning.
    if (!_waiting) _waitStart = Now();
    if (!Run(line)) {
      _waiting = true;
      return true;
    }
    _waiting = false;
    ++_next;
    if (_next == _lines.size()) engine::Log::Info("script: finished " + _name);
  }
  return !Failed();
}

bool ScriptRunner::Run(const Line& line) {
  const auto& w = line.words;
  const std::string& verb = w[0];
  auto arg = [&](std::size_t i) { return i < w.size() ? w[i] : std::string(); };
  auto timeout = [&](std::size_t i, double& out) {
    out = 60;
    if (i < w.size() && !ParseNumber(w[i], out)) return false;
    return true;
  };

  if (verb == "wait") {
    double s = 0;
    if (!ParseNumber(arg(1), s) || s < 0) return Fail(line, "wait needs a number of seconds");
    // The small slack forgives rounding when many frame times are added up: 0.9999999999 s still
    // satisfies a wait of 1.
    return Now() - _waitStart >= s - 1e-9;
  }
  if (verb == "wait-scene" || verb == "wait-object") {
    double limit = 60;
    if (arg(1).empty() || !timeout(2, limit)) return Fail(line, verb + " NAME [TIMEOUT]");
    const bool ok = verb == "wait-scene" ? engine::SceneManager::ActiveSceneName() == arg(1)
                                         : FindScriptObject(arg(1)) != nullptr;
    // Success is tested before the limit, so a timeout of 0 means one try.
    if (ok) return true;
    if (Now() - _waitStart >= limit) {
      std::ostringstream why;
      why << verb << " " << arg(1) << " timed out after " << limit << " s";
      if (verb == "wait-scene")
        why << " (scene is '" << engine::SceneManager::ActiveSceneName() << "')";
      return Fail(line, why.str());
    }
    return false;
  }
  if (verb == "click") {
    auto* g = FindScriptObject(arg(1));
    if (!g) return Fail(line, "no active object '" + arg(1) + "'");
    // Click is called on the component directly rather than through the pointer, so whether it is
    // interactable is checked here.
    if (auto* b = g->GetComponent<engine::Button>()) {
      if (!b->interactable) return Fail(line, "button '" + arg(1) + "' is not interactable");
      b->Click();
      return true;
    }
    if (auto* t = g->GetComponent<engine::Toggle>()) {
      if (!t->interactable) return Fail(line, "toggle '" + arg(1) + "' is not interactable");
      t->Click();
      return true;
    }
    return Fail(line, "'" + arg(1) + "' is neither a button nor a toggle");
  }
  if (verb == "key") {
    const std::string& mode = arg(2);
    if (arg(1).empty() || (mode != "down" && mode != "up" && mode != "tap"))
      return Fail(line, "key NAME down|up|tap");
    // Both down and tap press the key; a tap is also queued for release at the next Step.
    engine::Input::SetKey(arg(1), mode != "up");
    if (mode == "tap") _releaseNextFrame.push_back(arg(1));
    return true;
  }
  if (verb == "dispatch") {
    double id = 0;
    if (!ParseNumber(arg(1), id) || id != std::floor(id))
      return Fail(line, "dispatch needs an event id");
    kit::TweenEventDispatcher::Instance().Dispatch(static_cast<int>(id));
    return true;
  }
  if (verb == "expect-text") {
    auto* g = FindScriptObject(arg(1));
    if (!g) return Fail(line, "no active object '" + arg(1) + "'");
    auto* t = g->GetComponent<engine::Text>();
    if (!t) return Fail(line, "'" + arg(1) + "' has no text");
    // An exact comparison, blanks at the end of the script line included; with no rest, the text
    // must be empty.
    if (t->text != line.rest)
      return Fail(line,
                  "text of '" + arg(1) + "' is '" + t->text + "', expected '" + line.rest + "'");
    return true;
  }
  if (verb == "expect-pref") {
    auto have = PrefText(arg(1));
    if (!have) return Fail(line, "preference '" + arg(1) + "' is not stored");
    double a = 0, b = 0;
    const bool numeric = ParseNumber(*have, a) && ParseNumber(line.rest, b);
    // The tolerance grows with the expected number: 0.0001 for 0.5, but 0.5 for 5000. If either
    // side is not a number, the texts must match exactly.
    if (numeric ? std::fabs(a - b) > 1e-4 * std::max(1.0, std::fabs(b)) : *have != line.rest)
      return Fail(line,
                  "preference '" + arg(1) + "' is '" + *have + "', expected '" + line.rest + "'");
    return true;
  }
  if (verb == "slider") {
    auto* g = FindScriptObject(arg(1));
    if (!g) return Fail(line, "no active object '" + arg(1) + "'");
    auto* slider = g->GetComponent<engine::Slider>();
    if (!slider) return Fail(line, "'" + arg(1) + "' is not a slider");
    double v = 0;
    if (!ParseNumber(arg(2), v)) return Fail(line, "slider PATH VALUE");
    if (!slider->IsInteractable()) return Fail(line, "slider '" + arg(1) + "' is not interactable");
    // Slack for float limits: a minimum of 0.1f is really about 0.1000000015, so a script's 0.1
    // would fall just below it.
    if (v < slider->minValue - 1e-6 || v > slider->maxValue + 1e-6) {
      std::ostringstream why;
      why << "value " << arg(2) << " is outside " << slider->minValue << ".." << slider->maxValue;
      return Fail(line, why.str());
    }
    slider->SetValue(static_cast<float>(v));
    return true;
  }
  if (verb == "type") {
    auto* g = FindScriptObject(arg(1));
    if (!g) return Fail(line, "no active object '" + arg(1) + "'");
    auto* field = g->GetComponent<engine::InputField>();
    if (!field) return Fail(line, "'" + arg(1) + "' is not an input field");
    if (!field->interactable) return Fail(line, "input field '" + arg(1) + "' is not interactable");
    // As a player would: focus, replace the value keystroke by keystroke, finish the edit.
    field->ActivateInputField();
    if (!field->isFocused()) return Fail(line, "input field '" + arg(1) + "' cannot take focus");
    field->SetText("");
    field->OnTextInput(line.rest);
    field->DeactivateInputField();
    return true;
  }
  if (verb == "load-scene") {
    if (!engine::SceneManager::LoadScene(arg(1)))
      return Fail(line, "no scene '" + arg(1) + "' in the build");
    return true;
  }
  if (verb == "quit") {
    // This only asks for the end: later lines still run in this Step until one waits, and the loop
    // finishes its frame.
    engine::Application::Quit(0);
    return true;
  }
  if (auto it = _verbs.find(verb); it != _verbs.end()) {
    std::vector<std::string> args(w.begin() + 1, w.end());
    std::string err = it->second(args, line.rest);
    if (err == "wait") return false;  // the verb needs more frames
    if (!err.empty()) return Fail(line, err);
    return true;
  }
  return Fail(line, "unknown command '" + verb + "'");
}

}  // namespace app
