/*
 * Looks for an open offer panel under the HUD on each frame and clicks its close button, but only
 * while the bot is wanted. The panel is looked up afresh each time, so no pointer is kept from one
 * frame to the next.
 */
#include "game/bot/OfferDecliner.h"

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "game/bot/BotSwitch.h"
#include "game/hud/SimpleHUD.h"
#include "game/menus/PurchasePanel.h"
#include "game/ui/GameUtility.h"

namespace game {
namespace {

std::uint64_t g_hook = 0;

void DeclineOffer() {
  if (!BotSwitch::Wanted()) return;
  auto* hud = SimpleHUD::Instance();
  if (!hud) return;
  auto* panel = GameUtility::FindDeepChild<PurchasePanel>(hud->gameObject(), "PurchasePanel");
  if (!panel || !panel->gameObject()->activeInHierarchy()) return;
  auto* close = GameUtility::FindDeepChild<engine::Button>(panel->gameObject(), "Button_Close");
  if (!close) return;
  engine::Log::Info("autoplay: the bot turns down the offer of " +
                    panel->PurchaseWeapon().displayName);
  close->Click();
}

}  // namespace

void OfferDecliner::Install() {
  // The stored id keeps repeated calls from adding a second hook.
  if (!g_hook) g_hook = engine::World::Instance().AddFrameHook(DeclineOffer);
}

}  // namespace game
