#pragma once
// The real menu scene with the lucky-draw window, the game's weapon catalogue in a store that
// survives scene loads, stand-ins for the ads and the cloud upload, and a wall clock set to a
// chosen date.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/res/SceneFiles.h"
#include "game/data/ArchiveData.h"
#include "game/data/WeaponManager.h"
#include "game/menus/LuckDraw.h"
#include "game/menus/LuckDrawItem.h"
#include "game/menus/LuckDrawPlane.h"
#include "game/ui/UIMainController.h"
#include "tests/game/menus/ShopTestFixture.h"
#include "tests/support/SignedInGames.h"
#include "tests/support/StoppedClock.h"
#include "tests/support/WorldFixture.h"

namespace game::testutil {

// Stops the wall clock at that date and hour, in UTC.
inline void SetLocalDate(int year, unsigned month, unsigned day, int hour = 12, int minute = 0) {
  testsupport::StopClockAt(testsupport::Utc(year, month, day, hour, minute));
}

class LuckDrawTest : public testsupport::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    app::GameApp::RegisterAllComponents();
    engine::SceneManager::SetBuildList(app::GameApp::BuildList());
    engine::SceneManager::SetBuilder(engine::BuildSceneFromFile);
    FakeAds::Install();
    games = std::make_unique<testsupport::SignedInGames>();
    SetLocalDate(2024, 3, 5);
  }
  void TearDown() override {
    FakeAds::Remove();
    WorldFixture::TearDown();  // the games manager goes with the world, then its platform
  }

  // The weapon store as the splash leaves it, then the menu scene.
  void OpenMenu() {
    auto* keep = engine::GameObject::Create("WeaponManager");
    keep->AddComponent<WeaponManager>();
    engine::DontDestroyOnLoad(keep);
    ASSERT_TRUE(engine::SceneManager::LoadNow("Start"));
    Frames(2);
  }
  // Opens the lucky draw as the hub's button does.
  LuckDrawPlane* OpenDraw() {
    auto* ui = UIMainController::Instance();
    EXPECT_NE(ui, nullptr);
    if (ui) ui->HttpPush(UIType::LuckDrawPlane);
    Frames(1);
    plane = LuckDrawPlane::Instance();
    wheel = plane ? plane->GetCurrentLuckDraw() : nullptr;
    EXPECT_NE(wheel, nullptr);
    return plane;
  }
  // Only the slot at ring position `index` can be drawn.
  void Rig(int index) {
    for (const auto& item : wheel->Items()) item->drawWeight = item->itemIndex == index ? 1 : 0;
  }
  // The slot at ring position `index` whose prize is `gift` (the test's assumption on the layout).
  LuckDrawItem* Slot(int index) const {
    return wheel->Items()[static_cast<std::size_t>(index)].get();
  }
  int SlotOf(SignInGiftType gift) const {
    for (const auto& item : wheel->Items())
      if (item->giftType == gift) return item->itemIndex;
    return -1;
  }
  engine::GameObject* Find(const char* name) const {
    return engine::FindDeepChild(plane->gameObject(), name);
  }
  bool Shown(const char* name) const {
    auto* obj = Find(name);
    return obj && obj->activeInHierarchy();
  }
  void Click(const char* name) {
    auto* obj = Find(name);
    ASSERT_NE(obj, nullptr) << name;
    obj->GetComponent<engine::Button>()->Click();
  }
  // Runs the draw until its received panel can be closed; false when it never came.
  bool RunToReceived(double limit = 40.0) {
    const double end = engine::Time::time() + limit;
    while (engine::Time::time() < end) {
      Frames(1);
      if (plane->RecievePlaneShown() && plane->IsCanClosedRecievePlane()) return true;
    }
    return false;
  }

  // A signed-in player: a gun won is uploaded (the manager survives scene loads).
  std::unique_ptr<testsupport::SignedInGames> games;
  LuckDrawPlane* plane = nullptr;
  LuckDraw* wheel = nullptr;
};

}  // namespace game::testutil
