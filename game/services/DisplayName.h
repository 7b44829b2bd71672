#pragma once
// The length rules of a display name set through the games services: never empty, never so
// short that the name plate looks broken, never longer than the plate holds.
#include <cstddef>
#include <string>
#include <string_view>

namespace game {

constexpr std::size_t kDisplayNameMaxChars = 24;

// Empty -> "Player"; 1 or 2 characters -> three blanks appended; more than 24 -> the first 24.
// Characters are UTF-8 code points, so a cut never splits one.
std::string FitDisplayName(std::string_view name);

}  // namespace game
