/*
 * Adds AutoPlayer to the engine's component registry when the function is called.
 */
#include "game/bot/RegisterBotComponents.h"

#include "engine/res/ComponentRegistry.h"
#include "game/bot/AutoPlayer.h"

namespace game {

void RegisterBotComponents() { engine::ComponentRegistry::Register<AutoPlayer>(); }

}  // namespace game
