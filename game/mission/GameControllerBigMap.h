#pragma once
// Runs a big-map mission: one random area, waves of enemies at its spawn points until the
// level's total has been spawned, a reward by kills.
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/res/ComponentRegistry.h"
#include "game/mission/MissionAudio.h"
#include "game/mission/MissionController.h"

namespace game {

class BigLevelData;

// The status enumeration (the same as the standard controller's), the player, the results window,
// the sound sources, the clock, activation and the double reward come from MissionController.
class GameControllerBigMap : public MissionController {
  NF_COMPONENT(GameControllerBigMap)
 public:
  static GameControllerBigMap* Instance;

  // Set by the level scene.
  std::vector<engine::Ref<engine::GameObject>> levelList;  // objects carrying BigLevelData
  std::vector<std::string> zombieList;                     // template paths
  engine::Ref<engine::GameObject> playerAssitObject;
  std::vector<std::string> enemiesObjects;  // template paths; the last is the air unit
  std::vector<engine::Ref<engine::GameObject>> pickUpList;
  std::string ac_Start, ac_Success, ac_Failed;

  // Mission state.
  int randomAreaIndex = 0;
  std::vector<engine::Ref<engine::GameObject>> enemiesSpwanBigMapPosition;
  std::vector<engine::Ref<engine::GameObject>> playerSpawnBigMapPosition;
  std::vector<engine::Ref<engine::GameObject>> asPlayerSpawnBigMapPosition;
  int level = 0;
  int enemiesCount = 0;
  float enemyHealth = 10.0f;
  int eachPerEnemy = 3;
  int alreadySpawnEnemyCount = 0;
  int enemyGenerated = 0;
  int enemyDeathCounter = 0;
  int livePeople = 0;
  std::vector<int> unusedT;

  int LivePeople() const { return livePeople; }
  void SetLivePeople(int v) { livePeople = v; }
  // Enemies of the total not yet killed, "12/13".
  std::string GetEnemyInfo() const;

  void OnEnemyDeath();
  void OnFinish(bool success);
  void SpawnEnemy();
  void GameTimeCounter(float deltaTime);
  void CheckGameStatu();

  void Read(engine::FieldReader& r) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ChooseArea();
  void StartFinish(bool success);
  engine::Routine OnFinishStep(bool success);

  mission::Clip _start, _success, _failed;
};

}  // namespace game
