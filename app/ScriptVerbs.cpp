// The runner's own verbs: waits, widgets, keys, events, preferences, scenes, quit.
#include <cfloat>
#include <cmath>
#include <sstream>

#include "app/ScriptRunner.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "kit/tween/TweenEventDispatcher.h"

namespace app {
namespace {

using R = ScriptResult;

// Reads "0..86400"; the help of wait and the messages about bad times share it.
const std::string kSeconds = "0.." + std::to_string(static_cast<int>(kMaxScriptSeconds));
constexpr int kMaxEventId = kit::TweenEventDispatcher::kMaxEventId;

// The stored value of a preference as text, whatever its type.
std::optional<std::string> PrefText(const std::string& key) {
  auto& p = engine::Preferences::Current();
  // Read by its own type: reading by another would be logged as an unusable value.
  const std::string type = p.TypeOf(key);
  // An empty type means the key is not stored, which callers must tell apart from a stored empty
  // string.
  if (type.empty()) return std::nullopt;
  if (type == "int") return std::to_string(p.GetInt(key, 0));
  if (type == "string") return p.GetString(key, "");
  // The stream's default precision gives six significant digits, so 0.12345678 reads as 0.123457.
  // ExpectPref compares numbers with a tolerance that absorbs this rounding.
  std::ostringstream ss;
  ss << p.GetFloat(key, 0.0f);
  return ss.str();
}

// The widest finite bounds leave only the syntax and finiteness checks of ParseScriptNumber in
// force.
std::optional<double> AnyNumber(std::string_view text) {
  return ParseScriptNumber(text, -DBL_MAX, DBL_MAX);
}

std::string Q(std::string_view text) { return QuoteScriptText(text); }

enum class WaitKind { Scene, Object, Gone };

// wait-scene, wait-object and wait-gone: hold until so, fail after the timeout.
R WaitFor(WaitKind kind, const ScriptCall& c) {
  const bool scene = kind == WaitKind::Scene;
  const std::string verb = scene                      ? "wait-scene"
                           : kind == WaitKind::Object ? "wait-object"
                                                      : "wait-gone";
  // Past this check args[0] exists, so the lines below index it directly.
  if (c.Arg(0).empty()) return R::BadUse();
  double limit = 60;
  if (c.args.size() > 1) {
    auto t = ParseScriptNumber(c.args[1], 0, kMaxScriptSeconds);
    if (!t) return R::Fail(verb + ": timeout " + Q(c.args[1]) + " is not a number in " + kSeconds);
    limit = *t;
  }
  // For an object, "found" is compared with "wanted": wait-gone holds while the object is found
  // (true == false) and is met once the lookup returns null (false == false).
  const bool met = scene ? engine::SceneManager::ActiveSceneName() == c.args[0]
                         : (FindScriptObject(c.args[0]) != nullptr) == (kind == WaitKind::Object);
  // The condition is tested before the time limit, so a timeout of 0 still makes one check, and a
  // condition met on the very frame the limit passes counts as success.
  if (met) return R::Done();
  if (c.elapsed < limit) return R::Hold();
  std::ostringstream why;
  why << verb << " " << CutScriptText(c.args[0]) << " timed out after " << limit << " s";
  if (scene) why << " (scene is '" << engine::SceneManager::ActiveSceneName() << "')";
  return R::Fail(why.str());
}

// Looks for a button first, so an object carrying both components is clicked as a button. The
// interactable flag is checked here so that a disabled widget fails the script with a message.
R Click(const ScriptCall& c) {
  auto* g = FindScriptObject(c.Arg(0));
  if (!g) return R::Fail("no active object " + Q(c.Arg(0)));
  if (auto* b = g->GetComponent<engine::Button>()) {
    if (!b->interactable) return R::Fail("button " + Q(c.Arg(0)) + " is not interactable");
    b->Click();
    return R::Done();
  }
  if (auto* t = g->GetComponent<engine::Toggle>()) {
    if (!t->interactable) return R::Fail("toggle " + Q(c.Arg(0)) + " is not interactable");
    t->Click();
    return R::Done();
  }
  return R::Fail(Q(c.Arg(0)) + " is neither a button nor a toggle");
}

R ExpectText(const ScriptCall& c) {
  auto* g = FindScriptObject(c.Arg(0));
  if (!g) return R::Fail("no active object " + Q(c.Arg(0)));
  auto* t = g->GetComponent<engine::Text>();
  if (!t) return R::Fail(Q(c.Arg(0)) + " has no text");
  // The comparison is exact, with case and blanks included. With no TEXT given, rest is empty and
  // the line expects an empty text.
  if (t->text != c.rest)
    return R::Fail("text of " + Q(c.Arg(0)) + " is " + Q(t->text) + ", expected " + Q(c.rest));
  return R::Done();
}

R ExpectPref(const ScriptCall& c) {
  auto have = PrefText(c.Arg(0));
  if (!have) return R::Fail("preference " + Q(c.Arg(0)) + " is not stored");
  const auto a = AnyNumber(*have), b = AnyNumber(c.rest);
  // If both sides parse as numbers, the tolerance is 1e-4, scaled by the expected value once that
  // exceeds 1: expecting 2000 allows 0.2 either way, expecting 0.5 allows 0.0001. If either side
  // is not a number, the texts must match exactly.
  const bool same =
      a && b ? std::fabs(*a - *b) <= 1e-4 * std::max(1.0, std::fabs(*b)) : *have == c.rest;
  if (!same)
    return R::Fail("preference " + Q(c.Arg(0)) + " is " + Q(*have) + ", expected " + Q(c.rest));
  return R::Done();
}

R MoveSlider(const ScriptCall& c) {
  auto* g = FindScriptObject(c.Arg(0));
  if (!g) return R::Fail("no active object " + Q(c.Arg(0)));
  auto* slider = g->GetComponent<engine::Slider>();
  if (!slider) return R::Fail(Q(c.Arg(0)) + " is not a slider");
  const auto v = AnyNumber(c.Arg(1));
  if (!v) return R::BadUse();
  if (!slider->IsInteractable()) return R::Fail("slider " + Q(c.Arg(0)) + " is not interactable");
  // The slack accepts a range end that differs from the stored limit only by rounding. On a slider
  // of 0..1, 1.0000005 passes and 1.01 fails.
  if (*v < slider->minValue - 1e-6 || *v > slider->maxValue + 1e-6) {
    std::ostringstream why;
    why << "value " << CutScriptText(c.Arg(1)) << " is outside " << slider->minValue << ".."
        << slider->maxValue;
    return R::Fail(why.str());
  }
  slider->SetValue(static_cast<float>(*v));
  return R::Done();
}

R Type(const ScriptCall& c) {
  auto* g = FindScriptObject(c.Arg(0));
  if (!g) return R::Fail("no active object " + Q(c.Arg(0)));
  auto* field = g->GetComponent<engine::InputField>();
  if (!field) return R::Fail(Q(c.Arg(0)) + " is not an input field");
  if (!field->interactable) return R::Fail("input field " + Q(c.Arg(0)) + " is not interactable");
  // As a player would: focus, replace the value keystroke by keystroke, finish the edit.
  field->ActivateInputField();
  // Activation can leave the field without focus, so this is checked before the old text is
  // cleared. A refused field keeps its value.
  if (!field->isFocused()) return R::Fail("input field " + Q(c.Arg(0)) + " cannot take focus");
  field->SetText("");
  field->OnTextInput(c.rest);
  field->DeactivateInputField();
  return R::Done();
}

R Wait(const ScriptCall& c) {
  auto s = ParseScriptNumber(c.Arg(0), 0, kMaxScriptSeconds);
  if (!s) return R::Fail("wait: " + Q(c.Arg(0)) + " is not a number of seconds in " + kSeconds);
  // Called again on each held frame until enough time has passed. The tiny margin keeps rounding
  // in elapsed from costing an extra frame, and "wait 0" is done on its first call.
  return c.elapsed >= *s - 1e-9 ? R::Done() : R::Hold();
}

// Done means only that the scene manager accepted the name; nothing here checks that the scene has
// become active. A script that depends on that follows with wait-scene.
R LoadScene(const ScriptCall& c) {
  if (!engine::SceneManager::LoadScene(c.Arg(0)))
    return R::Fail("no scene " + Q(c.Arg(0)) + " in the build");
  return R::Done();
}

R Quit(const ScriptCall&) {
  engine::Application::Quit(0);
  return R::Done();
}

}  // namespace

// A missing mode arrives as an empty string and is answered with the usage. "down" leaves the key
// pressed until something releases it, while "tap" presses it now and puts the name in
// _releaseNextFrame for its release.
ScriptResult ScriptRunner::PressKey(const ScriptCall& c) {
  const std::string mode = c.Arg(1);
  if (c.Arg(0).empty() || (mode != "down" && mode != "up" && mode != "tap")) return R::BadUse();
  engine::Input::SetKey(c.args[0], mode != "up");
  if (mode == "tap") _releaseNextFrame.push_back(c.args[0]);
  return R::Done();
}

ScriptResult ScriptRunner::Dispatch(const ScriptCall& c) const {
  // The number form is tried first and the event names second. Text such as "-1" or a number above
  // kMaxEventId is therefore also looked up as a name before the line fails.
  auto id = ParseScriptInt(c.Arg(0), 0, kMaxEventId);
  if (!id) id = EventId(c.Arg(0));
  if (!id) {
    std::string names;
    // Builds the comma-separated list of accepted names; with none registered, the message leaves
    // that part out.
    for (const auto& [name, value] : _eventNames) names += (names.empty() ? "" : ", ") + name;
    return R::Fail("dispatch: " + Q(c.Arg(0)) + " is neither an event number 0.." +
                   std::to_string(kMaxEventId) +
                   (names.empty() ? std::string() : " nor an event name (" + names + ")"));
  }
  kit::TweenEventDispatcher::Instance().Dispatch(*id);
  return R::Done();
}

// Fills the verb table through AddVerb. Most handlers are free functions, and the three waits
// share WaitFor with a fixed kind. The handlers of key and dispatch capture this, because they use
// the runner's release list and event names, so the runner must stay at one address while its
// verbs can run.
void ScriptRunner::AddOwnVerbs() {
  AddVerb({"wait", "SECONDS",
           "hold the script for SECONDS (" + kSeconds + ") of the unscaled clock", Wait});
  AddVerb({"wait-scene", "NAME [TIMEOUT=60]",
           "hold until scene NAME is the active one; fail after TIMEOUT seconds",
           [](const ScriptCall& c) { return WaitFor(WaitKind::Scene, c); }});
  AddVerb({"wait-object", "PATH [TIMEOUT=60]",
           "hold until an active object PATH exists; fail after TIMEOUT seconds",
           [](const ScriptCall& c) { return WaitFor(WaitKind::Object, c); }});
  AddVerb({"wait-gone", "PATH [TIMEOUT=60]",
           "hold until no active object PATH is left; fail after TIMEOUT seconds",
           [](const ScriptCall& c) { return WaitFor(WaitKind::Gone, c); }});
  AddVerb({"click", "PATH", "click the button or toggle at PATH (it must be interactable)", Click});
  AddVerb({"key", "NAME down|up|tap", "press or release key NAME; tap releases it a frame later",
           [this](const ScriptCall& c) { return PressKey(c); }});
  AddVerb({"dispatch", "ID|NAME",
           "send integer event ID (0.." + std::to_string(kMaxEventId) +
               ") or a game event by name, e.g. GAMEPAUSE",
           [this](const ScriptCall& c) { return Dispatch(c); }});
  AddVerb({"expect-text", "PATH TEXT", "fail unless the text at PATH reads TEXT", ExpectText});
  AddVerb({"expect-pref", "KEY VALUE",
           "fail unless preference KEY holds VALUE (numbers agree to 1e-4)", ExpectPref});
  AddVerb({"slider", "PATH VALUE",
           "move the slider at PATH to VALUE (in its range) as a drag would", MoveSlider});
  AddVerb({"type", "PATH TEXT",
           "focus the input field at PATH, type TEXT over its text, end the edit", Type});
  AddVerb({"load-scene", "NAME", "load scene NAME of the build list", LoadScene});
  AddVerb({"quit", "", "end the run with exit code 0", Quit});
}

}  // namespace app
