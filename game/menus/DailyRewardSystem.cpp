/*
 * Runs the seven-day reward window: it decides which days are open, pays them and redraws the
 * cells. Awake finds the parts, writes a calendar if none is stored and restarts a finished one;
 * OnEnable loads flags and times into _collected and _dayTimes, after which BonusTimeCounter sets
 * _ready. Update repeats that check as days open and redraws once a second. Collecting goes from
 * GetBonus through GetReward, which gathers coins and gun positions, to RewardCollect, which pays
 * the total. DailyBonusStore holds the lasting state, and the arrays here mirror it while the
 * window lives.
 */
#include "game/menus/DailyRewardSystem.h"

#include "engine/audio/WavFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/prefs/Preferences.h"
#include "engine/res/FieldReader.h"
#include "engine/res/Resources.h"
#include "game/data/ArchiveData.h"
#include "game/data/GamePlayData.h"
#include "game/data/WeaponManager.h"
#include "game/frame/GameConfig.h"
#include "game/menus/DailyRewardTexts.h"
#include "game/menus/ReceiveRewardPlane.h"
#include "game/menus/ShopAds.h"
#include "game/ui/AudioPlayer.h"
#include "game/ui/EventTriggerListener.h"
#include "game/ui/GameUtility.h"
#include "game/ui/UIMainController.h"

namespace game {
namespace {

constexpr const char* kCoinPicture = "UIInterface/DailyBonus/Coin";

template <class T>
engine::Ref<T> CalendarChild(engine::GameObject* root, const std::string& name) {
  auto* c = GameUtility::FindDeepChild<T>(root, name);
  if (!c) engine::Log::Warning("daily reward: no " + name + " in the layout");
  return engine::Ref<T>(c);
}

engine::Ref<engine::Text> ButtonLabel(const engine::Ref<engine::Button>& button) {
  auto* b = button.get();
  return engine::Ref<engine::Text>(b ? b->gameObject()->GetComponentInChildren<engine::Text>()
                                     : nullptr);
}

bool IsGunForSale(const std::vector<WeaponItem>& catalogue, int position) {
  // The first two are the starting guns every player has.
  if (position < 2 || position >= static_cast<int>(catalogue.size())) return false;
  const WeaponItem& item = catalogue[static_cast<std::size_t>(position)];
  return item.isGun && !item.isGrenade && !item.isHealth;
}

// Fractions are cut towards zero, so 59.9 seconds show as 59; BonusTimeCounter opens a day below
// one second, just where this would give 0.
long long WholeSeconds(std::chrono::system_clock::duration d) {
  return std::chrono::duration_cast<std::chrono::seconds>(d).count();
}

}  // namespace

std::vector<std::string> DailyRewardSystem::RequiredChildren() {
  return {"Button_Close",
          "Button_Collect",
          "Button_CollectDouble",
          "Text_Title",
          "Day1",
          "Day2",
          "Day3",
          "Day4",
          "Day5",
          "Day6",
          "Day7"};
}

// Tries the configured name first, then falls back to the dearest or cheapest gun for sale.
// Returns a position in the catalogue, or -1 when there is none.
int DailyRewardSystem::PickGun(const std::vector<WeaponItem>& catalogue, const std::string& name,
                               bool dearest) {
  const int count = static_cast<int>(catalogue.size());
  for (int i = 0; i < count; ++i)
    if (catalogue[static_cast<std::size_t>(i)].displayName == name && IsGunForSale(catalogue, i))
      return i;
  int best = -1;
  for (int i = 0; i < count; ++i) {
    if (!IsGunForSale(catalogue, i)) continue;
    const int price = catalogue[static_cast<std::size_t>(i)].price;
    const int bestPrice = best < 0 ? 0 : catalogue[static_cast<std::size_t>(best)].price;
    // The comparison is strict, so the earlier of two equal prices stays: for 300, 500, 500 the
    // dearest is the first 500. The best < 0 test lets the first gun in whatever its price.
    if (best < 0 || (dearest ? price > bestPrice : price < bestPrice)) best = i;
  }
  return best;
}

// Positions are worked out again at each enable, as they hold for the catalogue as it stands; -1
// means no gun, and CatalogueItem turns that into null.
void DailyRewardSystem::ResolveGuns() {
  auto* items = Catalogue();
  if (!items) {
    _firstGun = _finallyGun = -1;
    return;
  }
  _firstGun = PickGun(*items, firstWeapon, false);
  _finallyGun = PickGun(*items, finallyWeapon, true);
  auto check = [&](const std::string& name, int picked, int day) {
    const WeaponItem* item = CatalogueItem(picked);
    if (item && item->displayName == name) return;
    engine::Log::Warning("daily reward: day " + std::to_string(day) + "'s gun '" +
                         engine::PrefForLog(name) + "' is not a gun for sale; " +
                         (item ? "giving " + item->displayName : std::string("no gun")) +
                         " instead");
  };
  check(firstWeapon, _firstGun, 2);
  check(finallyWeapon, _finallyGun, 7);
}

void DailyRewardSystem::Read(engine::FieldReader& r) {
  UIBaseWindow::Read(r);
  r.Get("getSound", getSound);
  r.Get("firstWeapon", firstWeapon);
  r.Get("finallyWeapon", finallyWeapon);
}

void DailyRewardSystem::Awake() {
  auto* root = gameObject();
  _buttonClose = CalendarChild<engine::Button>(root, "Button_Close");
  getRewardBtn = CalendarChild<engine::Button>(root, "Button_Collect");
  getDoubleBtn = CalendarChild<engine::Button>(root, "Button_CollectDouble");
  _titleTxt = CalendarChild<engine::Text>(root, "Text_Title");
  _collectTxt = ButtonLabel(getRewardBtn);
  _doubleTxt = ButtonLabel(getDoubleBtn);
  for (int day = 1; day <= kDays; ++day) {
    const std::string name = "Day" + std::to_string(day);
    _days[Index(day)] = CalendarChild<DailyRewardDay>(root, name);
    // The mark is found through the day's object, not its DailyRewardDay, so it still works where
    // that component is absent.
    auto* cell = GameUtility::FindDeepChild(root, name);
    done[Index(day)] = engine::Ref<engine::GameObject>(
        cell ? GameUtility::FindDeepChild(cell, "Image_Done") : nullptr);
  }
  _audioSource = engine::Ref<AudioPlayer>(root->GetComponentInChildren<AudioPlayer>(true));
  if (auto item = engine::Resources::Locate(getSound, engine::ResourceKind::Clip)) {
    if (auto clip = engine::LoadWav(item->file))
      _getSoundClip = std::make_shared<const engine::AudioClip>(std::move(*clip));
  } else {
    engine::Log::Warning("daily reward: no collect sound " + getSound);
  }

  // A first opening writes the calendar: day 1 now, day n n - 1 days from now.
  currentTime = engine::WallClock::Now();
  {
    engine::PrefsTransaction setup;
    if (!DailyBonusStore::HasTaken(1)) DailyBonusStore::SetTaken(1, false);
    for (int day = 2; day <= kDays; ++day) {
      // A day with a flag keeps both the flag and its time, so a later opening does not move the
      // calendar.
      if (DailyBonusStore::HasTaken(day)) continue;
      DailyBonusStore::SetTaken(day, false);
      DailyBonusStore::WriteTime(day, DailyBonusStore::DayTime(currentTime, day));
    }
    setup.Commit();
  }
  ResetDailyBonus();

  // The buttons are children of the window and go with it.
  EventTriggerListener::OnClickAddListener(_buttonClose.get(), [this] { OnClickCloseBtn(); });
  EventTriggerListener::OnClickAddListener(
      getRewardBtn.get(), [this] { GetBonus(false); }, false);
  EventTriggerListener::OnClickAddListener(getDoubleBtn.get(), [this] { OnClickWatchVideoBtn(); });
}

// Does nothing until all seven flags are set. Then the store is rewritten first and the times are
// read back from it, so _dayTimes matches the new keys; _ready and _collected for days 2 to 7 are
// cleared because BonusTimeCounter skips a day that has either set.
void DailyRewardSystem::ResetDailyBonus() {
  if (!DailyBonusStore::AllTaken()) return;
  currentTime = engine::WallClock::Now();
  DailyBonusStore::Restart(currentTime);
  engine::Log::Info("daily reward: all seven days taken; a new calendar starts");
  GetDaysTime();
  for (int day = 2; day <= kDays; ++day) {
    _collected[Index(day)] = false;
    _ready[Index(day)] = false;
  }
  SetMark(1, true);
  for (int day = 2; day <= kDays; ++day) SetMark(day, false);
}

// The order matters: the flags must be loaded before BonusTimeCounter, which skips collected days,
// the times before it compares them with the clock, and the guns before ShowCalendar names them.
void DailyRewardSystem::OnEnable() {
  ApplyLanguage();
  ResolveGuns();
  for (int day = 1; day <= kDays; ++day) {
    const bool taken = DailyBonusStore::Taken(day);
    SetMark(day, taken);
    _collected[Index(day)] = taken;
  }
  GetDaysTime();
  BonusTimeCounter();
  ShowCalendar();
}

void DailyRewardSystem::GetDaysTime() {
  bool rewrite = false;
  DailyBonusStore::Times times = DailyBonusStore::ReadTimes(RewardDates::DeviceOrder(), &rewrite);
  bool none = true;
  for (const auto& t : times) none = none && !t;
  if (none) {
    // Nothing to count from: the days still to come start from now, the taken ones stay taken.
    const TimePoint now = engine::WallClock::Now();
    for (int day = 2; day <= kDays; ++day)
      times[static_cast<std::size_t>(day - 2)] = DailyBonusStore::DayTime(now, day);
    engine::Log::Warning("daily reward: no day's time can be read; the days are counted from now");
    rewrite = true;
  }
  if (rewrite) {
    engine::PrefsTransaction upgrade;
    DailyBonusStore::WriteTimes(times);
    upgrade.Commit();
    engine::Log::Info("daily reward: day times written again as ISO 8601");
  }
  // Each entry has a value by now: ReadTimes fills all gaps once a single day is readable, and the
  // branch above covers the case of none.
  for (int day = 2; day <= kDays; ++day)
    _dayTimes[Index(day)] = *times[static_cast<std::size_t>(day - 2)];
}

void DailyRewardSystem::BonusTimeCounter() {
  currentTime = engine::WallClock::Now();
  engine::PrefsTransaction seen;
  for (int day = 2; day <= kDays; ++day) {
    const std::size_t i = Index(day);
    if (_collected[i] || _ready[i]) continue;
    const bool remembered = DailyBonusStore::SeenReady(day);
    // Less than a second left counts as open: 0.4 seconds passes, 1.0 does not. A remembered day
    // skips the clock altogether.
    if (!remembered && _dayTimes[i] - currentTime >= std::chrono::seconds(1)) continue;
    SetMark(day, false);
    _ready[i] = true;
    // Shown ready once, ready for good: a clock set back must not take it away again.
    if (!remembered) DailyBonusStore::SetSeenReady(day);
  }
  seen.Commit();
}

// Zero means the day is paid with a gun, days 2 and 7; GetReward and ShowDay both choose by that.
// Day 2 has no entry in the table, so later days move down: day 3 reads money[1] and day 6
// money[4].
int DailyRewardSystem::DayMoney(int day) {
  const auto& money = GameConfig::dailyRewardMoney;
  switch (day) {
    case 1:
      return money[0];
    case 3:
    case 4:
    case 5:
    case 6:
      return money[static_cast<std::size_t>(day - 2)];
    default:
      return 0;
  }
}

std::vector<WeaponItem>* DailyRewardSystem::Catalogue() const {
  auto* store = WeaponManager::Instance();
  return store ? &store->weapons : nullptr;
}

// The range check also catches the -1 of an unresolved gun. The pointer leads into the catalogue's
// own vector and holds only while that is not resized.
const WeaponItem* DailyRewardSystem::CatalogueItem(int position) const {
  auto* items = Catalogue();
  if (!items || position < 0 || position >= static_cast<int>(items->size())) return nullptr;
  return &(*items)[static_cast<std::size_t>(position)];
}

const WeaponItem* DailyRewardSystem::FirstWeapon() const { return CatalogueItem(_firstGun); }

const WeaponItem* DailyRewardSystem::FinallyWeapon() const { return CatalogueItem(_finallyGun); }

// Pays every open day at once, not just the latest. With days 1 and 3 due at 100 and 200 coins, a
// plain collection gives 300 and a doubled one 600; guns are not doubled.
void DailyRewardSystem::GetBonus(bool isDouble) {
  // GetReward adds to these totals, so what the last collection left must go first.
  WholeRewardWeaponList.clear();
  WholeRewardMonery = 0;
  // The days taken, the coins, the guns and the version are one change.
  engine::PrefsTransaction collection;
  if (!_collected[Index(1)]) GetReward(1, isDouble);
  for (int day = 2; day <= kDays; ++day)
    if (!_collected[Index(day)] && _ready[Index(day)]) GetReward(day, isDouble);
  // Both are empty when, for example, no day was due or the due guns were already owned; then a
  // tip takes the place of the payment.
  if (WholeRewardMonery > 0 || !WholeRewardWeaponList.empty()) {
    RewardCollect();
  } else {
    ShowTips(DailyRewardTexts::RewardCollected(DailyRewardTexts::Current()));
  }
  collection.Commit();
  ShowCalendar();
}

// Gathers without paying: the day is marked taken in memory, store and layout, and the prize goes
// into the totals for RewardCollect.
void DailyRewardSystem::GetReward(int day, bool isDouble) {
  _collected[Index(day)] = true;
  DailyBonusStore::SetTaken(day, true);
  SetMark(day, true);
  if (const int money = DayMoney(day); money > 0) {
    WholeRewardMonery += isDouble ? money * 2 : money;
    return;
  }
  const int gun = day == 2 ? _firstGun : _finallyGun;
  const WeaponItem* item = CatalogueItem(gun);
  if (!item) {
    engine::Log::Warning("daily reward: day " + std::to_string(day) +
                         " has no gun in the catalogue; nothing is paid for it");
    return;
  }
  bool listed = false;
  // Both gun days can resolve to the same position, for example when a single gun is for sale. The
  // owned flag is set later, in RewardCollect, so it cannot catch that repeat.
  for (int p : WholeRewardWeaponList) listed = listed || p == gun;
  if (!item->owned && !listed) WholeRewardWeaponList.push_back(gun);
}

void DailyRewardSystem::RewardCollect() {
  auto& archive = ArchiveData::GetInstance();
  auto* ui = UIMainController::Instance();
  if (ui) ui->HttpPush(UIType::RecieveRewardPlane);
  auto* received = ReceiveRewardPlane::Instance();
  if (!WholeRewardWeaponList.empty()) {
    // A listed position has passed CatalogueItem in GetReward, so the catalogue exists and the
    // index is in range.
    auto* items = Catalogue();
    for (int position : WholeRewardWeaponList)
      (*items)[static_cast<std::size_t>(position)].owned = true;
    // Day 7's gun when both came together.
    const WeaponItem& shown = (*items)[static_cast<std::size_t>(WholeRewardWeaponList.back())];
    // A negative amount makes UseMoney add coins.
    if (WholeRewardMonery > 0) archive.UseMoney(-WholeRewardMonery);
    archive.SetFirstWeaponIndex(shown.id);
    if (auto* store = WeaponManager::Instance()) store->Save2File(true);
    if (received)
      received->ShowRecievedPlane(SignInGiftType::Gun, 1, shown.displayName, shown.shopGunSprite,
                                  nullptr);
    engine::Log::Info("daily reward: paid " + shown.displayName + " and " +
                      std::to_string(WholeRewardMonery) + " coins");
  } else {
    archive.UseMoney(-WholeRewardMonery);
    if (received)
      received->ShowRecievedPlane(SignInGiftType::Coin, WholeRewardMonery, "", "", nullptr);
    GamePlayData::AddLocalDataVersion();
    engine::Log::Info("daily reward: paid " + std::to_string(WholeRewardMonery) + " coins");
  }
  PlaySound();
  OnClickCloseBtn();
}

void DailyRewardSystem::OnClickWatchVideoBtn() {
  if (!ShopAds::RewardedVideoLoaded()) {
    ShowTips(DailyRewardTexts::AdsNoFill(DailyRewardTexts::Current()));
    return;
  }
  // The callback may come after the window is gone, so it holds a Ref and tests it again; a video
  // broken off pays nothing.
  ShopAds::ShowRewardVedio([self = engine::Ref<DailyRewardSystem>(this)](bool watched) {
    if (!watched) return;
    if (auto* window = self.get()) window->GetBonus(true);
  });
}

// Pops only when SignPlane is the current window, so it does not remove another one, such as the
// reward window pushed by RewardCollect. Without a controller the object is simply hidden.
void DailyRewardSystem::OnClickCloseBtn() {
  auto* ui = UIMainController::Instance();
  if (ui && ui->GetCurrentUIType() == UIType::SignPlane) {
    ui->Pop();
    return;
  }
  if (!ui) gameObject()->SetActive(false);
}

void DailyRewardSystem::ShowTips(const std::string& text) { GameUtility::CreateDoMoveTips(text); }

void DailyRewardSystem::PlaySound() {
  auto* player = _audioSource.get();
  if (!player || !_getSoundClip) return;
  player->SetMute(!ArchiveData::GetInstance().GetSoundIsOn());
  player->PlayOneShot(_getSoundClip);
}

void DailyRewardSystem::SetMark(int day, bool shown) {
  if (auto* mark = done[Index(day)].get()) mark->SetActive(shown);
}

// Does its work once per clock second; comparing for inequality means it also redraws when the
// clock is set back.
void DailyRewardSystem::Update() {
  const long long second = engine::WallClock::UnixSeconds();
  if (second == _shownSecond) return;
  _shownSecond = second;
  // A day that opens while the calendar is up becomes ready then, not at the next opening.
  const TimePoint now = engine::WallClock::Now();
  // One newly open day is enough to stop: BonusTimeCounter goes through all the later days itself.
  for (int day = 2; day <= kDays; ++day)
    if (!_collected[Index(day)] && !_ready[Index(day)] &&
        _dayTimes[Index(day)] - now < std::chrono::seconds(1)) {
      BonusTimeCounter();
      break;
    }
  ShowCalendar();
}

void DailyRewardSystem::ApplyLanguage() {
  const GameLanguage language = DailyRewardTexts::Current();
  if (auto* t = _titleTxt.get()) t->text = DailyRewardTexts::Title(language);
  if (auto* t = _collectTxt.get()) t->text = DailyRewardTexts::Collect(language);
  if (auto* t = _doubleTxt.get()) t->text = DailyRewardTexts::CollectDouble(language);
}

void DailyRewardSystem::ShowCalendar() {
  for (int day = 1; day <= kDays; ++day) ShowDay(day);
}

// Taken wins over ready, and day 1 is ready whenever it is not taken, since it has no time to
// count.
void DailyRewardSystem::ShowDay(int day) {
  auto* cell = _days[Index(day)].get();
  if (!cell) return;
  const GameLanguage language = DailyRewardTexts::Current();
  if (const int money = DayMoney(day); money > 0) {
    cell->ShowPrize(DailyRewardTexts::DayLabel(language, day), kCoinPicture, std::to_string(money));
  } else {
    const WeaponItem* gun = day == 2 ? FirstWeapon() : FinallyWeapon();
    cell->ShowPrize(DailyRewardTexts::DayLabel(language, day), gun ? gun->shopGunSprite : "",
                    gun ? gun->displayName : "-");
  }
  const std::size_t i = Index(day);
  if (_collected[i]) {
    cell->ShowState(DailyRewardDay::State::Taken, DailyRewardTexts::Taken(language));
  } else if (day == 1 || _ready[i]) {
    cell->ShowState(DailyRewardDay::State::Ready, DailyRewardTexts::Ready(language));
  } else {
    const long long left = WholeSeconds(_dayTimes[i] - engine::WallClock::Now());
    cell->ShowState(DailyRewardDay::State::Waiting, DailyRewardTexts::TimeLeft(language, left));
  }
}

}  // namespace game
