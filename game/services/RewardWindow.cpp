#include "game/services/RewardWindow.h"

namespace game {
namespace {

RewardWindow* g_window = nullptr;

RewardWindow& Default() {
  static RewardWindow none;  // holds nothing: shows nothing
  return none;
}

}  // namespace

RewardWindow& RewardWindow::Get() { return g_window ? *g_window : Default(); }

void RewardWindow::Set(RewardWindow* window) { g_window = window; }

}  // namespace game
