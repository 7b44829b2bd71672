// The bomb objective of GameController: planting, the zone, defusing, marker, warning, blast.
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/res/Resources.h"
#include "engine/scene3d/Effects.h"
#include "engine/ui/Graphic.h"
#include "game/mission/GameController.h"
#include "game/ui/GameUtility.h"
#include "kit/npc/NpcAI.h"
#include "kit/shooter/CameraControl.h"
#include "kit/shooter/PlayerController.h"
#include "kit/shooter/WeaponEffects.h"

namespace game {
namespace {
// The full defusing time. The slider is scaled by it and the countdown returns to it whenever the
// player is outside the zone.
constexpr float kDefuseSeconds = 10.0f;
constexpr const char* kPlantState = "BombPlant_1";

bool HasState(const engine::Animator& a, const char* name) {
  for (const auto& s : a.states)
    if (s.name == name) return true;
  return false;
}
}  // namespace

// Opens a bomb mission: waits for the planting animation, pauses, shows the bomb and only then
// starts play. The clock is filled just before the status becomes INGAME, and both sides spawn one
// second later.
engine::Routine GameController::PlayC4Animation() {
  if (c4Ani) {
    c4Ani->gameObject()->SetActive(true);
    // Without the planting state the wait would never end; go on after the pause.
    if (HasState(*c4Ani, kPlantState)) {
      for (;;) {
        // The animator can disappear while the coroutine is suspended, so the reference is tested
        // again each frame.
        if (!c4Ani) break;
        auto info = c4Ani->GetCurrentAnimatorStateInfo(0);
        // A normalizedTime above 1 means the state has played through once; the name test keeps
        // another state's progress from ending the wait.
        if (info.IsName(kPlantState) && info.normalizedTime > 1.0f) break;
        co_await engine::EndOfFrame{};
      }
    } else {
      engine::Log::Warning("GameController: the bomb animator has no state BombPlant_1");
    }
  }
  co_await engine::WaitForSeconds{3.0f};
  if (c4Container) c4Container->SetActive(true);
  if (c4Ani) c4Ani->gameObject()->SetActive(false);
  timeLeft = totalGameTime;
  SetGameStatu(GameStatu::INGAME);
  Play(_clips.start);
  DelayTimeCallBack(1.0f, [this] { SpawnEnemy(); });
  DelayTimeCallBack(1.0f, [this] { SpawnPlayer(); });
}

void GameController::OnExplodePickUp(bool isIn) {
  // The flag is stored before the early return below, as CheckC4Statu needs it on leaving the zone
  // and when no warning can be played.
  isInC4 = isIn;
  if (!isIn || !audioSource || !_clips.warnPickup || !mission::SoundOn()) return;
  for (auto& e : allEnemyList) {
    auto* ai = e ? e->GetComponentInChildren<kit::NpcAI>(true) : nullptr;
    if (ai && ai->factionNum != 1) ai->huntPlayer = true;
  }
  Play(_clips.warnPickup);
}

// The order of the tests decides ties: a dead player loses even inside the zone, and a defusal
// completed on this call returns before the blast is considered, so it wins even with no time
// left.
void GameController::CheckC4Statu() {
  if (!isExplodeType || curStatu != GameStatu::INGAME) return;
  if (m_Player && m_Player->dead) {
    StartFinish(false);
    SetGameStatu(GameStatu::FAILD);
    return;
  }
  if (isInC4) {
    if (c4Object) c4Object->SetActive(true);
    c4TotalTime -= engine::Time::deltaTime();
    // The bar fills as the countdown falls: with 4 seconds left it shows (10 - 4) / 10 = 0.6.
    if (c4Slider) c4Slider->fillAmount = (kDefuseSeconds - c4TotalTime) / kDefuseSeconds;
    if (c4TotalTime <= 0.0f) {
      Play(_clips.complete);
      if (c4Object) c4Object->SetActive(false);
      for (auto& p : pickUpList)
        if (p) p->SetActive(false);
      SetGameStatu(GameStatu::SUCCESS);
      StartFinish(true);
      return;
    }
  } else {
    if (c4Object) c4Object->SetActive(false);
    // Leaving the zone discards all progress; defusing has to be done in one stay.
    c4TotalTime = kDefuseSeconds;
    if (c4Slider) c4Slider->fillAmount = 0.0f;
  }

  if (timeLeft <= 60 && !isC4Mapitem) {
    // Set before the copy is attempted, so the marker gets a single try and a broken template is
    // not loaded again on each call.
    isC4Mapitem = true;
    if (auto* marker = c4MapItem.empty() ? nullptr : engine::Resources::Instantiate(c4MapItem)) {
      marker->transform()->SetPosition(c4MapPo);
      marker->SetActive(true);
    }
  }

  if (timeLeft <= 30) {
    if (timeLeft >= 1) {
      if (warnObject) warnObject->SetActive(true);
      if (warnText) warnText->text = GameUtility::SecondToMinute(timeLeft);
    } else {
      ExplodeBomb();
    }
  }
}

// Hides the warning and the pickups, shows the blast and damages the player. It sets no status
// itself: the mission fails when CheckC4Statu next finds the player dead.
void GameController::ExplodeBomb() {
  if (warnObject) warnObject->SetActive(false);
  for (auto& p : pickUpList)
    if (p) p->SetActive(false);
  glm::vec3 at = c4MapPo;
  // The blast is placed in front of the player, where it can be seen, and at the bomb's position
  // only when there is no player. From (10, 0, 5) facing (0, 0, 1) it lands at (10, 0.5, 7).
  if (m_Player) at = m_Player->position() + 2.0f * m_Player->forward() + glm::vec3(0, 0.5f, 0);
  if (explodeEffect) {
    explodeEffect->transform()->SetPosition(at);
    explodeEffect->SetActive(true);
  }
  // The blast is drawn once; a tough player meets the damage again every frame.
  if (!is_Explode) {
    auto* cam = kit::CameraControl::Main();
    if (auto* fx = cam ? cam->weaponEffects() : nullptr)
      fx->ExplosionEffect(at, 6.0f);
    else
      engine::Effects::Instance().Sprite(at, glm::vec2(6.0f), glm::vec4(1, 0.6f, 0.2f, 1), 1.2f);
    Play(_clips.explode);
  }
  is_Explode = true;
  if (m_Player) m_Player->ApplyDamage(100.0f, nullptr, false);
}

void GameController::PlayBeep() {
  int clip = -1;
  // Returning here leaves only times that one of the branches below covers, so clip never reaches
  // the array as -1. The tests run from high to low: 12 seconds fails the first two and picks clip
  // 2, and 3 seconds or less picks clip 4.
  if (timeLeft > 30) return;
  if (timeLeft >= 21)
    clip = 0;
  else if (timeLeft >= 16)
    clip = 1;
  else if (timeLeft >= 11)
    clip = 2;
  else if (timeLeft >= 4)
    clip = 3;
  else
    clip = 4;
  Play(_clips.warn[clip]);
}

}  // namespace game
