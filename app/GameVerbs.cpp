/*
 * Gives scripts verbs that open and close windows, show toasts, switch the bot and wait for ads to
 * go away. AddGameVerbs hands each handler to the ScriptRunner, which calls it with the words
 * after the verb. An empty result means success, the text "wait" runs the same line again next
 * frame, and anything else fails the script with that text as the reason.
 */
#include "app/GameVerbs.h"

#include "app/ScriptRunner.h"
#include "engine/core/Time.h"
#include "game/bot/BotSwitch.h"
#include "game/frame/GameTypes.h"
#include "game/ui/GameUtility.h"
#include "game/ui/UIMainController.h"
#include "sdk/ads/Ads.h"

namespace app {
namespace {

std::string OpenWindow(const std::vector<std::string>& args, bool popup) {
  if (args.empty()) return popup ? "open-popup TYPE" : "open-window TYPE";
  auto type = game::ParseUIType(args[0]);
  if (!type) return "no window type '" + args[0] + "'";
  auto* ui = game::UIMainController::Instance();
  if (!ui) return "no window controller in this scene";
  const bool ok = popup ? ui->HttpPush(*type) : ui->Push(*type);
  return ok ? std::string() : "window '" + args[0] + "' could not be opened";
}

// wait-ad [TIMEOUT]: holds the script while an ad covers the screen.
std::string WaitAd(const std::vector<std::string>& args) {
  // Negative means no wait is running. It is static because the handler is called afresh each
  // frame, and both ways out reset it so the next wait-ad counts from its own start: begun at 12 s
  // with the default limit, it fails at 72 s.
  static double start = -1;
  double limit = 60;
  if (!args.empty()) {
    try {
      limit = std::stod(args[0]);
    } catch (const std::exception&) {
      return "wait-ad [TIMEOUT]";
    }
  }
  const double now = engine::Time::unscaledTime();
  if (start < 0) start = now;
  // Tested before the limit, so an ad that goes away on the very last frame still counts as
  // success.
  if (!sdk::Ads::OverlayUp()) {
    start = -1;
    return {};
  }
  if (now - start >= limit) {
    start = -1;
    return "wait-ad timed out: an ad is still on screen";
  }
  return "wait";
}

}  // namespace

void AddGameVerbs(ScriptRunner& script) {
  script.AddVerb("open-window", [](const std::vector<std::string>& a, const std::string&) {
    return OpenWindow(a, false);
  });
  script.AddVerb("open-popup", [](const std::vector<std::string>& a, const std::string&) {
    return OpenWindow(a, true);
  });
  script.AddVerb("close-window", [](const std::vector<std::string>&, const std::string&) {
    auto* ui = game::UIMainController::Instance();
    return ui && ui->Pop() ? std::string() : std::string("no window to close");
  });
  script.AddVerb("wait-ad", [](const std::vector<std::string>& a, const std::string&) {
    return WaitAd(a);
  });
  script.AddVerb("autoplay", [](const std::vector<std::string>& a, const std::string&) {
    if (a.size() != 1 || (a[0] != "on" && a[0] != "off")) return std::string("autoplay on|off");
    return game::BotSwitch::SetWanted(a[0] == "on") ? std::string()
                                                     : std::string("the bot is not part of this build");
  });
  script.AddVerb("toast", [](const std::vector<std::string>& a, const std::string&) {
    if (a.empty()) return std::string("toast TEXT");
    std::string text;
    // The words arrive already split, so runs of blanks in the script line shrink to one.
    for (auto& w : a) text += (text.empty() ? "" : " ") + w;
    return game::GameUtility::CreateDoMoveTips(text) ? std::string()
                                                     : std::string("the toast could not be shown");
  });
}

}  // namespace app
