#pragma once
// The menu's window stacks with the real daily reward and received-reward templates, the real
// weapon catalogue, stand-ins for the ad manager and a signed-in player, and the wall clock stopped
// at 18:00 UTC on 14 March 2030 (the calendar's first opening).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/EngineComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/WallClock.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Canvas.h"
#include "game/RegisterGameComponents.h"
#include "game/data/ArchiveData.h"
#include "game/data/WeaponManager.h"
#include "game/frame/LoadingOnces.h"
#include "game/menus/DailyRewardSystem.h"
#include "game/menus/ReceiveRewardPlane.h"
#include "game/ui/GameUIRoot.h"
#include "game/ui/GameUtility.h"
#include "game/ui/Tips.h"
#include "game/ui/UIMainController.h"
#include "game/ui/UIWindowManager.h"
#include "game/ui/UIWindowPanel.h"
#include "tests/game/menus/ShopTestFixture.h"
#include "tests/support/SignedInGames.h"
#include "tests/support/StoppedClock.h"
#include "tests/support/WorldFixture.h"

namespace game::testutil {

class DailyRewardTest : public testsupport::WorldFixture {
 protected:
  static constexpr std::int64_t kDay = testsupport::kDay;
  static constexpr std::int64_t kHour = testsupport::kHour;

  void SetUp() override {
    WorldFixture::SetUp();
    engine::RegisterEngineComponents();
    RegisterGameComponents();
    testsupport::StopClockAt(Start());
    FakeAds::Install();
    games = std::make_unique<testsupport::SignedInGames>();
    auto* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    for (const char* layer : {"UIRootBack", "UIRootFront", "UIRootHelp"})
      engine::GameObject::Create(layer, canvas->transform())->AddComponent<GameUIRoot>();
    ui = engine::GameObject::Create("UIMainController")->AddComponent<UIMainController>();
    engine::GameObject::Create("GameUtility")->AddComponent<GameUtility>();
    store = engine::GameObject::Create("WeaponManager")->AddComponent<WeaponManager>();
    Frames(1);  // the store reads its ownership record
  }
  void TearDown() override {
    FakeAds::Remove();
    WorldFixture::TearDown();  // the games manager goes with the world, before its platform
    games.reset();
  }

  static testsupport::TimePoint Start() { return testsupport::Utc(2030, 3, 14, 18); }
  // The run's language, as the start-up leaves it.
  void SetLanguage(GameLanguage language) {
    if (!once) once = engine::GameObject::Create("LoadingOnces")->AddComponent<LoadingOnces>();
    Frames(1);                             // its start sets the language from the device's...
    once->currentGameLanguage = language;  // ...which the test then picks
  }

  // Opens the calendar from the hub (SignPlane on the main stack).
  DailyRewardSystem* Open() {
    EXPECT_TRUE(ui->Push(UIType::SignPlane));
    Frames(1);
    return Calendar();
  }
  DailyRewardSystem* Calendar() const {
    return dynamic_cast<DailyRewardSystem*>(
        UIWindowManager::GetInstance().FindWindow(UIType::SignPlane));
  }
  bool CalendarShown() const {
    auto* c = Calendar();
    return c && c->gameObject()->activeInHierarchy();
  }
  void CloseCalendar() {
    if (ui->GetCurrentUIType() == UIType::SignPlane) ui->Pop();
  }
  // A new menu scene makes the window again.
  DailyRewardSystem* Recreate() {
    CloseCalendar();
    if (auto* c = Calendar()) engine::Destroy(c->Panel()->gameObject());
    Frames(1);
    return Open();
  }
  // Opens the calendar again after `seconds` more on the clock.
  DailyRewardSystem* Later(std::int64_t seconds) {
    CloseReceived();
    CloseCalendar();
    engine::WallClock::Advance(seconds);
    return Open();
  }

  ReceiveRewardPlane* Received() const { return ReceiveRewardPlane::Instance(); }
  bool ReceivedShown() const {
    return Received() && Received()->gameObject()->activeInHierarchy() &&
           ui->GetCurrentHTTPUIType() == UIType::RecieveRewardPlane;
  }
  // Waits out the pop-in and closes the received window, when it is up.
  void CloseReceived() {
    if (!ReceivedShown()) return;
    RunFor(ReceiveRewardPlane::kGrowSeconds + ReceiveRewardPlane::kSettleSeconds + 0.05);
    Received()->OnClickedCloseRecievedBtn();
    Frames(1);
  }

  engine::GameObject* Find(engine::Object* window, const std::string& path) const {
    auto* root = dynamic_cast<engine::Component*>(window)->gameObject();
    engine::GameObject* at = root;
    std::size_t start = 0;
    while (at && start <= path.size()) {
      const std::size_t slash = path.find('/', start);
      at = engine::FindDeepChild(at, path.substr(start, slash - start));
      if (slash == std::string::npos) break;
      start = slash + 1;
    }
    return at;
  }
  std::string TextAt(engine::Object* window, const std::string& path) const {
    auto* obj = Find(window, path);
    auto* text = obj ? obj->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : "<no text " + path + ">";
  }
  bool ShownAt(engine::Object* window, const std::string& path) const {
    auto* obj = Find(window, path);
    return obj && obj->activeSelf();
  }
  void Click(engine::Object* window, const std::string& path) {
    auto* obj = Find(window, path);
    ASSERT_NE(obj, nullptr) << path;
    auto* button = obj->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr) << path;
    button->Click();
    Frames(1);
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
  static std::string Pref(const std::string& key) {
    return engine::Preferences::Current().GetString(key, "<absent>");
  }
  static int Money() { return ArchiveData::GetInstance().GetPlayerMoney(); }
  // The catalogue item of this name.
  WeaponItem* Gun(const std::string& name) const {
    for (auto& w : store->weapons)
      if (w.displayName == name) return &w;
    return nullptr;
  }

  UIMainController* ui = nullptr;
  WeaponManager* store = nullptr;
  LoadingOnces* once = nullptr;
  // A signed-in player: a gun won is uploaded.
  std::unique_ptr<testsupport::SignedInGames> games;
};

}  // namespace game::testutil
