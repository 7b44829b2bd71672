/*
 * Gives the script runner its verbs for windows, ads, the games service, the bot, the wall clock
 * and toasts. The runner calls a handler with the line's words and the seconds since that line was
 * first tried. The handler answers Done to move on, Hold to be called again on the next step, or
 * Fail or BadUse to stop the script. The waiting handlers therefore keep no state of their own and
 * test their condition afresh on each call.
 */
#include "app/GameVerbs.h"

#include <cmath>

#include "app/GameApp.h"
#include "app/ScriptRunner.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "game/bot/BotSwitch.h"
#include "game/frame/GameTypes.h"
#include "game/ui/GameUtility.h"
#include "game/ui/UIMainController.h"
#include "sdk/ads/Ads.h"
#include "sdk/games/Games.h"

namespace app {
namespace {

using R = ScriptResult;

// A hundred years of 366 days, 3,162,240,000 seconds: the most one advance-clock line may move
// either way, and small enough for llround to be exact.
constexpr double kMaxClockStep = 100.0 * 366 * 24 * 60 * 60;

// The name is checked before the controller, so a misspelt type is reported as such even in a
// scene that has no window controller. The popup flag picks HttpPush over Push.
R OpenWindow(const ScriptCall& c, bool popup) {
  if (c.args.empty()) return R::BadUse();
  auto type = game::ParseUIType(c.args[0]);
  if (!type) return R::Fail("no window type " + QuoteScriptText(c.args[0]));
  auto* ui = game::UIMainController::Instance();
  if (!ui) return R::Fail("no window controller in this scene");
  const bool ok = popup ? ui->HttpPush(*type) : ui->Push(*type);
  return ok ? R::Done() : R::Fail("window " + QuoteScriptText(c.args[0]) + " could not be opened");
}

// Holds the script while an ad covers the screen.
R WaitAd(const ScriptCall& c) {
  double limit = 60;
  if (!c.args.empty()) {
    auto t = ParseScriptNumber(c.args[0], 0, kMaxScriptSeconds);
    if (!t) return R::BadUse();
    limit = *t;
  }
  // The condition is tested before the limit, so an ad that closes on the very frame the time runs
  // out still counts as success.
  if (!sdk::Ads::OverlayUp()) return R::Done();
  if (c.elapsed >= limit) return R::Fail("wait-ad timed out: an ad is still on screen");
  return R::Hold();
}

// A TIMEOUT argument (first word), or the default.
std::optional<double> TimeoutArg(const ScriptCall& c, double fallback) {
  // Nullopt means misuse, either a second word or a number outside 0 to kMaxScriptSeconds, and
  // callers turn it into BadUse. No word at all is fine and gives the fallback.
  if (c.args.empty()) return fallback;
  if (c.args.size() > 1) return std::nullopt;
  return ParseScriptNumber(c.args[0], 0, kMaxScriptSeconds);
}

// A TIMEOUT of 0 makes this a single check: elapsed is 0 on the first call, so the line passes or
// fails at once.
R WaitSignedIn(const ScriptCall& c) {
  const auto limit = TimeoutArg(c, 60);
  if (!limit) return R::BadUse();
  if (sdk::Games::Current().IsAuthenticated()) return R::Done();
  if (c.elapsed >= *limit) return R::Fail("wait-signed-in timed out: nobody is signed in");
  return R::Hold();
}

// Passes at once when nothing is pending, so the line that sends a request has to come before this
// one.
R WaitGamesIdle(const ScriptCall& c) {
  const auto limit = TimeoutArg(c, 60);
  if (!limit) return R::BadUse();
  if (!sdk::Games::Current().HasPendingAnswers()) return R::Done();
  if (c.elapsed >= *limit)
    return R::Fail("wait-games-idle timed out: the games service still owes answers");
  return R::Hold();
}

// Looks once and never holds; a script that has just started a sign-in needs wait-signed-in before
// it.
R ExpectSignedIn(const ScriptCall& c) {
  if (c.args.size() != 1 || (c.args[0] != "yes" && c.args[0] != "no")) return R::BadUse();
  const bool want = c.args[0] == "yes";
  const bool is = sdk::Games::Current().IsAuthenticated();
  if (want == is) return R::Done();
  return R::Fail(is ? "expected nobody signed in, but " +
                          QuoteScriptText(sdk::Games::Current().LocalUserName()) + " is"
                    : std::string("expected a signed-in player, but nobody is"));
}

// NAME is the words after the verb, joined by one blank.
R ExpectGamesUser(const ScriptCall& c) {
  if (c.args.empty()) return R::BadUse();
  std::string name;
  for (auto& w : c.args) name += (name.empty() ? "" : " ") + w;
  auto& games = sdk::Games::Current();
  // Checked before the name, so that an absent player gets a message of its own and is not
  // reported as a wrong name.
  if (!games.IsAuthenticated())
    return R::Fail("expected " + QuoteScriptText(name) + " signed in, but nobody is");
  if (games.LocalUserName() == name) return R::Done();
  return R::Fail("expected " + QuoteScriptText(name) + " signed in, but it is " +
                 QuoteScriptText(games.LocalUserName()));
}

// The game's events by their enumerator names, for `dispatch GAMEPAUSE`.
std::vector<std::pair<std::string, int>> EventNames() {
  std::vector<std::pair<std::string, int>> names;
  // Walks the ids upward from 0 and stops at the first one without a name. The enumerators must
  // run without gaps, or the events after a gap would be missing from scripts.
  for (int id = 0;; ++id) {
    const std::string_view name = game::EnumName(static_cast<game::Events>(id));
    if (name.empty()) break;
    names.emplace_back(std::string(name), id);
  }
  return names;
}

// Moves the wall clock every date is read from, as a player changing the device's clock.
R AdvanceClock(const ScriptCall& c) {
  if (c.args.size() != 1) return R::BadUse();
  const auto s = ParseScriptNumber(c.args[0], -kMaxClockStep, kMaxClockStep);
  if (!s)
    return R::Fail("advance-clock: " + QuoteScriptText(c.args[0]) +
                   " is not a number of seconds within a century");
  // The clock moves by whole seconds, with halves rounded away from zero: 1.5 moves it by 2 and
  // -1.5 by -2.
  engine::WallClock::Advance(std::llround(*s));
  engine::Log::Info("script: wall clock moved by " + std::to_string(std::llround(*s)) + " s, now " +
                    GameApp::DescribeWallClock());
  return R::Done();
}

}  // namespace

// The order of the calls is the order of the help listing. Adding a name that already exists
// replaces that verb in its old place.
void AddGameVerbs(ScriptRunner& script) {
  script.SetEventNames(EventNames());
  script.AddVerb({"open-window", "TYPE", "open window TYPE (a UIType name such as ShopPlane)",
                  [](const ScriptCall& c) { return OpenWindow(c, false); }});
  script.AddVerb({"open-popup", "TYPE", "open window TYPE as a pop-up over the current one",
                  [](const ScriptCall& c) { return OpenWindow(c, true); }});
  script.AddVerb({"close-window", "", "close the top window", [](const ScriptCall&) {
                    auto* ui = game::UIMainController::Instance();
                    // A scene without a controller and a controller with nothing to close give the
                    // same failure.
                    return ui && ui->Pop() ? R::Done() : R::Fail("no window to close");
                  }});
  script.AddVerb({"wait-ad", "[TIMEOUT=60]",
                  "hold while an ad covers the screen; fail after TIMEOUT seconds", WaitAd});
  script.AddVerb({"wait-signed-in", "[TIMEOUT=60]",
                  "hold until a player is signed in to the games service; fail after TIMEOUT "
                  "seconds",
                  WaitSignedIn});
  script.AddVerb({"expect-signed-in", "yes|no",
                  "fail unless a player is (yes) or is not (no) signed in to the games service",
                  ExpectSignedIn});
  script.AddVerb({"expect-games-user", "NAME",
                  "fail unless the games service's signed-in player is NAME", ExpectGamesUser});
  script.AddVerb({"wait-games-idle", "[TIMEOUT=60]",
                  "hold until the games service has answered every request; fail after TIMEOUT "
                  "seconds",
                  WaitGamesIdle});
  script.AddVerb({"autoplay", "on|off",
                  "hand the player to the bot (now and in later levels) or back",
                  [](const ScriptCall& c) {
                    if (c.args.size() != 1 || (c.args[0] != "on" && c.args[0] != "off"))
                      return R::BadUse();
                    // SetWanted's result tells whether there is a bot to switch, so even "off"
                    // fails in a build without one.
                    return game::BotSwitch::SetWanted(c.args[0] == "on")
                               ? R::Done()
                               : R::Fail("the bot is not part of this build");
                  }});
  script.AddVerb({"advance-clock", "SECONDS",
                  "move the date and time the game reads by SECONDS (negative: back)",
                  AdvanceClock});
  script.AddVerb({"toast", "TEXT", "show TEXT as a toast", [](const ScriptCall& c) {
                    if (c.args.empty()) return R::BadUse();
                    std::string text;
                    // The line was split into words, so they are put back together with one blank
                    // between them.
                    for (auto& w : c.args) text += (text.empty() ? "" : " ") + w;
                    return game::GameUtility::CreateDoMoveTips(text)
                               ? R::Done()
                               : R::Fail("the toast could not be shown");
                  }});
}

}  // namespace app
