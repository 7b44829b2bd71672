/*
 * Carries one mission from setup to payout. Start loads the clips, places the player and hands
 * over to either the bomb routine or the delayed spawns. While the status is INGAME, Update checks
 * for a win or a death, then runs the clock, then the bomb check. A win, death or timeout takes
 * the status off INGAME and starts OnFinishStep, which shows the results and settles the rewards.
 * Enemy deaths come in through OnEnemyDeath, which lowers the live count that the win check reads.
 */
#include "game/mission/GameController.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/prefs/Preferences.h"
#include "engine/res/FieldReader.h"
#include "engine/ui/Graphic.h"
#include "game/data/ArchiveData.h"
#include "game/frame/EventDispatcher.h"
#include "game/frame/EventStringEnum.h"
#include "game/frame/GameConst.h"
#include "game/frame/LoadingOnces.h"
#include "game/hud/UIFinish.h"
#include "game/menus/RateUsManager.h"
#include "game/mission/MissionEvents.h"
#include "game/services/RemoteConfigManager.h"
#include "game/ui/AudioManager.h"
#include "game/ui/AudioPlayer.h"
#include "kit/shooter/PlayerController.h"

namespace game {

GameController* GameController::instance = nullptr;

namespace {
// Preference key that marks the event as sent; under another key, installations that already sent
// it would send it again.
constexpr const char* kPassLevelFlag = "FirebasePassLevel";
}  // namespace

void GameController::Read(engine::FieldReader& r) {
  NF_FIELDS(r, isZombie, isExplodeType, m_Player, endTime, way_groupEnamy, way_groupPlayer,
            enemiesObjects, playerAssitObjects, enemiesSpwanPosition, playerSpawnPosition,
            pickUpList, totalGameTime, rt_Pause, rt_Finish, ac_Start, ac_Success, ac_Failed,
            audioSource, bgMusicSource, warnTime1, warnTime2, warnTime3, warnTime4, warnTime5,
            explodeAc, warnPickup, c4Complete, c4Container, c4Ani, c4Slider, c4Object,
            explodeEffect, warnObject, warnText, findC4Tips, c4MapItem);
}

void GameController::Awake() { instance = this; }

void GameController::OnDestroy() {
  // Clears the pointer only if it is still ours, so a controller that woke later keeps its place.
  if (instance == this) instance = nullptr;
}

void GameController::OnEnable() {
  auto& bus = EventDispatcher::GetInstance().GetEventManagerInstance();
  mission::Listen(bus, EventStringEnum::OnVolumeChanged,
                  Listener<>::Bind(this, &GameController::AudioSourcesSoundChanged));
  mission::Listen(bus, EventStringEnum::OnExplodePickUp,
                  Listener<bool>::Bind(this, &GameController::OnExplodePickUp));
  MissionController::OnEnable();
}

void GameController::OnDisable() {
  // The timer is cancelled and its id zeroed, so a later disable does not cancel a stale id.
  if (_showTimer) CancelInvoke(_showTimer);
  _showTimer = 0;
  MissionController::OnDisable();
  auto& bus = EventDispatcher::GetInstance().GetEventManagerInstance();
  mission::Unlisten(bus, EventStringEnum::OnVolumeChanged,
                    Listener<>::Bind(this, &GameController::AudioSourcesSoundChanged));
  mission::Unlisten(bus, EventStringEnum::OnExplodePickUp,
                    Listener<bool>::Bind(this, &GameController::OnExplodePickUp));
}

void GameController::LoadClips() {
  _clips.start = mission::LoadClip(ac_Start);
  _clips.success = mission::LoadClip(ac_Success);
  _clips.failed = mission::LoadClip(ac_Failed);
  const std::string* warn[5] = {&warnTime1, &warnTime2, &warnTime3, &warnTime4, &warnTime5};
  for (int i = 0; i < 5; ++i) _clips.warn[i] = mission::LoadClip(*warn[i]);
  _clips.explode = mission::LoadClip(explodeAc);
  _clips.warnPickup = mission::LoadClip(warnPickup);
  _clips.complete = mission::LoadClip(c4Complete);
}

void GameController::Start() {
  // Must come before the first Play, which uses the loaded start clip.
  LoadClips();
  if (!audioSource) audioSource = gameObject()->GetComponent<AudioPlayer>();
  AudioSourcesMusicChanged();
  AudioSourcesSoundChanged();
  if (enemiesObjects.empty()) engine::Log::Error("Dont have Emeny object to spwan!");

  // Kept in a member rather than a local because the ally routes are listed one per player spawn
  // point.
  randomPlayerPosition = engine::Random::Range(0, static_cast<int>(playerSpawnPosition.size()));
  if (randomPlayerPosition < static_cast<int>(playerSpawnPosition.size())) {
    auto* point = playerSpawnPosition[static_cast<std::size_t>(randomPlayerPosition)].get();
    if (point && m_Player) m_Player->transform()->SetPosition(point->transform()->position());
  } else {
    engine::Log::Warning("GameController: the level has no player spawn point");
  }
  // One use count per enemy spawn point, in the same order, all starting at zero.
  unusedT.assign(enemiesSpwanPosition.size(), 0);
  SetGameStatu(GameStatu::INIT);
  if (isZombie)
    InitZombieGameInfo();
  else
    InitGameInfo();
  RandomPickUpWeapon();

  if (isExplodeType) {
    if (findC4Tips) findC4Tips->SetActive(false);
    if (warnObject) warnObject->SetActive(false);
    // Bomb levels leave Start here: the clock and the delayed spawns below belong to the other
    // mission kinds.
    StartCoroutine(PlayC4Animation());
    return;
  }
  if (c4Container) c4Container->SetActive(false);
  timeLeft = totalGameTime;
  Play(_clips.start);
  // Equal delays run in scheduling order: the enemies exist before the mission runs.
  if (isZombie)
    DelayTimeCallBack(2.0f, [this] { SpawnZombie(); });
  else
    DelayTimeCallBack(2.0f, [this] { SpawnEnemy(); });
  DelayTimeCallBack(2.0f, [this] { SpawnPlayer(); });
}

void GameController::RandomPickUpWeapon() {
  if (pickUpList.empty()) return;
  const int i = engine::Random::Range(0, static_cast<int>(pickUpList.size()));
  auto* pickup = pickUpList[static_cast<std::size_t>(i)].get();
  if (!pickup) return;
  pickup->SetActive(true);
  c4MapPo = pickup->transform()->position();
  // The bomb animation is moved under the chosen pickup and its offset zeroed, so it sits exactly
  // on it.
  if (isExplodeType && c4Ani) {
    auto* t = c4Ani->gameObject()->transform();
    t->SetParent(pickup->transform(), false);
    t->localPosition = glm::vec3(0.0f);
  }
}

void GameController::Update() {
  if (curStatu != GameStatu::INGAME) return;
  CheckGameStatu();
  // Each step can end the mission, so the status is read again before the next one; otherwise a
  // win and a timeout in one frame would start two end sequences.
  if (curStatu != GameStatu::INGAME) return;
  GameTimeCounter(engine::Time::deltaTime());
  if (curStatu != GameStatu::INGAME) return;
  CheckC4Statu();
}

void GameController::CheckGameStatu() {
  if (isExplodeType) return;
  // Zombie levels are won only once the whole total has been spawned.
  const bool allSpawned = !isZombie || alreadySpawnEnemyCount >= enemiesCount;
  // The win is tested first, so killing the last enemy counts even if the player dies in the same
  // frame.
  if (liveEnamy <= 0 && allSpawned) {
    SetGameStatu(GameStatu::SUCCESS);
    StartFinish(true);
  } else if (m_Player && m_Player->dead) {
    // The order against the status change does not matter here, as the end sequence begins with a
    // wait.
    StartFinish(false);
    SetGameStatu(GameStatu::FAILD);
  }
}

void GameController::GameTimeCounter(float deltaTime) {
  if (timeLeft >= 1) {
    gameTimeTicket += deltaTime;
    gameSoundTicket += deltaTime;
    if (gameTimeTicket >= 1.0f) {
      // Subtracting one second instead of resetting keeps the remainder: three frames of 0.4 s
      // take one second off and leave 0.2 for the next. The beep counter below does the same with
      // 1.5 s.
      gameTimeTicket -= 1.0f;
      timeLeft -= 1;
    }
    if (gameSoundTicket >= 1.5f) {
      gameSoundTicket -= 1.5f;
      if (isExplodeType) PlayBeep();
    }
  }
  // Running out of time fails the other mission kinds here; bomb levels are left out.
  if (timeLeft <= 0 && !isExplodeType) {
    SetGameStatu(GameStatu::FAILD);
    StartFinish(false);
  }
}

void GameController::OnEnemyDeath() {
  --liveEnamy;
  if (isExplodeType && liveEnamy <= 0 && findC4Tips) findC4Tips->SetActive(true);
  // Zombies are topped up while the total lasts: with eachPerEnemy at 5, the death that leaves 4
  // alive calls for more.
  if (isZombie && liveEnamy < eachPerEnemy && alreadySpawnEnemyCount < enemiesCount) SpawnZombie();
}

void GameController::OnFinish(bool success) { StartFinish(success); }

void GameController::AudioSourcesSoundChanged() {
  auto* am = AudioManager::Instance();
  if (!am) return;
  // Only the pickups' own players are set here. Start calls this once, and the volume event calls
  // it again on each change.
  for (auto& p : pickUpList)
    if (p)
      if (auto* src = p->GetComponent<AudioPlayer>())
        src->SetVolume(am->isSoundVolumeOn() ? 1.0f : 0.0f);
}

// Every call starts a whole end sequence, so CheckGameStatu and GameTimeCounter also move the
// status off INGAME, which keeps Update from calling again.
void GameController::StartFinish(bool success) { StartCoroutine(OnFinishStep(success)); }

engine::Routine GameController::OnFinishStep(bool success) {
  co_await engine::WaitForSeconds{endTime + 1.0f};
  if (bgMusicSource) bgMusicSource->Stop();
  UIFinish* finish = OpenResults();
  if (rt_Pause) rt_Pause->SetActive(false);
  // Totals, progress and reward are one change: a game killed on the results window keeps
  // all of them or none.
  engine::PrefsTransaction levelEnd;
  if (finish) finish->SetGameEndValue(success, totalGameTime - timeLeft);
  // Logged before the level advances: the event carries the level just played.
  RemoteConfigManager::LogLevelEvent();
  if (success) LogPassLevelOnce();
  SettleOutcome(success, _clips.success, _clips.failed);
  // Integer division raises the rate every five levels: at level 12 with 8 enemies, (10 * 2 +
  // 1000) * 8 = 8160.
  PayReward((10 * (level / 5) + 1000) * enemiesCount, levelEnd, finish);
  // Counts this mission first, because RateUsDeal reads the same playTimes.
  GameEndAdsDeal();
  RateUsDeal();
}

void GameController::LogPassLevelOnce() {
  auto& prefs = engine::Preferences::Current();
  // currentMapLevel 5 passes (5 + 1 = 6) and 4 does not. The value must be read before the level
  // advances.
  if (GameConst::GetInstance().currentMapLevel + 1 >= 6 && prefs.GetInt(kPassLevelFlag, 0) == 0) {
    RemoteConfigManager::LogEvent("PassLevel_5");
    prefs.SetInt(kPassLevelFlag, 1);
  }
}

void GameController::GameEndAdsDeal() {
  if (auto* once = LoadingOnces::Instance()) ++once->playTimes;
}

void GameController::RateUsDeal() {
  auto* once = LoadingOnces::Instance();
  // Asks after every fourth finished mission; big-map missions raise the same counter. A five-star
  // rating or a bad one stops the question.
  if (!once || once->playTimes % 4 != 0) return;
  if (ArchiveData::GetInstance().GetIsRateUsFiveStars()) return;
  if (once->isRatedUsBad) return;
  DelayTimeCallBack(0.1f, [] { RateUsManager::ShowRateUs(true); });
}

}  // namespace game
