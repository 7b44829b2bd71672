/*
 * Shows the balance and animates its changes. Start and the money event both launch CountUp, which
 * moves the text by StepFor's amount each frame. Show records each figure it writes in the static
 * s_lastShown, from which the next counter's Start takes up the count.
 */
#include "game/menus/AssetCoin.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/res/FieldReader.h"
#include "game/data/ArchiveData.h"
#include "game/frame/EventDispatcher.h"
#include "game/frame/EventStringEnum.h"
#include "game/menus/MapChoosePlane.h"
#include "game/ui/EventTriggerListener.h"
#include "game/ui/GameUtility.h"

namespace game {
namespace {

EventManager& Bus() { return EventDispatcher::GetInstance().GetEventManagerInstance(); }

}  // namespace

void AssetCoin::Read(engine::FieldReader& r) { r.Get("addPerTime", addPerTime); }

void AssetCoin::Awake() {
  _coinNumTxt =
      engine::Ref<engine::Text>(GameUtility::FindDeepChild<engine::Text>(gameObject(), "Text_Num"));
  _addCoinBtn = engine::Ref<engine::Button>(
      GameUtility::FindDeepChild<engine::Button>(gameObject(), "Button_Add"));
  if (!_coinNumTxt) engine::Log::Warning("coin counter: no Text_Num, the balance is not shown");
  EventTriggerListener::OnClickAddListener(_addCoinBtn.get(), [this] { OnClickAddCoinBtn(); });
}

void AssetCoin::Start() {
  const int balance = ArchiveData::GetInstance().GetPlayerMoney();
  addTo = balance;
  // If the last counter stopped at 300 and the balance is now 450, the count runs from 300 by 3 a
  // frame. With nothing recorded yet, the balance appears at once.
  if (s_lastShown && *s_lastShown != balance && _coinNumTxt) {
    currentDisplay = *s_lastShown;
    StartCoroutine(CountUp(*s_lastShown, balance));
    return;
  }
  currentDisplay = balance;
  Show(balance);
}

void AssetCoin::OnEnable() {
  Bus().AddEventListener(EventStringEnum::OnMoneyNumChanged,
                         Listener<int>::Bind(this, &AssetCoin::OnMoneyNumChanged));
}

void AssetCoin::OnDisable() {
  // No handle is kept, so the removal must name the same object and method as OnEnable.
  Bus().RemoveEventListener(EventStringEnum::OnMoneyNumChanged,
                            Listener<int>::Bind(this, &AssetCoin::OnMoneyNumChanged));
}

// Over 50 frames, 0 to 120 gives 3 and 120 to 0 gives -2. A frame count below 1 is raised to 1,
// which avoids a division by zero.
int AssetCoin::StepFor(int from, int to, int frames) {
  if (frames < 1) frames = 1;
  const double distance = static_cast<double>(to) - static_cast<double>(from);
  const double step = std::ceil(distance / frames);
  if (step == 0 && distance != 0) return distance > 0 ? 1 : -1;
  return static_cast<int>(step);
}

// The event carries the old balance and the new one is read from the archive, so the archive must
// be updated before the event is raised.
void AssetCoin::OnMoneyNumChanged(int oldBalance) {
  addTo = ArchiveData::GetInstance().GetPlayerMoney();
  currentDisplay = oldBalance;
  // An older count-up still running is left alone: both end on the same balance.
  StartCoroutine(CountUp(oldBalance, addTo));
}

engine::Routine AssetCoin::CountUp(int from, int to) {
  if (!_coinNumTxt) {
    currentDisplay = to;
    co_return;
  }
  // Wider than int, so that to - shown cannot overflow.
  const long long step = StepFor(from, to, addPerTime);
  long long shown = from;
  while (true) {
    if (shown == to) {
      Show(to);
      currentDisplay = to;
      co_return;
    }
    // A remainder smaller than a step is covered in one go: 0 to 130 reaches 129 by threes, then
    // 130.
    if (std::llabs(to - shown) < std::llabs(step))
      shown = to;
    else
      shown += step;
    Show(static_cast<int>(shown));
    co_await engine::NextFrame{};
  }
}

void AssetCoin::Show(int value) {
  auto* t = _coinNumTxt.get();
  if (!t) return;
  t->text = std::to_string(value);
  s_lastShown = value;
}

void AssetCoin::OnClickAddCoinBtn() {
  if (auto* hub = MapChoosePlane::Instance()) hub->OnClickShopBtn();
}

}  // namespace game
