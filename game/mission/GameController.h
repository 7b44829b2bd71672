#pragma once
// Runs one standard mission (enemy clearing, zombie waves or bomb defusal): the mission's
// numbers from the level, the spawns, the clock, the end sequence, the reward and the
// double-reward video.
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/res/ComponentRegistry.h"
#include "game/mission/MissionAudio.h"
#include "game/mission/MissionController.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace kit {
class NpcAI;
}  // namespace kit

namespace game {

// The status enumeration (GameController::GameStatu), the player, the results window, the
// sound sources, the clock, activation and the double reward come from MissionController.
class GameController : public MissionController {
  NF_COMPONENT(GameController)
 public:
  static GameController* instance;

  // Set by the level scene.
  bool isZombie = false;
  bool isExplodeType = false;
  float endTime = 0.0f;
  std::vector<engine::Ref<engine::GameObject>> way_groupEnamy;   // objects with WaypointGroup
  std::vector<engine::Ref<engine::GameObject>> way_groupPlayer;  // one per player spawn point
  std::vector<std::string> enemiesObjects;                       // template paths, inactive roots
  std::vector<std::string> playerAssitObjects;                   // template paths
  std::vector<engine::Ref<engine::GameObject>> enemiesSpwanPosition;
  std::vector<engine::Ref<engine::GameObject>> playerSpawnPosition;
  std::vector<engine::Ref<engine::GameObject>> pickUpList;
  engine::Ref<engine::GameObject> rt_Pause;
  std::string ac_Start, ac_Success, ac_Failed;  // clip paths
  // Bomb levels.
  std::string warnTime1, warnTime2, warnTime3, warnTime4, warnTime5;
  std::string explodeAc, warnPickup, c4Complete;
  engine::Ref<engine::GameObject> c4Container;
  engine::Ref<engine::Animator> c4Ani;
  engine::Ref<engine::Image> c4Slider;
  engine::Ref<engine::GameObject> c4Object;
  engine::Ref<engine::GameObject> explodeEffect;
  engine::Ref<engine::GameObject> warnObject;
  engine::Ref<engine::Text> warnText;
  engine::Ref<engine::GameObject> findC4Tips;
  std::string c4MapItem;  // template path of the map marker

  // Mission state.
  int level = 0;
  int enemiesCount = 0;
  int playersCount = 0;
  float enemyHealth = 10.0f;
  float enemyDamage = 0.0f;
  float playerHealth = 10.0f;
  int eachPerEnemy = 5;
  float gameSoundTicket = 0.0f;
  int liveEnamy = 0;
  int livePlayer = 0;
  int alreadySpawnEnemyCount = 0;
  int randomPlayerPosition = 0;
  std::vector<int> unusedT;  // uses per enemy spawn point, same order
  std::vector<engine::Ref<engine::GameObject>> showEnemyList;
  std::vector<engine::Ref<engine::GameObject>> allEnemyList;
  glm::vec3 c4MapPo{0.0f};
  float c4TotalTime = 10.0f;
  bool isInC4 = false;
  bool is_Explode = false;
  bool isC4Mapitem = false;

  // Queries.
  std::string GetEnemyInfo() const { return std::to_string(liveEnamy); }
  std::string GetPlayerInfo() const { return std::to_string(livePlayer); }
  int GetLivePeople() const { return livePlayer; }
  int GetRemainEnemy() const { return liveEnamy; }
  int GetTotalEnemy() const { return enemiesCount; }
  int GetCurrentLevel() const { return level; }
  int LiveEnamy() const { return liveEnamy; }
  void SetLiveEnamy(int v) { liveEnamy = v; }
  int LivePlayer() const { return livePlayer; }
  void SetLivePlayer(int v) { livePlayer = v; }

  // Commands.
  void OnEnemyDeath();
  void OnPlayerDeath() { --livePlayer; }
  void OnFinish(bool success);
  void AudioSourcesSoundChanged();

  // Steps of the mission, public for the level scripts and tests.
  void InitGameInfo();
  void InitZombieGameInfo();
  void RandomPickUpWeapon();
  void SpawnEnemy();
  void SpawnZombie();
  void SpawnPlayer();
  void CheckGameStatu();
  // One frame of the clock with the given frame duration.
  void GameTimeCounter(float deltaTime);
  // Bomb levels.
  void OnExplodePickUp(bool isIn);
  void CheckC4Statu();
  engine::Routine PlayC4Animation();
  void GameEndAdsDeal();
  void RateUsDeal();

  void Read(engine::FieldReader& r) override;
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // The end sequence; the status is set by the caller.
  void StartFinish(bool success);
  engine::Routine OnFinishStep(bool success);
  void ShowEnemyTick();
  void ExplodeBomb();
  void PlayBeep();
  // A copy of a random template of `list` (the others are tried when it fails).
  engine::GameObject* CopyEnemy(const std::vector<std::string>& list);
  void AssignEnemyWay(kit::NpcAI* ai, int pointIndex);
  void AssignAllyWay(kit::NpcAI* ai);
  // The first win of level 5 or higher logs "PassLevel_5", once per installation.
  void LogPassLevelOnce();
  void LoadClips();

  engine::TimerId _showTimer = 0;
  struct Clips {
    mission::Clip start, success, failed, warn[5], explode, warnPickup, complete;
  } _clips;
};

}  // namespace game
