#include "game/RegisterGameComponents.h"

#include "engine/res/ComponentRegistry.h"
#include "game/data/WeaponManager.h"
#include "game/frame/ButtonClick.h"
#include "game/frame/GameLogic.h"
#include "game/frame/GameManager.h"
#include "game/frame/LoadingGame.h"
#include "game/frame/LoadingOnces.h"
#include "game/frame/Splash.h"
#include "game/ui/BackgroundMusic.h"
#include "game/ui/GameUtility.h"
#include "game/ui/OpenWindowButton.h"
#include "game/ui/RegisterUiComponents.h"

namespace game {

void RegisterGameComponents() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<LoadingOnces>();
  ComponentRegistry::Register<Splash>();
  ComponentRegistry::Register<LoadingGame>();
  ComponentRegistry::Register<GameLogic>();
  ComponentRegistry::Register<GameManager>();
  ComponentRegistry::Register<ButtonClick>();
  ComponentRegistry::Register<WeaponManager>();
  ComponentRegistry::Register<BackgroundMusic>();
  ComponentRegistry::Register<OpenWindowButton>();
  ComponentRegistry::Register<CloseWindowButton>();
  RegisterUiComponents();
  // Delayed calls marked as in-level only fire while a level is loaded.
  GameUtility::levelAlive = [] { return GameManager::Instance() != nullptr; };
}

}  // namespace game
