/*
 * Runs a mission in one randomly chosen area of a big map. Start copies the area's points, places
 * the player and companion, derives the numbers from the level and goes INGAME; the first enemies
 * follow two seconds later. Each death makes OnEnemyDeath call SpawnEnemy again while there is
 * room and the total is not reached. Update runs the clock and compares the death and spawn
 * counters, and the outcome leads to OnFinishStep for results and reward.
 */
#include "game/mission/GameControllerBigMap.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/prefs/Preferences.h"
#include "engine/res/FieldReader.h"
#include "engine/res/Resources.h"
#include "game/frame/GameConst.h"
#include "game/frame/LoadingOnces.h"
#include "game/hud/UIFinish.h"
#include "game/mission/BigLevelData.h"
#include "game/mission/SpawnPoints.h"
#include "game/ui/AudioPlayer.h"
#include "kit/npc/CharacterDamage.h"
#include "kit/npc/NpcAI.h"
#include "kit/npc/WaypointGroup.h"
#include "kit/shooter/CameraLook.h"
#include "kit/shooter/PlayerController.h"

namespace game {

GameControllerBigMap* GameControllerBigMap::Instance = nullptr;

namespace {
// Added to the shoot, attack and listen ranges of enemies placed at "_Air" points.
constexpr float kAirRangeBonus = 30.0f;

engine::GameObject* At(const std::vector<engine::Ref<engine::GameObject>>& list, int i) {
  // Any index outside the list gives null, so callers can pass a draw from an empty or shorter
  // list and test only the result.
  return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)].get()
                                                     : nullptr;
}

// A copy of a random template of `list`, the others tried in turn when one is broken.
engine::GameObject* CopyAny(const std::vector<std::string>& list) {
  const int n = static_cast<int>(list.size());
  const int first = engine::Random::Range(0, n);
  for (int k = 0; k < n; ++k) {
    // Wraps round from the random start, so each template is tried once: with three templates and
    // first = 2 the order is 2, 0, 1. An empty list falls through to null.
    const auto& path = list[static_cast<std::size_t>((first + k) % n)];
    if (auto* copy = engine::Resources::Instantiate(path)) return copy;
    engine::Log::Error("GameControllerBigMap: enemy template missing: " + path);
  }
  return nullptr;
}
}  // namespace

void GameControllerBigMap::Read(engine::FieldReader& r) {
  NF_FIELDS(r, levelList, zombieList, m_Player, playerAssitObject, enemiesObjects, pickUpList,
            totalGameTime, rt_Finish, ac_Start, ac_Success, ac_Failed, audioSource, bgMusicSource);
}

void GameControllerBigMap::Awake() { Instance = this; }

void GameControllerBigMap::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

std::string GameControllerBigMap::GetEnemyInfo() const {
  // Reads as remaining/total and includes enemies not yet spawned: 5 deaths out of 12 show "7/12".
  return std::to_string(enemiesCount - enemyDeathCounter) + "/" + std::to_string(enemiesCount);
}

void GameControllerBigMap::ChooseArea() {
  randomAreaIndex = engine::Random::Range(0, static_cast<int>(levelList.size()));
  auto* area = At(levelList, randomAreaIndex);
  auto* data = area ? area->GetComponent<BigLevelData>() : nullptr;
  // On failure the position lists stay as they were, and the later lookups through At simply find
  // nothing.
  if (!data) {
    engine::Log::Error("GameControllerBigMap: no area to play");
    return;
  }
  enemiesSpwanBigMapPosition = data->enemiesSpwanPosition;
  playerSpawnBigMapPosition = data->playerSpawnPosition;
  asPlayerSpawnBigMapPosition = data->asPlayerSpawnPosition;
}

void GameControllerBigMap::Start() {
  // Comes first because the placement and the use counts below read the lists it fills.
  ChooseArea();
  _start = mission::LoadClip(ac_Start);
  _success = mission::LoadClip(ac_Success);
  _failed = mission::LoadClip(ac_Failed);
  if (!audioSource) audioSource = gameObject()->GetComponent<AudioPlayer>();
  if (enemiesObjects.empty()) engine::Log::Error("Dont have Emeny object to spwan!");

  // One index serves the player start, the area's pickup and the companion point, so these lists
  // must keep the same order.
  const int i = engine::Random::Range(0, static_cast<int>(playerSpawnBigMapPosition.size()));
  if (auto* point = At(playerSpawnBigMapPosition, i); point && m_Player) {
    m_Player->transform()->SetPosition(point->transform()->position());
    m_Player->transform()->SetRotation(point->transform()->rotation());
    // The look owns the yaw; without this it would turn the player straight back.
    if (auto* look = m_Player->look())
      look->SetHorizontalAngle(point->transform()->eulerAngles().y);
  }
  auto* area = At(levelList, randomAreaIndex);
  if (auto* data = area ? area->GetComponent<BigLevelData>() : nullptr)
    if (auto* pickup = At(data->pickUpList, i)) pickup->SetActive(true);
  if (auto* mate = playerAssitObject.get())
    if (auto* point = At(asPlayerSpawnBigMapPosition, i)) {
      mate->transform()->SetPosition(point->transform()->position());
      mate->transform()->SetRotation(point->transform()->rotation());
    }

  unusedT.assign(enemiesSpwanBigMapPosition.size(), 0);
  SetGameStatu(GameStatu::INIT);
  enemyDeathCounter = enemyGenerated = 0;

  auto& gc = GameConst::GetInstance();
  const int l = gc.currentMapLevel;
  level = l;
  if (auto* once = LoadingOnces::Instance()) once->currentLevel = l;
  // One more enemy every two levels up to the cap; level 7 adds 3 to the starting count.
  enemiesCount = std::min(gc.enemyMaxBigCount, gc.enemyStartBigCount + l / 2);
  // A correction handed to AddHitPoints, not the full health: level 3 gives -40, levels 5 to 15
  // give 0 and level 20 gives 25. The pieces meet at 0, so there is no jump between them.
  enemyHealth = l <= 5 ? 20.0f * l - 100.0f : (l < 15 ? 0.0f : 5.0f * l - 75.0f);
  timeLeft = totalGameTime;
  // INGAME starts before any enemy exists. That is not taken for a win, because enemyGenerated is
  // still below a positive enemiesCount.
  SetGameStatu(GameStatu::INGAME);
  Play(_start);
  // The limit on enemies alive at once: 4, 5 and 6 for levels 0 to 2, 6 up to level 9, then one
  // more every ten levels.
  eachPerEnemy = l < 3 ? l + 4 : l / 10 + 6;
  DelayTimeCallBack(2.0f, [this] { SpawnEnemy(); });
  // A second pickup, drawn from the controller's own list, besides the one tied to the player
  // start.
  if (!pickUpList.empty()) {
    const int p = engine::Random::Range(0, static_cast<int>(pickUpList.size()));
    if (auto* pickup = At(pickUpList, p)) pickup->SetActive(true);
  }
}

void GameControllerBigMap::Update() {
  if (curStatu != GameStatu::INGAME) return;
  // The clock runs before the win check, so a timeout decides the frame if both fall together.
  GameTimeCounter(engine::Time::deltaTime());
  if (curStatu != GameStatu::INGAME) return;
  CheckGameStatu();
}

void GameControllerBigMap::GameTimeCounter(float deltaTime) {
  if (timeLeft >= 1) {
    gameTimeTicket += deltaTime;
    if (gameTimeTicket >= 1.0f) {
      gameTimeTicket -= 1.0f;
      timeLeft -= 1;
    }
  }
  if (timeLeft <= 0) {
    engine::Log::Info("Time OUT!");
    SetGameStatu(GameStatu::FAILD);
    StartFinish(false);
  }
}

void GameControllerBigMap::CheckGameStatu() {
  // Both conditions are needed: with 10 enemies planned, 6 spawned and 6 dead, the level is clear
  // for the moment but not won.
  if (enemyDeathCounter >= enemyGenerated && enemyGenerated >= enemiesCount) {
    engine::Log::Info("Success!");
    SetGameStatu(GameStatu::SUCCESS);
    StartFinish(true);
  } else if (m_Player && m_Player->dead) {
    StartFinish(false);
    SetGameStatu(GameStatu::FAILD);
  }
}

void GameControllerBigMap::SpawnEnemy() {
  // The smaller of what is left of the total and the room under the limit: 10 planned, 7 spawned,
  // limit 6 and 2 alive give min(3, 4) = 3. The outer max stops a negative count when the limit is
  // already exceeded.
  const int n =
      std::max(0, std::min(enemiesCount - alreadySpawnEnemyCount, eachPerEnemy - livePeople));
  if (unusedT.size() != enemiesSpwanBigMapPosition.size())
    unusedT.assign(enemiesSpwanBigMapPosition.size(), 0);
  mission::SpawnPointWalk walk(unusedT);
  int created = 0;
  for (int e = 0; e < n; ++e) {
    const int i = walk.Choose();
    auto* point = At(enemiesSpwanBigMapPosition, i);
    // Without a usable point the whole round ends, while a failed template further down skips just
    // one enemy.
    if (!point) break;
    const std::string& name = point->name();
    engine::GameObject* copy = nullptr;
    // The point's name selects the enemy kind. "_Air" is tested before "_Zombie" and takes the
    // last entry of enemiesObjects, so the order of that list matters.
    const bool air = name.find("_Air") != std::string::npos;
    if (air) {
      if (!enemiesObjects.empty()) copy = engine::Resources::Instantiate(enemiesObjects.back());
    } else if (name.find("_Zombie") != std::string::npos) {
      copy = CopyAny(zombieList);
    } else {
      copy = CopyAny(enemiesObjects);
    }
    if (!copy) continue;
    // Place, ranges, health and route are set before SetActive, so a template stored inactive
    // first runs fully set up.
    copy->transform()->SetPosition(point->transform()->position());
    copy->transform()->SetRotation(point->transform()->rotation());
    auto* ai = copy->GetComponentInChildren<kit::NpcAI>(true);
    if (air && ai) {
      ai->shootRange += kAirRangeBonus;
      ai->attackRange += kAirRangeBonus;
      ai->listenRange += kAirRangeBonus;
    }
    if (auto* dmg = copy->GetComponentInChildren<kit::CharacterDamage>(true))
      dmg->AddHitPoints(enemyHealth);
    // The route is the first waypoint group found under the point's children; without one the
    // enemy keeps its template's route.
    if (ai)
      for (auto& child : point->transform()->Children())
        if (auto* g = child->GetComponentInChildren<kit::WaypointGroup>(true)) {
          ai->waypointGroup = g;
          break;
        }
    // Big-map enemies appear at once, whatever their template's own state.
    copy->SetActive(true);
    ++enemyGenerated;
    // Counted only after a copy exists, so a failed template does not mark the point as used.
    ++unusedT[static_cast<std::size_t>(i)];
    ++created;
  }
  // Only what really stands in the level counts, so a broken template cannot fake a win.
  livePeople += created;
  alreadySpawnEnemyCount += created;
}

void GameControllerBigMap::OnEnemyDeath() {
  ++enemyDeathCounter;
  --livePeople;
  // livePeople is lowered first, so the test sees the freed place: at limit 6, a death that leaves
  // 5 brings in one more if the total allows.
  if (livePeople < eachPerEnemy && alreadySpawnEnemyCount < enemiesCount) SpawnEnemy();
}

void GameControllerBigMap::OnFinish(bool success) { StartFinish(success); }

void GameControllerBigMap::StartFinish(bool success) { StartCoroutine(OnFinishStep(success)); }

engine::Routine GameControllerBigMap::OnFinishStep(bool success) {
  co_await engine::WaitForSeconds{1.0f};
  if (playerAssitObject) playerAssitObject->SetActive(false);
  UIFinish* finish = OpenResults();
  // Totals, progress and reward are one change.
  engine::PrefsTransaction levelEnd;
  if (finish) finish->SetGameEndValue(success, totalGameTime - timeLeft);
  SettleOutcome(success, _success, _failed);
  // 50 for each kill, so 14 kills pay 700. The counter is read after the wait, so a death reported
  // during that second still counts.
  PayReward(50 * enemyDeathCounter, levelEnd, finish);
  // The same counter that GameController uses to time its rating question.
  if (auto* once = LoadingOnces::Instance()) ++once->playTimes;
}

}  // namespace game
