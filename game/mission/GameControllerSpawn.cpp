// The mission numbers and the spawns of GameController.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/res/Resources.h"
#include "game/frame/GameConst.h"
#include "game/frame/LoadingOnces.h"
#include "game/mission/GameController.h"
#include "game/mission/SpawnPoints.h"
#include "game/mission/SpawnWay.h"
#include "kit/npc/CharacterDamage.h"
#include "kit/npc/NpcAI.h"
#include "kit/npc/NpcAttack.h"
#include "kit/npc/WaypointGroup.h"
#include "kit/shooter/PlayerController.h"

namespace game {
namespace {

// Extra heads a level brings on top of a start count. Levels 1, 2 and 3 give 0, 1 and 2; from 4 on
// the integer division makes steps of five levels, so 4 gives 2, 5 to 9 give 4 and 10 gives 6.
int Growth(int l) { return l < 4 ? l - 1 : 2 * (l / 5) + 2; }

// An empty reference and an object without the component both give null, and callers then leave
// the AI on the group it already has.
kit::WaypointGroup* GroupOf(const engine::Ref<engine::GameObject>& obj) {
  return obj ? obj->GetComponent<kit::WaypointGroup>() : nullptr;
}

// A group of the point's SpawnWay: any but the last when it holds several.
kit::WaypointGroup* SpawnWayGroup(engine::GameObject* point) {
  auto* way = point ? point->GetComponent<SpawnWay>() : nullptr;
  if (!way || way->wayPointList.empty()) return nullptr;
  const int n = static_cast<int>(way->wayPointList.size());
  return GroupOf(way->wayPointList[static_cast<std::size_t>(engine::Random::Range(0, n - 1))]);
}

// Callers test the result, so a template that lacks the part is still spawned and just goes
// without that adjustment.
template <class T>
T* PartOf(engine::GameObject* obj) {
  return obj ? obj->GetComponentInChildren<T>(true) : nullptr;
}

void SetCurrentLevel(int l) {
  if (auto* once = LoadingOnces::Instance()) once->currentLevel = l;
}

}  // namespace

// Reads the level from GameConst and derives both sides' numbers from it, so it has to run before
// SpawnEnemy and SpawnPlayer use them.
void GameController::InitGameInfo() {
  const auto& gc = GameConst::GetInstance();
  const int l = gc.currentMapLevel;
  level = l;
  SetCurrentLevel(l);
  // liveEnamy starts at the planned count; SpawnEnemy later replaces it with the number really
  // created.
  enemiesCount = liveEnamy = std::min(gc.enemyMaxCount, gc.enemyStartCount + Growth(l));
  // Integer division again: levels below 5 add no health, 5 to 9 add 40 and 12 adds 80. SpawnEnemy
  // adds this on top of the template's own hit points.
  enemyHealth = 40.0f * static_cast<float>(l / 5);
  enemyDamage = 0.05f * static_cast<float>(l);
  playersCount = std::min(gc.playerMaxCount, gc.playerStartCount + Growth(l));
  playerHealth = 5.0f * static_cast<float>(l / 5);
}

void GameController::InitZombieGameInfo() {
  const auto& gc = GameConst::GetInstance();
  const int l = gc.currentMapLevel;
  level = l;
  SetCurrentLevel(l);
  // Level 3 gives 7 and level 4 also 7, level 5 gives 9, and the cap of 13 holds the total at 20
  // from level 35 on. This is the whole mission's total, not the number present at once.
  enemiesCount = l <= 3 ? l + 4 : std::min(2 * (l / 5), 13) + 7;
  enemyHealth = 10.0f * static_cast<float>(l);
  enemyDamage = 0.1f * static_cast<float>(l);
  playersCount = std::min(gc.playerMaxCount, gc.playerStartCount + Growth(l));
  playerHealth = 5.0f * static_cast<float>(l / 5);
  // How many zombies may be alive together: 4 below level 20, then one more for every 20 levels.
  // SpawnZombie tops up to this limit.
  eachPerEnemy = l / 20 + 4;
}

// Starts at a random template and wraps round the list, so each path is tried at most once: with
// three paths and a start of 2 the order is 2, 0, 1. Null means that the list is empty or every
// template failed.
engine::GameObject* GameController::CopyEnemy(const std::vector<std::string>& list) {
  if (list.empty()) return nullptr;
  const int n = static_cast<int>(list.size());
  const int first = engine::Random::Range(0, n);
  // A broken template must not leave the mission short of an enemy: try the others.
  for (int k = 0; k < n; ++k) {
    const auto& path = list[static_cast<std::size_t>((first + k) % n)];
    if (auto* copy = engine::Resources::Instantiate(path)) return copy;
    engine::Log::Error("GameController: enemy template missing: " + path);
  }
  return nullptr;
}

// The controller's own group list goes first, matched to the spawn point by index; only an index
// beyond that list falls back to the point's SpawnWay. An AI whose firstWaypoint is 0 or less
// keeps its group. The fallback indexes the spawn points unchecked, so i must be a valid one.
void GameController::AssignEnemyWay(kit::NpcAI* ai, int i) {
  if (!ai) return;
  if (!way_groupEnamy.empty() && i < static_cast<int>(way_groupEnamy.size())) {
    if (ai->firstWaypoint > 0)
      if (auto* g = GroupOf(way_groupEnamy[static_cast<std::size_t>(i)])) ai->waypointGroup = g;
    return;
  }
  if (ai->firstWaypoint <= 0) return;
  if (auto* g = SpawnWayGroup(enemiesSpwanPosition[static_cast<std::size_t>(i)].get()))
    ai->waypointGroup = g;
}

void GameController::AssignAllyWay(kit::NpcAI* ai) {
  if (!ai) return;
  // A negative position turns into a huge unsigned value here and so fails both range checks
  // below.
  const auto p = static_cast<std::size_t>(randomPlayerPosition);
  // Fewer groups than spawn points: fall through to the point's own routes.
  if (!way_groupPlayer.empty() && p < way_groupPlayer.size()) {
    if (ai->firstWaypoint > 0)
      if (auto* g = GroupOf(way_groupPlayer[p])) ai->waypointGroup = g;
    return;
  }
  if (ai->firstWaypoint <= 0 || p >= playerSpawnPosition.size()) return;
  if (auto* g = SpawnWayGroup(playerSpawnPosition[p].get())) ai->waypointGroup = g;
}

void GameController::SpawnEnemy() {
  allEnemyList.clear();
  showEnemyList.clear();
  // unusedT counts the spawns made at each point and must match the point list in length, as both
  // are indexed by the same i. It is zeroed only when the lengths differ, so otherwise the counts
  // carry over from earlier spawns.
  if (unusedT.size() != enemiesSpwanPosition.size()) unusedT.assign(enemiesSpwanPosition.size(), 0);
  mission::SpawnPointWalk walk(unusedT);
  int created = 0;
  for (int e = 0; e < enemiesCount; ++e) {
    const int i = walk.Choose();
    if (i < 0) break;
    auto* point = enemiesSpwanPosition[static_cast<std::size_t>(i)].get();
    auto* copy = point ? CopyEnemy(enemiesObjects) : nullptr;
    // A failed round is not repeated, so fewer than enemiesCount may appear; the point's count
    // stays as it was.
    if (!copy) continue;
    showEnemyList.emplace_back(copy);
    allEnemyList.emplace_back(copy);
    copy->transform()->SetPosition(point->transform()->position());
    AssignEnemyWay(PartOf<kit::NpcAI>(copy), i);
    if (auto* dmg = PartOf<kit::CharacterDamage>(copy)) dmg->AddHitPoints(enemyHealth);
    if (auto* atk = PartOf<kit::NpcAttack>(copy)) atk->damage += enemyDamage;
    ++unusedT[static_cast<std::size_t>(i)];
    ++created;
  }
  // With nothing to spawn the mission can still only end on the clock or the player's death,
  // never as a win nobody fought for.
  if (created == 0 && enemiesCount > 0)
    engine::Log::Error("GameController: no enemy could be spawned");
  liveEnamy = created > 0 ? created : enemiesCount;
  // The first enemy is shown at once and the timer shows one more each second, so three enemies
  // appear at 0, 1 and 2 seconds.
  ShowEnemyTick();
  if (!showEnemyList.empty()) _showTimer = InvokeRepeating([this] { ShowEnemyTick(); }, 1.0f, 1.0f);
}

// Shows the next enemy in spawn order. Entries whose object is gone are skipped within the same
// tick, so they cost no waiting time. The timer is cancelled by the first tick that finds nothing
// left to show.
void GameController::ShowEnemyTick() {
  while (!showEnemyList.empty()) {
    auto* e = showEnemyList.front().get();
    showEnemyList.erase(showEnemyList.begin());
    if (!e) continue;  // gone before its turn
    e->SetActive(true);
    return;
  }
  if (_showTimer) CancelInvoke(_showTimer);
  _showTimer = 0;
}

void GameController::SpawnZombie() {
  // The smaller of what the mission still owes and what the field has room for. With 20 in total,
  // 17 spawned, a limit of 5 and 1 alive it is min(3, 4) = 3; a field over its limit gives 0.
  const int n =
      std::max(0, std::min(enemiesCount - alreadySpawnEnemyCount, eachPerEnemy - liveEnamy));
  if (unusedT.size() != enemiesSpwanPosition.size()) unusedT.assign(enemiesSpwanPosition.size(), 0);
  mission::SpawnPointWalk walk(unusedT);
  int created = 0;
  for (int z = 0; z < n; ++z) {
    const int i = walk.Choose();
    if (i < 0) break;
    auto* point = enemiesSpwanPosition[static_cast<std::size_t>(i)].get();
    auto* copy = point ? CopyEnemy(enemiesObjects) : nullptr;
    if (!copy) continue;
    copy->transform()->SetPosition(point->transform()->position());
    AssignEnemyWay(PartOf<kit::NpcAI>(copy), i);
    if (auto* dmg = PartOf<kit::CharacterDamage>(copy)) dmg->AddHitPoints(enemyHealth);
    if (auto* atk = PartOf<kit::NpcAttack>(copy)) atk->damage += enemyDamage;
    // No reveal queue for zombies: a template kept hidden would never be fought.
    copy->SetActive(true);
    ++unusedT[static_cast<std::size_t>(i)];
    ++created;
  }
  // Only zombies that exist count; the win waits for the whole total (CheckGameStatu).
  liveEnamy += created;
  // Failed copies are left out, so a later call tries to make up for them.
  alreadySpawnEnemyCount += created;
}

void GameController::SpawnPlayer() {
  const int templates = static_cast<int>(playerAssitObjects.size());
  int allies = 0;
  const glm::vec3 base = m_Player ? m_Player->transform()->position() : glm::vec3(0.0f);
  // The player takes one place of playersCount, so a count of 3 makes two allies. The templates
  // are used in turn, and an empty list skips the loop before the modulo could divide by zero.
  for (int k = 0; k + 1 < playersCount && templates > 0; ++k) {
    const auto& path = playerAssitObjects[static_cast<std::size_t>(k % templates)];
    auto* copy = engine::Resources::Instantiate(path);
    if (!copy) {
      engine::Log::Error("GameController: ally template missing: " + path);
      continue;
    }
    // Allies stand in a row one unit behind the base along the world's z axis, at x offsets -1, 0,
    // 1 and so on, whichever way the player faces.
    copy->transform()->SetPosition(base + glm::vec3(static_cast<float>(k - 1), 0.0f, -1.0f));
    AssignAllyWay(PartOf<kit::NpcAI>(copy));
    if (auto* dmg = PartOf<kit::CharacterDamage>(copy)) dmg->AddHitPoints(playerHealth);
    if (!copy->activeSelf()) copy->SetActive(true);
    ++allies;
  }
  // The side counts the player and the allies that really stand there.
  livePlayer = 1 + allies;
  // A mission that has already reached a final state must not be put back into play.
  if (!IsFinal()) SetGameStatu(GameStatu::INGAME);
}

}  // namespace game
