#pragma once
// The games services (sign-in, cloud save) as the menus and the weapon store call them. The
// manager that talks to the games-services platform comes later and installs itself here; until
// then the defaults stand for a device without games services: not supported, never signed in,
// and every request does nothing (a cloud save asked for is logged).
#include <functional>

namespace game {

class GamesServices {
 public:
  virtual ~GamesServices() = default;

  // The map screen's first-run sign-in, its leaderboard button and the profile: the local
  // player is signed in.
  virtual bool Authenticated() { return false; }
  // The map screen's first-run sign-in: the platform supports games services.
  virtual bool IsPlayGamesSupported() { return false; }
  // Sign-in; `completion` runs after a successful one. With `checkPlayGamesSupported`, an
  // unsupported platform or no network skips it silently.
  // NOLINTNEXTLINE(performance-unnecessary-value-param): the manager keeps it
  virtual void Authenticate(std::function<void()> /*completion*/,
                            bool /*checkPlayGamesSupported*/) {}
  // After a sign-in: loads the cloud record and merges it with the local one.
  virtual void LoadFromCloud() {}
  // After a change worth keeping (a gun bought or won): uploads the local record.
  virtual void SaveToCloud();

  // The installed manager, or the defaults above.
  static GamesServices& Get();
  // Installs the manager (not owned); null puts the defaults back.
  static void Set(GamesServices* services);
};

}  // namespace game
