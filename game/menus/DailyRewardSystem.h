#pragma once
// The seven-day sign-in calendar (window SignPlane). Day 1 is ready at once, day n opens n - 1
// days after the calendar began, at that time of day. Every day that is ready and not taken is
// paid in the next collection; a video doubles its coins. When all seven are taken, the
// calendar starts again the next time the window is made (the next menu scene).
//
// Times are instants: a change of time zone neither brings a day nearer nor pushes it away. A
// day once shown ready stays ready until it is taken, even if the clock is set back.
#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "game/data/WeaponItem.h"
#include "game/menus/DailyBonusStore.h"
#include "game/menus/DailyRewardDay.h"
#include "game/ui/UIBaseWindow.h"

namespace game {

class AudioPlayer;
class WeaponManager;

class DailyRewardSystem : public UIBaseWindow {
  NF_COMPONENT(DailyRewardSystem)
 public:
  using TimePoint = std::chrono::system_clock::time_point;
  static constexpr int kDays = DailyBonusStore::kDays;

  static std::vector<std::string> RequiredChildren();
  // The catalogue's guns of days 2 and 7: the layout names them; a name the catalogue lacks
  // (or a starting gun, or a pack) falls back to the cheapest gun for sale (day 2) and the
  // dearest (day 7). Positions in the catalogue, -1 when it has no gun for sale.
  static int PickGun(const std::vector<WeaponItem>& catalogue, const std::string& name,
                     bool dearest);

  std::string getSound = "Sounds/Coin";  // the collect sound
  std::string firstWeapon;               // display names, set with the layout
  std::string finallyWeapon;
  int WholeRewardMonery = 0;
  // Catalogue positions of the guns of the collection being paid.
  std::vector<int> WholeRewardWeaponList;

  void Read(engine::FieldReader& r) override;
  void Awake() override;
  void OnEnable() override;
  void Update() override;

  void GetBonus(bool isDouble);
  void OnClickWatchVideoBtn();
  void OnClickCloseBtn();
  void ResetDailyBonus();
  void GetDaysTime();
  void BonusTimeCounter();
  void GetReward(int day, bool isDouble);
  void RewardCollect();
  void ShowTips(const std::string& text);
  void PlaySound();

  bool IsRewardCollected(int day) const { return _collected[Index(day)]; }
  bool IsRewardReady(int day) const { return _ready[Index(day)]; }
  // When day 2..7 opens; the epoch when it is unknown.
  TimePoint DayTime(int day) const { return _dayTimes[Index(day)]; }
  // The catalogue items of days 2 and 7; null without a weapon store or a gun for sale.
  const WeaponItem* FirstWeapon() const;
  const WeaponItem* FinallyWeapon() const;
  DailyRewardDay* Day(int day) const { return _days[Index(day)].get(); }

 private:
  static std::size_t Index(int day) {
    return static_cast<std::size_t>(day < 1 || day > kDays ? 0 : day);
  }
  std::vector<WeaponItem>* Catalogue() const;
  const WeaponItem* CatalogueItem(int position) const;
  // The coins of a coin day (1, 3..6); 0 for the gun days.
  static int DayMoney(int day);
  void SetMark(int day, bool shown);
  void ShowCalendar();
  // Finds the catalogue positions of the two gun days' guns.
  void ResolveGuns();
  void ShowDay(int day);
  void ApplyLanguage();

  std::shared_ptr<const engine::AudioClip> _getSoundClip;
  engine::Ref<engine::Button> getRewardBtn, getDoubleBtn, _buttonClose;
  engine::Ref<AudioPlayer> _audioSource;
  engine::Ref<engine::Text> _titleTxt, _collectTxt, _doubleTxt;
  std::array<engine::Ref<DailyRewardDay>, kDays + 1> _days;  // [1..7]
  std::array<engine::Ref<engine::GameObject>, kDays + 1> done;
  TimePoint currentTime{};
  std::array<TimePoint, kDays + 1> _dayTimes{};
  std::array<bool, kDays + 1> _collected{};
  std::array<bool, kDays + 1> _ready{};
  int _firstGun = -1, _finallyGun = -1;  // catalogue positions
  // The whole second the countdowns last showed.
  long long _shownSecond = -1;
};

}  // namespace game
