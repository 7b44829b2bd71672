#pragma once

namespace game {
// Registers the bot's component.
void RegisterBotComponents();
}  // namespace game
