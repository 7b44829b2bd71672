#pragma once
// Where the game finds its games-services platform: the installed one (the local stand-in or a
// test's), else a platform that is not supported and answers every request with a failure at
// once: with no service behind it there is nothing to wait for.
#include "sdk/games/GamesPlatform.h"

namespace sdk {

class Games {
 public:
  Games() = delete;

  static GamesPlatform& Current();
  static void SetCurrent(GamesPlatform* platform);  // not owned; nullptr: back to the default

  static void ResetForTests();
};

}  // namespace sdk
