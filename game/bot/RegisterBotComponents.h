#pragma once

namespace game {
// Registers the bot's component and lets BotSwitch put it on the player.
void RegisterBotComponents();
}  // namespace game
