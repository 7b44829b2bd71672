#pragma once
// Turns the buttons' integer events into scene changes and the back key into
// actions.
#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/res/ComponentRegistry.h"

namespace game {

class GameLogic : public engine::Component {
  NF_COMPONENT(GameLogic)
 public:
  static GameLogic* _logic();
  // The live router, or a new one on an object named "GameLogicContainer".
  static GameLogic* Instance();

  const std::string s_LoadingScene = "Loading";
  const std::string s_MenuScene = "Menu";
  const std::string s_StartScene = "ab";

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  void OnGameRestart();
  void OnMainMenu(const std::any& data);
  void OnBackToStart();
  void OnGameNext(const std::any& data);
  void OnGameStart(const std::any& data);
  void OnGameQuit();
  void OnGameMore();
  void OnGameRate();
  void BackKey();

 private:
  void MenuReturn(const std::any* data);
  std::vector<std::pair<int, std::uint64_t>> _tokens;
  bool _duplicate = false;
};

}  // namespace game
