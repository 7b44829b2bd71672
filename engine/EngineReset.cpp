/*
 * Brings the engine's shared state back to its starting values in one pass, calling a subsystem's
 * own reset or installing its default. Empty callbacks replace the scene builder, end-of-frame
 * hook and log observer, so nothing set by an earlier run is called in the next.
 */
#include "engine/EngineReset.h"

#include "engine/app/Application.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/prefs/Preferences.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/res/Resources.h"
#include "engine/res/SceneFiles.h"
#include "engine/scene3d/Effects.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void ResetStaticState() {
  // The world goes first, while everything its objects may call on the way out is still there.
  World& world = World::Instance();
  world.Reset();
  Physics::Instance().Reset();
  ResetLayerNames();
  SceneManager::Reset();
  SceneManager::SetBuilder({});
  SceneManager::SetBuildList({});
  world.SetEndOfFrameHook({});
  Time::Reset();
  WallClock::Reset();
  Input::Reset();
  Application::ResetForTests();
  Log::SetObserver({});
  Log::SetEnabled(true);
  // The current store is dropped before the delete, so DeleteAll clears the default in-memory
  // store. In the other order it would wipe whichever store the last run had installed.
  Preferences::SetCurrent(nullptr);
  Preferences::Current().DeleteAll();
  AudioDevice::SetCurrent(nullptr);
  Resources::SetRoots(Resources::DefaultRoots());
  SetScenesFolder(DefaultScenesFolder());
  ComponentRegistry::Clear();
  Canvas::SetScreenSize(Canvas::kReferenceWidth, Canvas::kReferenceHeight);
  EventSystem::Instance().Reset();
  Effects::Instance().Clear();
  Random::Seed(Random::kStartSeed);
}

}  // namespace engine
