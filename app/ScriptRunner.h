#pragma once
// Runs an automation script against the live game, one command per line.
// Waits hold the script across frames; a failed wait, a missing object or a
// failed expectation ends the run with a message naming the line.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace app {

class ScriptRunner {
 public:
  // Loads the script; false (with a message) when it cannot be read or a line
  // is not a known command.
  bool Load(const std::string& file, std::string* error);
  bool LoadText(const std::string& text, const std::string& name, std::string* error);

  // Called once per frame before the world updates. Returns false when the
  // script failed (see Failure()).
  bool Step();
  bool Finished() const { return _next >= _lines.size() && !_waiting; }
  bool Failed() const { return !_failure.empty(); }
  const std::string& Failure() const { return _failure; }

  // Extra verbs from the layers above (screenshot, slider, type...): the
  // handler returns "" on success or an error text.
  using Verb =
      std::function<std::string(const std::vector<std::string>& args, const std::string& rest)>;
  void AddVerb(const std::string& name, Verb verb) { _verbs[name] = std::move(verb); }

 private:
  struct Line {
    int number;
    std::vector<std::string> words;
    std::string rest;  // text after the first argument (for texts with blanks)
  };
  bool Run(const Line& line);  // false: the line waits; sets _failure on error
  bool Fail(const Line& line, const std::string& why);
  std::string _name;
  std::vector<Line> _lines;
  std::size_t _next = 0;
  bool _waiting = false;
  double _waitStart = 0;
  std::vector<std::string> _releaseNextFrame;
  std::string _failure;
  std::map<std::string, Verb> _verbs;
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
