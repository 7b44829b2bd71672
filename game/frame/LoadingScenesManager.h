#pragma once
#include <string>

namespace game {

// A small scene loader; only the menu scene is ever loaded through it.
class LoadingScenesManager {
 public:
  static LoadingScenesManager& GetInstance();
  const std::string s_LoadingScene = "Loading";
  const std::string s_MenuScene = "Menu";
  const std::string s_StartScene = "Start";

  void LoadStartScene();
  void ReloadNowScene();
  void LoadGameScene();
  void QuitGame();

 private:
  LoadingScenesManager() = default;
};

}  // namespace game
