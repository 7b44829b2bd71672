/*
 * Drives a player's weapon holder, the shared object pool and the weapon pickups through small
 * built worlds. A test makes a player or a pool, changes fields and host callbacks, and only then
 * steps frames, because the first frame picks the starting weapon. Checks read the holder's
 * current index together with which gun objects are active, so the two cannot drift apart
 * unnoticed. The host callbacks play the game's part: they supply the owned guns and the grenade
 * count, and receive pickup offers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "kit/props/Props.h"
#include "kit/shooter/ObjectPool.h"
#include "kit/shooter/WeaponPickup.h"
#include "tests/kit/shooter/ShooterWorld.h"

namespace shootertest {
namespace {

class WeaponHolderTest : public ShooterWorld {
 protected:
  // Gives one flag per gun, so a single comparison proves both that the right gun is visible and
  // that the others are hidden.
  static std::vector<bool> Shown(const Player& p) {
    std::vector<bool> out;
    for (auto* g : p.guns) out.push_back(g->gameObject()->activeSelf());
    return out;
  }
  // Writes the flags straight into the order list, without going through SetUsable, so no weapon
  // switch is asked for. The list given must not be longer than weaponOrder, since the index is
  // not checked.
  static void SetHave(Player& p, const std::vector<bool>& have) {
    for (std::size_t i = 0; i < have.size(); ++i) p.holder->weaponOrder[i].have = have[i];
  }
};

TEST_F(WeaponHolderTest, StartsWithTheFirstWeaponOrTheFirstUsableOne) {
  struct Case {
    std::vector<bool> have;
    int first;
    int current;
  };
  // When the wished first weapon is not owned, the lowest owned index is taken: wish 1 with guns 0
  // and 2 gives 0, and wish 0 with only gun 2 gives 2.
  for (const Case& c : {Case{{true, true, true}, 2, 2}, Case{{true, false, true}, 1, 0},
                        Case{{false, false, true}, 0, 2}}) {
    Clean();
    Player p = MakePlayer({0, 0, 0}, 3);
    SetHave(p, c.have);
    p.holder->firstWeapon = c.first;
    Frames(1);
    EXPECT_EQ(p.holder->currentWeapon, c.current) << c.first;
    std::vector<bool> shown(3, false);
    shown[c.current] = true;
    EXPECT_EQ(Shown(p), shown) << c.first;
    EXPECT_EQ(p.holder->CurrentWeaponBehavior(), p.guns[c.current]);
  }
}

TEST_F(WeaponHolderTest, SelectOnlyUsableGunsAndKeepOneInHand) {
  Player p = MakePlayer({0, 0, 0}, 3);
  SetHave(p, {true, false, true});
  Frames(1);
  // Three refusals: a gun not owned, an index past the end and a negative one. Each returns false
  // and leaves gun 0 in hand.
  EXPECT_FALSE(p.holder->SelectWeapon(1));
  EXPECT_FALSE(p.holder->SelectWeapon(7));
  EXPECT_FALSE(p.holder->SelectWeapon(-1));
  EXPECT_EQ(p.holder->currentWeapon, 0);
  EXPECT_TRUE(p.holder->SelectWeapon(2));
  EXPECT_EQ(Shown(p), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(p.holder->UsableCount(), 2);
  p.holder->SetUsable(1, true);
  EXPECT_TRUE(p.holder->SelectWeapon(1));
  // Losing the gun in hand goes back to the first weapon.
  p.holder->SetUsable(1, false);
  EXPECT_EQ(p.holder->currentWeapon, 0);
  EXPECT_EQ(Shown(p), (std::vector<bool>{true, false, false}));
  // Stepping passes over guns that are not usable and wraps at the end: from 0 past 1 to 2, then
  // from 2 round to 0.
  EXPECT_TRUE(p.holder->SelectNext(1));
  EXPECT_EQ(p.holder->currentWeapon, 2);
  EXPECT_TRUE(p.holder->SelectNext(1));
  EXPECT_EQ(p.holder->currentWeapon, 0);
}

TEST_F(WeaponHolderTest, RefreshTakesTheOwnedListButKeepsWhatTheLevelGave) {
  Player p = MakePlayer({0, 0, 0}, 4);
  std::vector<bool> owned{true, false, false, false};
  int calls = 0;
  // Holds owned by reference, so assigning a new list below changes what the next refresh reports.
  // It writes every slot, including false for a gun that was found in the level; keeping such a
  // gun is therefore up to the holder.
  host.refreshOwnedGuns = [&](kit::WeaponHolder& h) {
    ++calls;
    for (std::size_t i = 0; i < owned.size(); ++i) h.SetUsable(static_cast<int>(i), owned[i]);
    h.firstWeapon = 0;
  };
  Frames(1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(p.holder->UsableCount(), 1);
  p.holder->SetUsable(3, true);  // picked up in the level
  ASSERT_TRUE(p.holder->SelectWeapon(3));
  owned = {true, true, false, false};  // bought one
  // The list says false for slot 3, yet that gun was added outside a refresh and must survive,
  // while slot 1 becomes usable.
  p.holder->RefreshOwnedGuns();
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(p.holder->IsUsable(1));
  EXPECT_TRUE(p.holder->IsUsable(3));
  EXPECT_EQ(p.holder->currentWeapon, 3);  // still in hand
  // The gun in hand is no longer owned: back to the first weapon.
  p.holder->SetUsable(3, false);
  owned = {true, false, false, false};
  // Gun 1 came from the owned list, so unlike gun 3 it goes away when the list drops it. It is
  // drawn first to make the refresh take away the gun in hand.
  p.holder->SelectWeapon(1);
  p.holder->RefreshOwnedGuns();
  EXPECT_FALSE(p.holder->IsUsable(1));
  EXPECT_EQ(p.holder->currentWeapon, 0);
}

TEST_F(WeaponHolderTest, PoolReusesRecycledObjects) {
  WriteTemplate("Level/Shell", R"({"name": "Shell", "components": [{"type": "Rigidbody"},
      {"type": "SphereCollider", "radius": 0.1}]})");
  engine::GameObject* g = engine::GameObject::Create("Pool");
  // The object stays inactive until the slots are filled in, because activation is when the pool
  // registers itself and makes the preloaded copies.
  g->SetActive(false);
  auto* pool = g->AddComponent<kit::ObjectPool>();
  pool->slots.resize(3);
  pool->slots[2].prefab = "Level/Shell";
  pool->slots[2].preload = 1;
  g->SetActive(true);
  ASSERT_EQ(kit::ObjectPool::Instance(), pool);
  ASSERT_EQ(pool->slots[2].free.size(), 1u);
  engine::GameObject* preloaded = pool->slots[2].free[0].get();
  EXPECT_FALSE(preloaded->activeSelf());

  const glm::quat turn = glm::angleAxis(1.0f, glm::vec3(0, 1, 0));
  engine::GameObject* a = pool->Spawn(2, {1, 2, 3}, turn);
  ASSERT_EQ(a, preloaded);
  EXPECT_TRUE(a->activeInHierarchy());
  EXPECT_NEAR(glm::distance(a->transform()->position(), glm::vec3(1, 2, 3)), 0.0f, 1e-5f);
  engine::GameObject* b = pool->Spawn(2, {0, 0, 0}, glm::quat(1, 0, 0, 0));
  ASSERT_NE(b, nullptr);
  EXPECT_NE(b, a);  // none free: a new one
  pool->RecycleObj(2, a);
  // A second entry in the free list would let two later spawns hand out the same object.
  pool->RecycleObj(2, a);  // twice is still once
  EXPECT_FALSE(a->activeSelf());
  EXPECT_EQ(a->transform()->parent(), pool->holder());
  EXPECT_EQ(pool->Spawn(2, {5, 5, 5}, turn), a);
  // Unknown or empty slots give nothing.
  EXPECT_EQ(pool->Spawn(0, {}, turn), nullptr);
  EXPECT_EQ(pool->Spawn(9, {}, turn), nullptr);
  EXPECT_EQ(pool->Spawn(-1, {}, turn), nullptr);
  // A frame has to pass after Destroy before Instance() is checked; it must then be null and not
  // point at the dead pool.
  engine::Destroy(g);
  Frames(1);
  EXPECT_EQ(kit::ObjectPool::Instance(), nullptr);
}

TEST_F(WeaponHolderTest, ProjectileGunsLaunchAShellFromThePool) {
  WriteTemplate("Level/Shell", R"({"name": "Shell", "components": [
      {"type": "Rigidbody", "useGravity": false}, {"type": "SphereCollider", "radius": 0.1}]})");
  engine::GameObject* g = engine::GameObject::Create("Pool");
  g->SetActive(false);
  auto* pool = g->AddComponent<kit::ObjectPool>();
  // Nineteen slots make 18 the last valid index. Only that slot has a prefab, so the shell found
  // under the holder after firing must come from it. Nothing is preloaded, so the shot itself
  // creates the shell.
  pool->slots.resize(19);
  pool->slots[18].prefab = "Level/Shell";
  g->SetActive(true);
  Player p = MakePlayer({0, 0, 0});
  kit::WeaponBehavior* launcher = p.guns[0];
  launcher->kind = kit::WeaponKind::Projectile;
  launcher->projectileForce = 30.0f;
  Frames(1);
  ASSERT_TRUE(launcher->Fire());
  ASSERT_EQ(pool->holder()->childCount(), 1);
  engine::GameObject* shell = pool->holder()->GetChild(0)->gameObject();
  const glm::vec3 start = shell->transform()->position();
  // Ten frames of 0.02 s are 0.2 s, so at 30 units per second the shell should travel about 6
  // units along z. Gravity is off in the template.
  Frames(10, 0.02f);
  const glm::vec3 moved = shell->transform()->position() - start;
  EXPECT_NEAR(moved.z, 30.0f * 0.2f, 0.5f);
  EXPECT_NEAR(moved.x, 0.0f, 0.05f);
  EXPECT_EQ(launcher->bulletsLeft, 29);
}

TEST_F(WeaponHolderTest, GrenadePullThrowsOrCancels) {
  WriteTemplate("Level/Grenade", R"({"name": "Grenade", "components": [{"type": "Rigidbody"},
      {"type": "SphereCollider", "radius": 0.1},
      {"type": "ExplosiveObject", "hitPoints": 1, "radius": 3, "explosionDamage": 50}]})");
  struct Case {
    int grenades;
    bool cancel;  // the game resets the pull before the throw
    bool thrown;
  };
  // With three grenades a throw leaves two and a cancelled pull leaves three. With none, the pull
  // never starts.
  for (const Case c : {Case{3, false, true}, Case{3, true, false}, Case{0, false, false}}) {
    Clean();
    Player p = MakePlayer({0, 0, 0}, 3);
    kit::WeaponBehavior* grenade = p.guns[2];
    grenade->kind = kit::WeaponKind::Grenade;
    grenade->grenadeTemplate = "Level/Grenade";
    // Much longer than the one second run below, so a thrown grenade has not gone off when the
    // world is searched for it.
    grenade->fuse = 5.0f;
    p.holder->weaponOrder[2].have = false;  // thrown from the button, not drawn like a gun
    p.holder->grenadeWeapon = 2;
    p.holder->firstWeapon = 1;
    int count = c.grenades;
    // Both callbacks share this pass's local count, so a throw shows up as the number going down
    // by one. They are set again for each case because the variable ends with the pass.
    host.grenadeCount = [&] { return count; };
    host.setGrenadeCount = [&](int n) { count = n; };
    Frames(1);
    p.input->grenadeHold = true;
    Frames(1);
    const std::string what = std::to_string(c.grenades) + (c.cancel ? " cancel" : "");
    if (c.grenades == 0) {
      EXPECT_FALSE(p.holder->pullGrenadeState) << what;
      EXPECT_FALSE(p.input->grenadeHold) << what;  // the request is over
    } else {
      EXPECT_TRUE(p.holder->pullGrenadeState) << what;
      EXPECT_EQ(p.holder->currentWeapon, 2) << what;
    }
    if (c.cancel) {
      // The hold is what asks for a pull, so it is released together with the reset. In the throw
      // case nobody releases it here, and the holder must clear it by itself.
      p.holder->ResetGrenadeState();
      p.input->grenadeHold = false;
    }
    RunFor(1.0);
    EXPECT_FALSE(p.holder->pullGrenadeState) << what;
    EXPECT_FALSE(p.input->grenadeHold) << what;
    EXPECT_EQ(p.holder->currentWeapon, 1) << what;  // the gun from before is back
    EXPECT_EQ(Shown(p), (std::vector<bool>{false, true, false})) << what;
    EXPECT_EQ(count, c.thrown ? c.grenades - 1 : c.grenades) << what;
    kit::ExplosiveObject* flying = nullptr;
    // The template is the only source of an ExplosiveObject here, so finding one means that a
    // grenade was thrown.
    engine::World::Instance().ForEachObject([&](engine::GameObject& o) {
      if (auto* e = o.GetComponent<kit::ExplosiveObject>()) flying = e;
    });
    EXPECT_EQ(flying != nullptr, c.thrown) << what;
    if (flying) {
      // Thrown forward from the eye, its fuse lit.
      EXPECT_GT(flying->transform()->position().z, 3.0f) << what;
      EXPECT_FLOAT_EQ(flying->delay, 5.0f);
      EXPECT_TRUE(flying->playerCaused);
    }
  }
}

TEST_F(WeaponHolderTest, PickupsArmThePlayerOrMakeAnOffer) {
  struct Case {
    bool offer;
    bool playerWalks;  // else a soldier-like object walks in
    bool removed;
    bool usable;
    int ammo;
    int offers;
  };
  // Walking into a plain pickup adds its 30 rounds to the 10 held, giving 40, and unlocks gun 1.
  // An offer is reported once and gives neither gun nor rounds. The third case must change
  // nothing.
  for (const Case c : {Case{false, true, true, true, 40, 0}, Case{true, true, true, false, 10, 1},
                       Case{false, false, false, false, 10, 0}}) {
    Clean();
    Floor();
    engine::BoxCollider* zone = Box("Pickup", {0, 1, 3}, {1, 2, 1});
    zone->isTrigger = true;
    auto* pickup = zone->gameObject()->AddComponent<kit::WeaponPickup>();
    pickup->weaponNumber = 1;
    pickup->ammoAmount = 30;
    pickup->offer = c.offer;
    pickup->itemName = "Sniper";
    std::vector<std::string> offered;
    host.offerPickup = [&](const std::string& item, engine::GameObject* weapon) {
      offered.push_back(item);
      EXPECT_EQ(weapon, zone->gameObject());
      // The host accepts the offer, after which the pickup is expected to be gone from the world.
      return true;
    };
    Player p = MakePlayer({0, 0.02f, c.playerWalks ? 0.0f : -20.0f}, 2);
    p.holder->weaponOrder[1].have = false;
    p.guns[1]->ammo = 10;
    // The player starts 23 units away in this case, so only the walker touches the zone. It is
    // created at the centre of the pickup, and being kinematic it stays there without falling.
    if (!c.playerWalks) {
      engine::GameObject* walker = engine::GameObject::Create("Walker");
      walker->transform()->SetPosition({0, 1, 3});
      walker->AddComponent<engine::BoxCollider>()->size = {0.5f, 0.5f, 0.5f};
      walker->AddComponent<engine::Rigidbody>()->isKinematic = true;
    }
    p.input->moveY = 1.5f;
    RunFor(2.0, 0.02f);
    const std::string what = std::string(c.offer ? "offer" : "gun") + (c.playerWalks ? "" : " npc");
    EXPECT_EQ(engine::GameObject::Find("Pickup") == nullptr, c.removed) << what;
    EXPECT_EQ(p.holder->IsUsable(1), c.usable) << what;
    EXPECT_EQ(p.guns[1]->ammo, c.ammo) << what;
    EXPECT_EQ(static_cast<int>(offered.size()), c.offers) << what;
    // A gun that was just picked up is also drawn, replacing the starting weapon.
    if (c.usable) {
      EXPECT_EQ(p.holder->currentWeapon, 1) << what;
    }
  }
}

}  // namespace
}  // namespace shootertest
