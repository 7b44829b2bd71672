#pragma once
// The nine anchor names content uses for text and layout alignment, in their
// enumeration order (UpperLeft = 0 ... LowerRight = 8).
#include <optional>
#include <string_view>

namespace engine {

std::optional<int> ParseAnchorName(std::string_view name);

}  // namespace engine
