#pragma once
// A headless world with the fake games platform installed, the game's log and the cloud
// merge's bus events recorded in order, and makers for the manager and a small weapon store.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/data/ArchiveData.h"
#include "game/data/WeaponManager.h"
#include "game/frame/EventDispatcher.h"
#include "game/frame/EventStringEnum.h"
#include "game/services/PlayGamesServicesManager.h"
#include "tests/support/FakeGamesPlatform.h"
#include "tests/support/WorldFixture.h"

namespace game::testutil {

class GamesTest : public testsupport::WorldFixture {
 protected:
  using Level = engine::Log::Level;
  struct Line {
    Level level;
    std::string text;
  };

  void SetUp() override {
    WorldFixture::SetUp();
    Listen();
    auto& bus = EventDispatcher::GetInstance().GetEventManagerInstance();
    for (const char* name :
         {EventStringEnum::OnSelfInfoChanged, EventStringEnum::OnUnlockWeaponChanged,
          EventStringEnum::OnUnlockMapByMoney}) {
      bus.AddEventListener(name, Listener<>([this, name] { events.emplace_back(name); }, this,
                                            reinterpret_cast<std::uintptr_t>(name)));
    }
    bus.AddEventListener<int>(
        EventStringEnum::OnMoneyNumChanged,
        Listener<int>(
            [this](int old) {
              events.push_back(std::string(EventStringEnum::OnMoneyNumChanged) + ":" +
                               std::to_string(old));
            },
            this, 0));
  }
  // An empty world again (the manager goes with it), still recording the log.
  void Restart() {
    Clean();
    Listen();
  }
  void Listen() {
    engine::Log::SetObserver([this](Level level, std::string_view text) {
      log.push_back({level, std::string(text)});
    });
  }
  // The world (and the manager in it) goes before the platform the fixture holds.
  void TearDown() override { WorldFixture::TearDown(); }

  PlayGamesServicesManager* MakeManager() {
    return engine::GameObject::Create("PlayGamesServicesManager")
        ->AddComponent<PlayGamesServicesManager>();
  }
  PlayGamesServicesManager* SignedInManager() {
    platform.signedIn = true;
    return MakeManager();
  }
  // A store of five items: two starting guns and three for sale.
  WeaponManager* MakeStore() {
    auto* obj = engine::GameObject::Create("WeaponManager");
    obj->SetActive(false);
    auto* store = obj->AddComponent<WeaponManager>();
    store->weapons.resize(5);
    for (std::size_t i = 0; i < store->weapons.size(); ++i)
      store->weapons[i].id = static_cast<int>(i) + 1;
    obj->SetActive(true);
    Frames(1);  // Start reads the ownership record
    return store;
  }

  // Answers of the platform need frames, as a remote service's would: enough for a load that
  // ends in a save (open, read, open, commit).
  static void Answer() { Frames(8); }

  std::vector<std::string> Texts(Level level) const {
    std::vector<std::string> out;
    for (auto& l : log)
      if (l.level == level) out.push_back(l.text);
    return out;
  }
  bool Logged(Level level, const std::string& text) const {
    return std::any_of(log.begin(), log.end(),
                       [&](const Line& l) { return l.level == level && l.text == text; });
  }
  // The first line at `level` that starts with `prefix`; "" when none.
  std::string LoggedStarting(Level level, const std::string& prefix) const {
    for (auto& l : log)
      if (l.level == level && l.text.rfind(prefix, 0) == 0) return l.text;
    return "";
  }
  // Cloud saves started by the manager (signed in).
  int Uploads() const {
    return static_cast<int>(std::count_if(log.begin(), log.end(), [](const Line& l) {
      return l.text == "Saving progress to the cloud...";
    }));
  }

  ArchiveData& archive = ArchiveData::GetInstance();
  testsupport::FakeGamesPlatform platform;
  std::vector<Line> log;
  std::vector<std::string> events;
};

}  // namespace game::testutil
