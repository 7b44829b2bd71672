#pragma once
// A world with every component registered, the real shop templates, a small weapon store and
// stand-ins for the ad manager, the player's weapon holder and the games services' cloud save.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineComponents.h"
#include "engine/core/GameObject.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/res/Resources.h"
#include "engine/ui/Canvas.h"
#include "game/data/WeaponManager.h"
#include "game/frame/GameConst.h"
#include "game/frame/LoadingOnces.h"
#include "game/menus/IWeaponHolder.h"
#include "game/menus/PurchasePanel.h"
#include "game/menus/ShopAds.h"
#include "game/menus/ShopPlane.h"
#include "game/menus/TryWeaponPlane.h"
#include "game/ui/GameUtility.h"
#include "game/ui/RegisterUiComponents.h"
#include "game/ui/Tips.h"
#include "tests/support/SignedInGames.h"
#include "tests/support/WorldFixture.h"

namespace game::testutil {

// Records the calls in order, as "Select:3".
class FakeWeaponHolder : public IWeaponHolder {
 public:
  std::vector<std::string> calls;
  void RefreshOwnedWeapons() override { calls.push_back("Refresh"); }
  void SelectWeapon(int id) override { calls.push_back("Select:" + std::to_string(id)); }
  void RecountWeapons() override { calls.push_back("Recount"); }
  void SetWeaponUsable(int id, bool usable) override {
    calls.push_back("Usable:" + std::to_string(id) + (usable ? "" : ":off"));
  }
};

// The ad manager as the panels see it: a load flag and the last unanswered request.
struct FakeAds {
  static inline bool loaded = false;
  static inline int requests = 0;
  static inline std::function<void(bool)> pending;
  static void Install() {
    loaded = false;
    requests = 0;
    pending = nullptr;
    ShopAds::rewardedVideoLoaded = [] { return loaded; };
    ShopAds::showRewardVedio = [](std::function<void(bool)> done) {
      ++requests;
      pending = std::move(done);
    };
  }
  static void Answer(bool completed) {
    auto done = std::exchange(pending, nullptr);
    ASSERT_TRUE(done) << "no video was asked for";
    done(completed);
  }
  static void Remove() {
    ShopAds::rewardedVideoLoaded = nullptr;
    ShopAds::showRewardVedio = nullptr;
    pending = nullptr;
  }
};

inline WeaponItem Gun(int id, std::string name, int price, bool owned = false) {
  WeaponItem w;
  w.id = id;
  w.displayName = std::move(name);
  w.price = price;
  w.owned = owned;
  w.shopGunSprite = "WeaponSprite/Shop/" + w.displayName;
  w.gunKind = "Pistol";
  return w;
}

inline WeaponItem Pack(int id, std::string name, int price, bool grenade, int packSize = 10) {
  WeaponItem w = Gun(id, std::move(name), price);
  w.isGun = false;
  w.isGrenade = grenade;
  w.isHealth = !grenade;
  w.grenadeBeSoldNum_Money = packSize;
  w.gunKind.clear();
  return w;
}

class ShopTest : public testsupport::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    engine::RegisterEngineComponents();
    // Only what the shop needs, so the test does not hang on every game component.
    RegisterUiComponents();
    using engine::ComponentRegistry;
    ComponentRegistry::Register<WeaponManager>();
    ComponentRegistry::Register<LoadingOnces>();
    ComponentRegistry::Register<ShopPlane>(ShopPlane::RequiredChildren());
    ComponentRegistry::Register<PurchasePanel>(PurchasePanel::RequiredChildren());
    ComponentRegistry::Register<TryWeaponPlane>(TryWeaponPlane::RequiredChildren());
    FakeAds::Install();
    IWeaponHolder::SetStandIn(&holder);
    games = std::make_unique<testsupport::SignedInGames>();
    canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
  }
  void TearDown() override {
    FakeAds::Remove();
    // Both go with the fixture.
    IWeaponHolder::SetStandIn(nullptr);
    WorldFixture::TearDown();  // the games manager goes with the world, then its platform
    games.reset();
  }

  // Five items: two starting guns, a gun for sale, the grenade and the medical-kit packs.
  static std::vector<WeaponItem> SmallCatalogue() {
    return {Gun(1, "Alpha", 0, true), Gun(2, "Bravo", 0, true), Gun(3, "Charlie", 300),
            Pack(4, "Grenade Pack", 100, true), Pack(5, "Medical Kit Pack", 50, false, 3)};
  }
  // The store wakes with `items` instead of loading the game's catalogue.
  WeaponManager* MakeStore(std::vector<WeaponItem> items = SmallCatalogue()) {
    auto* obj = engine::GameObject::Create("WeaponManager");
    obj->SetActive(false);
    auto* store = obj->AddComponent<WeaponManager>();
    store->weapons = std::move(items);
    obj->SetActive(true);
    return store;
  }
  template <class T>
  T* Make(const std::string& templatePath) {
    auto* obj = engine::Resources::Instantiate(templatePath, canvas->transform());
    EXPECT_NE(obj, nullptr) << templatePath;
    return obj ? obj->GetComponentInChildren<T>(true) : nullptr;
  }
  // Text of the newest toast on screen; "" when none.
  static std::string LastToast() {
    std::string text;
    engine::World::Instance().ForEachObject([&](engine::GameObject& g) {
      if (auto* tip = g.GetComponent<Tips>(); tip && !g.IsDestroyPending() && tip->stringContent())
        text = tip->stringContent()->text;
    });
    return text;
  }

  FakeWeaponHolder holder;
  // Cloud saves the shop asked for.
  int Uploads() const { return games->Uploads(); }

  std::unique_ptr<testsupport::SignedInGames> games;
  engine::GameObject* canvas = nullptr;
};

}  // namespace game::testutil
