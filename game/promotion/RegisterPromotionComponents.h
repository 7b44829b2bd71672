#pragma once

namespace game {

// The catalogue, the panel, the icon and loading buttons, the more-games page and its button.
void RegisterPromotionComponents();

}  // namespace game
