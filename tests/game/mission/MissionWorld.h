/*
 * Gives each test a small, complete level and the helpers to play through it. SetUp registers the
 * component types, points resource loading at a folder of the test's own and writes the soldier
 * templates there, and TearDown deletes that folder again. A test then calls MakeController,
 * adjusts fields while the controller is still asleep, calls Start, and moves game time on with
 * RunTo. Soldiers, ActiveCount, Money and Played read the outcome back. The pointers to the player
 * and the two windows stay null until MakeController fills them in.
 */
#pragma once
// Small levels for the mission tests: a temp resource root with tiny soldier templates, the
// player, spawn points, pickups, a results window, the run's flag holder and the game as the
// shooter kit's host.
// Frames are 0.125 s so that game time adds up exactly.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/EngineComponents.h"
#include "engine/audio/WavFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/scene3d/RegisterScene3DComponents.h"
#include "game/data/ArchiveData.h"
#include "game/frame/EventDispatcher.h"
#include "game/frame/GameConst.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameValue.h"
#include "game/frame/LoadingOnces.h"
#include "game/hud/RegisterHudComponents.h"
#include "game/hud/UIFinish.h"
#include "game/mission/GameController.h"
#include "game/mission/RegisterMissionComponents.h"
#include "game/ui/AudioManager.h"
#include "game/ui/AudioPlayer.h"
#include "game/ui/RegisterUiComponents.h"
#include "kit/npc/BodyRemover.h"
#include "kit/npc/CharacterDamage.h"
#include "kit/npc/NpcAI.h"
#include "kit/npc/NpcAttack.h"
#include "kit/npc/NpcRegistry.h"
#include "kit/npc/RegisterNpcComponents.h"
#include "kit/shooter/PlayerController.h"
#include "kit/shooter/RegisterShooterComponents.h"
#include "kit/shooter/ShooterHost.h"
#include "kit/shooter/ShooterLayers.h"
#include "kit/tween/TweenEventDispatcher.h"
#include "tests/support/TempDir.h"
#include "tests/support/WorldFixture.h"

namespace game::missiontest {

// A power of two has an exact binary form, so eight steps sum to exactly 1.0, where ten steps of
// 0.1 would leave a rounding error.
inline constexpr float kStep = 0.125f;

// A derived fixture that overrides SetUp has to call this one first, as ShellTest does, because
// Write needs root to be set.
class MissionWorld : public testsupport::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    // The templates name their components by type strings such as "NpcAI", so the types are
    // registered before any template is put to use.
    engine::RegisterEngineComponents();
    engine::RegisterScene3DComponents();
    engine::RegisterPhysicsComponents();
    RegisterUiComponents();
    kit::RegisterShooterComponents();
    kit::RegisterNpcComponents();
    RegisterHudComponents();
    RegisterMissionComponents();
    // The map is the same for every test here; MakeController picks the level within it.
    GameConst::GetInstance().currentMapName = "ChooseMapBtn1";
    root = testsupport::CurrentTestDir() / "mission";
    // Missing parents are created too, so this one call makes both root and its data folder.
    std::filesystem::create_directories(root / "data");
    engine::Resources::SetRoots({root.string()});
    engine::Application::SetDataPath((root / "data").string());
    // Both enemy templates are faction 3 and saved inactive, while the ally is faction 1 and saved
    // active.
    WriteSoldier("Level/Enemy", 3, false);
    WriteSoldier("Level/Enemy2", 3, false);
    WriteSoldier("Level/Ally", 1, true);
    once = engine::GameObject::Create("LoadingOnces")->AddComponent<LoadingOnces>();
  }

  void TearDown() override {
    // The level goes without the game answering the kit.
    kit::ShooterHost::Set(nullptr);
    WorldFixture::TearDown();
    // Goes last, once the base class has finished its own teardown.
    std::filesystem::remove_all(root);
  }

  // Replaces a file that already exists, so a test can change a template halfway through.
  void Write(const std::string& relPath, const std::string& text) {
    auto file = root / relPath;
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary that closes at the end of this statement, so the text is written
    // out before the cache is cleared.
    std::ofstream(file, std::ios::binary) << text;
    engine::Resources::ClearCache();
  }
  // A soldier template with 100 hit points that does not wander or fight on its own.
  void WriteSoldier(const std::string& path, int faction, bool active,
                    const std::string& extra = "") {
    // The path comes without an extension. The extra text lands right after the last component, so
    // it must be empty or begin with a comma, as in , {"type": "Rigidbody"}.
    Write(path + ".json", R"({"name": "Soldier", "active": )" +
                              std::string(active ? "true" : "false") +
                              R"(, "layer": 13, "components": [
      {"type": "NpcAI", "factionNum": )" +
                              std::to_string(faction) +
                              R"(, "firstWaypoint": 0, "listenRange": 0.1, "sightRange": 0.1},
      {"type": "NpcAttack", "damage": 2},
      {"type": "CharacterDamage", "hitPoints": 100})" +
                              extra + "]}");
  }

  // A short clip at "Sounds/<name>".
  void WriteClip(const std::string& name) {
    engine::AudioClip clip;
    clip.name = name;
    clip.samples.assign(441, 1000);
    std::filesystem::create_directories(root / "Sounds");
    // A failed ASSERT_TRUE leaves only this helper; the calling test is marked as failed but runs
    // on.
    ASSERT_TRUE(engine::SaveWav((root / "Sounds" / (name + ".wav")).string(), clip));
  }
  // The audio manager as scenes hold it; its switches come from the archive.
  static AudioManager* MakeAudioManager() {
    auto* obj = engine::GameObject::Create("AudioManager");
    // Both child players are created before the manager is added, so they are in place whenever it
    // looks for them.
    engine::GameObject::Create("AudioSource_Music", obj->transform())->AddComponent<AudioPlayer>();
    engine::GameObject::Create("AudioSource_Sound", obj->transform())->AddComponent<AudioPlayer>();
    return obj->AddComponent<AudioManager>();
  }
  // Names of the clips played so far.
  std::vector<std::string> Played() const {
    std::vector<std::string> out;
    for (auto& p : audio.Plays()) out.push_back(p.clip);
    return out;
  }

  static engine::GameObject* Point(const std::string& name, glm::vec3 pos) {
    auto* p = engine::GameObject::Create(name);
    p->transform()->SetPosition(pos);
    return p;
  }

  // The controller on an inactive object, so fields are set before it wakes.
  GameController* MakeController(int level, int enemyPoints = 4) {
    // Set before the controller exists, so the level is already right when it wakes.
    GameConst::GetInstance().currentMapLevel = level;
    auto* playerObj = engine::GameObject::Create("Player");
    playerObj->SetTag("Player");
    playerObj->SetLayer(kit::kLayerPlayer);
    player = playerObj->AddComponent<kit::PlayerController>();
    finishObj = engine::GameObject::Create("UIFinish");
    // Switched off before the component is added, so the window does not start out showing.
    finishObj->SetActive(false);
    finish = finishObj->AddComponent<UIFinish>();
    pauseObj = engine::GameObject::Create("UIPause");
    auto* obj = engine::GameObject::Create("GameController");
    obj->SetActive(false);
    auto* gc = obj->AddComponent<GameController>();
    gc->m_Player = player;
    gc->rt_Finish = finishObj;
    gc->rt_Pause = pauseObj;
    // Resource names leave out the ".json" that WriteSoldier appends to the file.
    gc->enemiesObjects = {"Level/Enemy"};
    gc->playerAssitObjects = {"Level/Ally"};
    // The points stand 10 apart at z = 30: the default four get x = 0, 10, 20 and 30. With zero
    // points the list stays empty.
    for (int i = 0; i < enemyPoints; ++i)
      gc->enemiesSpwanPosition.emplace_back(
          Point("EnemyPoint" + std::to_string(i), {10.0f * i, 0, 30}));
    gc->playerSpawnPosition.emplace_back(Point("PlayerPoint", {0, 0, 0}));
    auto* pickup = Point("Pickup", {5, 0, 5});
    // Starts hidden, so a later ActiveCount of the list shows whether the game has brought it out.
    pickup->SetActive(false);
    gc->pickUpList.emplace_back(pickup);
    return gc;
  }
  // Fields must be set before this call. It uses up one frame, so game time has moved on by 0.125
  // s when it returns.
  static void Start(GameController* gc) {
    gc->gameObject()->SetActive(true);
    Frames(1, kStep);  // Start runs on the first frame
  }
  // Runs frames until game time reaches `t`.
  static void RunTo(double t) {
    while (engine::Time::time() < t - 1e-9) Frames(1, kStep);
  }
  // Null is accepted, so a lookup that found nothing can be passed straight in; a real soldier
  // must carry a CharacterDamage. The damage of 1e6 far exceeds the templates' 100 hit points.
  static void Kill(engine::GameObject* soldier) {
    if (!soldier) return;
    auto* d = soldier->GetComponentInChildren<kit::CharacterDamage>(true);
    d->ApplyDamage(1e6f, glm::vec3(0.0f), glm::vec3(0.0f), nullptr, true, false);
  }
  // Empty references are skipped. The test is on the object's own switch, so an inactive parent
  // does not lower the count.
  static int ActiveCount(const std::vector<engine::Ref<engine::GameObject>>& list) {
    int n = 0;
    for (auto& r : list)
      if (r && r->activeSelf()) ++n;
    return n;
  }
  // Every soldier of a faction standing in the level.
  static std::vector<engine::GameObject*> Soldiers(int faction) {
    std::vector<engine::GameObject*> out;
    engine::World::Instance().ForEachObject([&](engine::GameObject& g) {
      auto* ai = g.GetComponent<kit::NpcAI>();
      auto* d = g.GetComponent<kit::CharacterDamage>();
      // A killed soldier whose body still lies in the level is left out, and so is one already
      // queued for destruction.
      if (ai && ai->factionNum == faction && d && !d->dead() && !g.IsDestroyPending())
        out.push_back(&g);
    });
    return out;
  }
  // This is the archive's balance; the Player record keeps a separate one under its own key.
  static int Money() { return ArchiveData::GetInstance().GetPlayerMoney(); }

  std::filesystem::path root;
  LoadingOnces* once = nullptr;
  // Set by MakeController, or by a derived SetUp that builds its own player, as in ShellTest.
  kit::PlayerController* player = nullptr;
  engine::GameObject* finishObj = nullptr;
  engine::GameObject* pauseObj = nullptr;
  UIFinish* finish = nullptr;
};

}  // namespace game::missiontest
