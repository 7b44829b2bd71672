#include "game/bot/RegisterBotComponents.h"

#include "engine/res/ComponentRegistry.h"
#include "game/bot/AutoPlayer.h"
#include "game/bot/OfferDecliner.h"

namespace game {

void RegisterBotComponents() {
  engine::ComponentRegistry::Register<AutoPlayer>();
  AutoPlayer::Install();
  OfferDecliner::Install();
}

}  // namespace game
