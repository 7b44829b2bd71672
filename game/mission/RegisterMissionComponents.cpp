/*
 * Hands the mission component classes and the remote configuration manager to the component
 * registry, then installs the game's answers to the shooter kit.
 */
#include "game/mission/RegisterMissionComponents.h"

#include "engine/res/ComponentRegistry.h"
#include "game/mission/AnimationEvent.h"
#include "game/mission/AnimatorEvent.h"
#include "game/mission/BigLevelData.h"
#include "game/mission/DestroyObj.h"
#include "game/mission/DoScaleAnimation.h"
#include "game/mission/EdgeClimbTriggerActivate.h"
#include "game/mission/FireOnMain.h"
#include "game/mission/GameController.h"
#include "game/mission/GameControllerBigMap.h"
#include "game/mission/Ladder.h"
#include "game/mission/M79BulletObject.h"
#include "game/mission/Player.h"
#include "game/mission/RandomBgManager.h"
#include "game/mission/RotateWeapon.h"
#include "game/mission/SM_destoryThisTimed.h"
#include "game/mission/ShooterBridge.h"
#include "game/mission/ShowFps.h"
#include "game/mission/SlefRotate.h"
#include "game/mission/SpawnWay.h"
#include "game/mission/TopBottom.h"
#include "game/mission/ZombieExplosion.h"
#include "game/mission/playAnimationOnEnter.h"
#include "game/mission/setActiveOnLoad.h"
#include "game/mission/toggleFloorLights.h"
#include "game/services/RemoteConfigManager.h"

namespace game {

void RegisterMissionComponents() {
  using engine::ComponentRegistry;
  // Register takes the class as a template argument, so a new component needs its header included
  // above as well as a line of its own here.
  ComponentRegistry::Register<GameController>();
  ComponentRegistry::Register<GameControllerBigMap>();
  ComponentRegistry::Register<BigLevelData>();
  ComponentRegistry::Register<AnimationEvent>();
  ComponentRegistry::Register<ZombieExplosion>();
  ComponentRegistry::Register<M79BulletObject>();
  ComponentRegistry::Register<RotateWeapon>();
  ComponentRegistry::Register<FireOnMain>();
  ComponentRegistry::Register<SpawnWay>();
  ComponentRegistry::Register<Ladder>();
  ComponentRegistry::Register<EdgeClimbTriggerActivate>();
  ComponentRegistry::Register<toggleFloorLights>();
  ComponentRegistry::Register<setActiveOnLoad>();
  ComponentRegistry::Register<playAnimationOnEnter>();
  ComponentRegistry::Register<RandomBgManager>();
  ComponentRegistry::Register<AnimatorEvent>();
  ComponentRegistry::Register<SM_destoryThisTimed>();
  ComponentRegistry::Register<DestroyObj>();
  ComponentRegistry::Register<SlefRotate>();
  ComponentRegistry::Register<DoScaleAnimation>();
  ComponentRegistry::Register<ShowFps>();
  // Has no behaviour of its own, but layouts place it, so its type is registered like the others.
  ComponentRegistry::Register<TopBottom>();
  ComponentRegistry::Register<Player>();
  // Analytics and the remote configuration.
  ComponentRegistry::Register<RemoteConfigManager>();
  // Can run before a mission controller or the HUD exists: the host keeps no state and looks those
  // objects up at the time of each call.
  InstallShooterHost();
}

}  // namespace game
