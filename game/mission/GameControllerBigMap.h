#pragma once
// Runs a big-map mission: one random area, waves of enemies at its spawn points until the
// level's total has been spawned, a reward by kills.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/res/ComponentRegistry.h"
#include "game/mission/GameController.h"
#include "game/mission/MissionAudio.h"
#include "game/mission/MissionReward.h"

namespace kit {
class PlayerController;
struct TweenEvent;
}  // namespace kit

namespace game {

class AudioPlayer;
class BigLevelData;

class GameControllerBigMap : public engine::Component {
  NF_COMPONENT(GameControllerBigMap)
 public:
  using GameStatu = GameController::GameStatu;

  static GameControllerBigMap* Instance;

  // Set by the level scene.
  std::vector<engine::Ref<engine::GameObject>> levelList;  // objects carrying BigLevelData
  std::vector<std::string> zombieList;                     // template paths
  engine::Ref<kit::PlayerController> m_Player;
  engine::Ref<engine::GameObject> playerAssitObject;
  std::vector<std::string> enemiesObjects;  // template paths; the last is the air unit
  std::vector<engine::Ref<engine::GameObject>> pickUpList;
  int totalGameTime = 90;
  engine::Ref<engine::GameObject> rt_Finish;
  std::string ac_Start, ac_Success, ac_Failed;
  engine::Ref<AudioPlayer> audioSource;
  engine::Ref<AudioPlayer> bgMusicSource;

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
  int timeLeft = 0;
  float gameTimeTicket = 0.0f;
  int reward = 0;

  GameStatu CurState() const { return curStatu; }
  int LivePeople() const { return livePeople; }
  void SetLivePeople(int v) { livePeople = v; }
  int GetTimeLeft() const { return timeLeft < 0 ? 0 : timeLeft; }
  // Enemies of the total not yet killed, "12/13".
  std::string GetEnemyInfo() const;

  void OnEnemyDeath();
  void OnFinish(bool success);
  void SetGameStatu(GameStatu s);
  void DelayTimeCallBack(float seconds, std::function<void()> callBack);
  void AudioSourcesMusicChanged();
  void OnDoubleClick(const kit::TweenEvent& e);
  void OnVedioComplete(bool complete);
  void SpawnEnemy();
  void GameTimeCounter(float deltaTime);
  void CheckGameStatu();

  void Read(engine::FieldReader& r) override;
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  GameStatu curStatu = GameStatu::NONE;
  void ChooseArea();
  void StartFinish(bool success);
  engine::Routine OnFinishStep(bool success);
  bool IsFinal() const { return curStatu == GameStatu::SUCCESS || curStatu == GameStatu::FAILD; }

  std::uint64_t _doubleToken = 0;
  mission::MissionReward _reward;  // paid once, doubled once
  mission::Clip _start, _success, _failed;
};

}  // namespace game
