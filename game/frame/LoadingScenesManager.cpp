/*
 * Forwards to the engine's scene manager and application through one instance built on first use:
 * open a named scene, load the active one again, or quit with code 0.
 */
#include "game/frame/LoadingScenesManager.h"

#include "engine/app/Application.h"
#include "engine/core/SceneManager.h"

namespace game {

LoadingScenesManager& LoadingScenesManager::GetInstance() {
  static LoadingScenesManager instance;
  return instance;
}

void LoadingScenesManager::LoadStartScene() { engine::SceneManager::LoadScene(s_StartScene); }

void LoadingScenesManager::ReloadNowScene() {
  engine::SceneManager::LoadScene(engine::SceneManager::ActiveSceneName());
}

// Opens the menu scene, whatever the method's name suggests.
void LoadingScenesManager::LoadGameScene() { engine::SceneManager::LoadScene(s_MenuScene); }

void LoadingScenesManager::QuitGame() { engine::Application::Quit(0); }

}  // namespace game
