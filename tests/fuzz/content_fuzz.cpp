// Scenes and templates through the content checker: any text is built into a detached tree
// (or refused) with its faults reported, and nothing is left behind.
#include <cstdint>
#include <string_view>

#include "engine/EngineComponents.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/res/ContentChecker.h"
#include "engine/scene3d/RegisterScene3DComponents.h"
#include "game/RegisterGameComponents.h"
#include "game/bot/RegisterBotComponents.h"
#include "game/hud/RegisterHudComponents.h"
#include "game/mission/RegisterMissionComponents.h"
#include "kit/npc/RegisterNpcComponents.h"
#include "kit/shooter/RegisterShooterComponents.h"
#include "kit/visual/RegisterVisualComponents.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::QuietLog();
  // Every component the game knows, as the app registers them.
  engine::RegisterEngineComponents();
  engine::RegisterPhysicsComponents();
  engine::RegisterScene3DComponents();
  kit::RegisterShooterComponents();
  kit::RegisterNpcComponents();
  kit::RegisterVisualComponents();
  game::RegisterGameComponents();
  game::RegisterMissionComponents();
  game::RegisterHudComponents();
  game::RegisterBotComponents();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // The same text as a scene file and as a template file; each refuses the other's shape early.
  (void)engine::CheckSceneText("Fuzz", text);
  (void)engine::CheckTemplateText("Fuzz/Entry", text);
  // Building wakes nothing, but a component may still have queued work with the world.
  engine::World::Instance().Reset();
  return 0;
}
