#include "game/menus/IWeaponHolder.h"

#include "game/menus/PlayerWeaponHolder.h"

namespace game {
namespace {
IWeaponHolder* g_standIn = nullptr;
}

IWeaponHolder* IWeaponHolder::FindPlayerHolder() {
  if (g_standIn) return g_standIn;
  static PlayerWeaponHolder adapter;  // holds nothing: every call finds the holder again
  return PlayerWeaponHolder::Holder() ? &adapter : nullptr;
}

void IWeaponHolder::SetStandIn(IWeaponHolder* holder) { g_standIn = holder; }

}  // namespace game
