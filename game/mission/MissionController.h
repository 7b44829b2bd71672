#pragma once
// What the standard and the big-map mission controllers do alike: the status, the clock's
// fields, delayed steps, the music switch, the double-reward video, and the results window
// opening with the level's progress and reward committed as one change.
#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/mission/MissionAudio.h"
#include "game/mission/MissionReward.h"

namespace engine {
class PrefsTransaction;
}  // namespace engine

namespace kit {
class PlayerController;
struct TweenEvent;
}  // namespace kit

namespace game {

class AudioPlayer;
class UIFinish;

class MissionController : public engine::Component {
 public:
  enum class GameStatu : int32_t {
    NONE = 0,
    PENDING = 1,
    INGAME = 2,
    FAILD = 3,
    SUCCESS = 4,
    PAUSED = 5,
    INIT = 6
  };

  // Set by the level scene.
  engine::Ref<kit::PlayerController> m_Player;
  int totalGameTime = 90;
  engine::Ref<engine::GameObject> rt_Finish;
  engine::Ref<AudioPlayer> audioSource;
  engine::Ref<AudioPlayer> bgMusicSource;

  // The mission clock and the reward.
  int timeLeft = 0;
  float gameTimeTicket = 0.0f;
  int reward = 0;

  GameStatu CurState() const { return curStatu; }
  int GetTimeLeft() const { return timeLeft < 0 ? 0 : timeLeft; }

  void SetGameStatu(GameStatu s);
  // Mirrors a mission status into the session status the pause handling reads.
  static void PublishSessionStatus(GameStatu s);
  void DelayTimeCallBack(float seconds, std::function<void()> callBack);
  void AudioSourcesMusicChanged();
  void OnDoubleClick(const kit::TweenEvent& e);
  void OnVedioComplete(bool complete);

  // Applies the music switch, follows the double-reward request and the music switch, and
  // tells the touch controls the stored sensitivity.
  void OnEnable() override;
  // Pays what the mission earned and stops following both.
  void OnDisable() override;

 protected:
  GameStatu curStatu = GameStatu::NONE;
  bool IsFinal() const { return curStatu == GameStatu::SUCCESS || curStatu == GameStatu::FAILD; }
  void Play(const mission::Clip& clip) const;
  // Hides the player, undoes any slow motion still running and shows the results window.
  UIFinish* OpenResults();
  // A win opens the next level (the stored level never goes down) and plays `won`; a loss
  // plays `lost`.
  void SettleOutcome(bool success, const mission::Clip& won, const mission::Clip& lost);
  // The mission's reward: paid with the rest of the level's change, which this commits, and
  // then shown on the results window.
  void PayReward(int earned, engine::PrefsTransaction& levelEnd, UIFinish* finish);

 private:
  std::uint64_t _doubleToken = 0;
  mission::MissionReward _reward;  // paid once, doubled once
};

}  // namespace game
