#pragma once
// A player signed in to games services: the fake platform installed and the games-services
// manager made, the way screens that ask for a cloud save expect them. Uploads() counts the
// saved-game opens the manager's SaveToCloud made.
#include <string>

#include "engine/core/GameObject.h"
#include "game/services/PlayGamesServicesManager.h"
#include "tests/support/FakeGamesPlatform.h"

namespace testsupport {

struct SignedInGames {
  SignedInGames() {
    platform.signedIn = true;
    manager = engine::GameObject::Create("PlayGamesServicesManager")
                  ->AddComponent<game::PlayGamesServicesManager>();
  }
  int Uploads() const { return platform.Count("open:" + manager->AutoSaveName()); }

  FakeGamesPlatform platform;
  game::PlayGamesServicesManager* manager = nullptr;
};

}  // namespace testsupport
