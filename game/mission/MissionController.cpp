/*
 * Takes a mission from activation to a paid result. OnEnable and OnDisable add and remove the
 * listeners for the double reward and the music switch as a pair, since both are bound to this
 * object. At the end OpenResults yields the window, SettleOutcome records a won level, and
 * PayReward pays, commits and shows the coins. SettleOutcome has to run before PayReward and
 * inside the same transaction for level and coins to be stored together.
 */
#include "game/mission/MissionController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/prefs/Preferences.h"
#include "game/data/ArchiveData.h"
#include "game/frame/EventDispatcher.h"
#include "game/frame/EventStringEnum.h"
#include "game/frame/GameConfig.h"
#include "game/frame/GameConst.h"
#include "game/frame/GameValue.h"
#include "game/hud/UIFinish.h"
#include "game/mission/MissionEvents.h"
#include "game/services/PlayGamesServicesManager.h"
#include "game/ui/AudioManager.h"
#include "game/ui/AudioPlayer.h"
#include "kit/shooter/PlayerController.h"
#include "kit/tween/TweenEventDispatcher.h"

namespace game {

namespace {
// The coroutine outlives the call that starts it, so both arguments are taken by value; a
// reference could dangle after the wait.
engine::Routine MissionDelayRoutine(float seconds, std::function<void()> callBack) {
  co_await engine::WaitForSeconds{seconds};
  if (callBack) callBack();
}
}  // namespace

void MissionController::OnEnable() {
  // The switch may have changed while this object was inactive, so it is applied before listening
  // starts.
  if (AudioManager::Instance()) AudioSourcesMusicChanged();
  _doubleToken = kit::TweenEventDispatcher::Instance().AddListener(
      kDoubleRewardEvent, [this](const kit::TweenEvent& e) { OnDoubleClick(e); });
  auto& bus = EventDispatcher::GetInstance().GetEventManagerInstance();
  mission::Listen(bus, EventStringEnum::OnMusicChanged,
                  Listener<>::Bind(this, &MissionController::AudioSourcesMusicChanged));
  mission::RaiseSensitivity(bus);
}

void MissionController::OnDisable() {
  _reward.Settle(reward);  // a second deactivation never pays twice
  kit::TweenEventDispatcher::Instance().RemoveListener(kDoubleRewardEvent, _doubleToken);
  _doubleToken = 0;
  auto& bus = EventDispatcher::GetInstance().GetEventManagerInstance();
  mission::Unlisten(bus, EventStringEnum::OnMusicChanged,
                    Listener<>::Bind(this, &MissionController::AudioSourcesMusicChanged));
}

void MissionController::SetGameStatu(GameStatu s) {
  curStatu = s;
  PublishSessionStatus(s);
}

void MissionController::PublishSessionStatus(GameStatu s) {
  switch (s) {
    case GameStatu::INGAME:
      GameValue::staus = game::GameStatu::InGame;
      break;
    case GameStatu::SUCCESS:
      GameValue::staus = game::GameStatu::Completed;
      break;
    case GameStatu::FAILD:
      GameValue::staus = game::GameStatu::Failed;
      break;
    case GameStatu::INIT:
      GameValue::staus = game::GameStatu::Init;
      break;
    // NONE, PENDING and PAUSED leave the session status as it was.
    default:
      break;
  }
}

void MissionController::DelayTimeCallBack(float seconds, std::function<void()> callBack) {
  StartCoroutine(MissionDelayRoutine(seconds, std::move(callBack)));
}

void MissionController::AudioSourcesMusicChanged() {
  auto* am = AudioManager::Instance();
  if (am && bgMusicSource) bgMusicSource->SetMute(!am->isMusicVolumeOn());
}

void MissionController::Play(const mission::Clip& clip) const {
  mission::PlayOnce(audioSource.get(), clip);
}

UIFinish* MissionController::OpenResults() {
  if (m_Player) m_Player->HidePlayer();
  // Slow motion may have shrunk the physics step and the time scale; values already at or above
  // 0.02 and 1 are left alone.
  if (engine::Time::fixedDeltaTime() < 0.02f) engine::Time::SetFixedDeltaTime(0.02f);
  if (engine::Time::timeScale() < 1.0f) engine::Time::SetTimeScale(1.0f);
  // Without a window the result is null, which PayReward accepts, so the coins are still paid.
  if (!rt_Finish) return nullptr;
  rt_Finish->SetActive(true);
  return rt_Finish->GetComponentInChildren<UIFinish>(true);
}

void MissionController::SettleOutcome(bool success, const mission::Clip& won,
                                      const mission::Clip& lost) {
  if (!success) {
    Play(lost);
    return;
  }
  auto& gc = GameConst::GetInstance();
  // Capped at the last level: with a count of 20, level 19 becomes 20 and 20 stays 20.
  gc.currentMapLevel = std::min(gc.currentMapLevel + 1, GameConfig::eachMapLevelCount);
  auto& archive = ArchiveData::GetInstance();
  if (archive.GetMapLevel(gc.currentMapName) < gc.currentMapLevel)
    archive.SetMapLevel(gc.currentMapName, gc.currentMapLevel);
  Play(won);
}

void MissionController::PayReward(int earned, engine::PrefsTransaction& levelEnd,
                                  UIFinish* finish) {
  // The coins are settled before the commit so that they are part of the level's change. A later
  // Settle with the same reward, as in OnDisable, finds nothing left to pay.
  reward = earned;
  _reward.Finish();
  _reward.Settle(reward);
  levelEnd.Commit();
  // The level's progress goes to the cloud now, not at the next start, so another device of the
  // player sees it as soon as this one is done.
  if (auto* games = PlayGamesServicesManager::Instance()) games->SaveToCloud();
  if (finish) finish->SetReward(reward, false);
}

void MissionController::OnDoubleClick(const kit::TweenEvent&) {
  _reward.OfferDouble(engine::Ref<engine::Component>(this),
                      [this](bool complete) { OnVedioComplete(complete); });
}

void MissionController::OnVedioComplete(bool complete) {
  // A video that was not completed marks nothing, so the double reward can be offered again.
  if (complete) _reward.Double(reward, rt_Finish.get());
}

}  // namespace game
