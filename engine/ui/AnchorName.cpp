/*
 * Finds the name by exact, case-sensitive match; its table position is the result, so "LowerLeft"
 * gives 6 and reordering the entries would change the numbers.
 */
#include "engine/ui/AnchorName.h"

namespace engine {

std::optional<int> ParseAnchorName(std::string_view name) {
  static constexpr std::string_view kNames[] = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                                "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                "LowerLeft",  "LowerCenter",  "LowerRight"};
  for (int i = 0; i < 9; ++i)
    if (name == kNames[i]) return i;
  return std::nullopt;
}

}  // namespace engine
