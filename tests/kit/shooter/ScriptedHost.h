/*
 * Turns the host's callbacks into std::function members, so a test can watch or answer one call
 * without a subclass of its own. Overrides that return a value ask the ShooterHost base when their
 * member is unset, while the void ones then do nothing. A lambda stays until its member or the
 * whole struct is assigned again, so whatever it captures must live as long as calls can come.
 */
#pragma once
// A shooter host whose answers a test sets one by one; an unset answer is the kit's default.
#include <functional>
#include <optional>
#include <string>

#include "kit/shooter/ShooterHost.h"

namespace kittest {

struct ScriptedHost : kit::ShooterHost {
  std::function<bool(kit::PlayerController&, std::function<void(bool)>)> revivalOffer;
  std::function<void(bool)> explodePickUp;
  std::function<void()> headShot;
  std::function<void()> enemyKilled;
  std::function<void(int)> npcDied;
  std::function<bool(const std::string&, engine::GameObject*)> offerPickup;
  std::function<void(kit::WeaponHolder&)> refreshOwnedGuns;
  std::function<int()> grenadeCount;
  std::function<void(int)> setGrenadeCount;
  std::function<void(bool)> scopeZoom;

  bool OfferRevival(kit::PlayerController& p, std::function<void(bool)> answer) override {
    // One branch runs, so the answer is moved once and its new holder may keep it for later.
    return revivalOffer ? revivalOffer(p, std::move(answer))
                        : ShooterHost::OfferRevival(p, std::move(answer));
  }
  void ExplodePickUp(bool isIn) override {
    if (explodePickUp) explodePickUp(isIn);
  }
  void HeadShot() override {
    if (headShot) headShot();
  }
  void EnemyKilled() override {
    if (enemyKilled) enemyKilled();
  }
  void NpcDied(int faction) override {
    if (npcDied) npcDied(faction);
  }
  bool OfferPickup(const std::string& item, engine::GameObject* weapon) override {
    return offerPickup ? offerPickup(item, weapon) : ShooterHost::OfferPickup(item, weapon);
  }
  void RefreshOwnedGuns(kit::WeaponHolder& holder) override {
    if (refreshOwnedGuns) refreshOwnedGuns(holder);
  }
  std::optional<int> GrenadeCount() override {
    // A count of 0 from the test is a filled optional, which callers can tell from an empty one.
    return grenadeCount ? std::optional<int>(grenadeCount()) : ShooterHost::GrenadeCount();
  }
  void SetGrenadeCount(int count) override {
    if (setGrenadeCount) setGrenadeCount(count);
  }
  void ScopeZoom(bool scoped) override {
    if (scopeZoom) scopeZoom(scoped);
  }
};

}  // namespace kittest
