#pragma once
// Runs an automation script against the live game, one command per line.
// Every verb is one entry of a table (name, arguments, help, handler); the layers above add
// theirs (screenshot, open-window, ...). A handler may hold its line across frames; a failed
// wait, a missing object or a failed expectation ends the run with a message naming the line.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/ScriptText.h"

namespace app {

// One run of a verb's line.
struct ScriptCall {
  const std::vector<std::string>& args;  // the words after the verb
  const std::string& rest;               // the text after the first argument, blanks kept
  double elapsed;                        // unscaled seconds since this line started
  std::string Arg(std::size_t i) const { return i < args.size() ? args[i] : std::string(); }
};

// What a handler answers: the line is done, it holds for another frame, or the script fails
// (BadUse: with the verb's usage as the reason).
class ScriptResult {
 public:
  static ScriptResult Done() { return ScriptResult(Kind::Done, {}); }
  static ScriptResult Hold() { return ScriptResult(Kind::Hold, {}); }
  static ScriptResult Fail(std::string why) { return ScriptResult(Kind::Fail, std::move(why)); }
  static ScriptResult BadUse() { return ScriptResult(Kind::BadUse, {}); }
  // A handler's error text: "" is Done.
  static ScriptResult FailIf(std::string why) {
    return why.empty() ? Done() : Fail(std::move(why));
  }
  bool done() const { return _kind == Kind::Done; }
  bool holds() const { return _kind == Kind::Hold; }
  bool failed() const { return _kind == Kind::Fail || _kind == Kind::BadUse; }
  bool badUse() const { return _kind == Kind::BadUse; }
  const std::string& why() const { return _why; }

 private:
  enum class Kind { Done, Hold, Fail, BadUse };
  ScriptResult(Kind kind, std::string why) : _kind(kind), _why(std::move(why)) {}
  Kind _kind;
  std::string _why;
};

struct ScriptVerb {
  using Handler = std::function<ScriptResult(const ScriptCall&)>;
  std::string name;
  std::string args;  // as the help shows them: "PATH [TIMEOUT=60]"
  std::string help;  // one line
  Handler run;
  std::string Usage() const { return args.empty() ? name : name + " " + args; }
};

class ScriptRunner {
 public:
  ScriptRunner();  // with the runner's own verbs (wait, click, key, dispatch, quit...)
  ScriptRunner(const ScriptRunner&) = delete;  // its verbs hold on to it
  ScriptRunner& operator=(const ScriptRunner&) = delete;

  // Loads the script (see ReadScriptFile and ParseScript); false with every error found
  // (at most ParsedScript::kMaxErrors lines) when it cannot be read or a line is wrong.
  bool Load(const std::string& file, std::string* error);
  bool LoadText(std::string_view text, const std::string& name, std::string* error);

  // Called once per frame before the world updates. Returns false when the
  // script failed (see Failure()).
  bool Step();
  bool Finished() const { return _next >= _lines.size() && !_waiting; }
  bool Failed() const { return !_failure.empty(); }
  const std::string& Failure() const { return _failure; }

  // Adds a verb, or replaces the one of that name in its place.
  void AddVerb(ScriptVerb verb);
  const std::vector<ScriptVerb>& Verbs() const { return _verbs; }
  // The verb list, one "usage  help" line each, for --help-script.
  std::string HelpText() const;

  // Event names `dispatch` accepts besides numbers (the game's events).
  void SetEventNames(std::vector<std::pair<std::string, int>> names) {
    _eventNames = std::move(names);
  }
  std::optional<int> EventId(std::string_view text) const;

 private:
  void AddOwnVerbs();
  ScriptResult PressKey(const ScriptCall& call);
  ScriptResult Dispatch(const ScriptCall& call) const;
  const ScriptVerb* FindVerb(std::string_view name) const;
  void Fail(const ScriptLine& line, const std::string& why);
  std::string _name;
  std::vector<ScriptLine> _lines;
  std::size_t _next = 0;
  bool _waiting = false;
  double _waitStart = 0;
  std::vector<std::string> _releaseNextFrame;
  std::string _failure;
  std::vector<ScriptVerb> _verbs;
  std::map<std::string, std::size_t, std::less<>> _verbIndex;
  std::vector<std::pair<std::string, int>> _eventNames;
};

}  // namespace app

namespace engine {
class GameObject;
}

namespace app {
// Finds an active object by name anywhere, or by a path "A/B/C" from a root
// or from any object named A.
engine::GameObject* FindScriptObject(const std::string& path);
}  // namespace app
