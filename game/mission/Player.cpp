/*
 * Keeps the player's coins, level records, guns and supplies in the preferences, with one Player
 * live at a time. Awake claims g_livePlayer and loads the balance and the level records into
 * fields, while guns and counters are read from the store when asked for. Spending comes in
 * through UseMoney, directly or by the MONEYUSED event, and a finished game through OnGameFinish.
 * Item ids are turned into keys by CounterKey, so buying and counting use the same entry.
 */
#include "game/mission/Player.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "game/data/ArchiveData.h"
#include "game/data/GameRecords.h"
#include "game/data/SaturatingAdd.h"
#include "game/frame/GameTypes.h"
#include "game/frame/GameValue.h"
#include "game/ui/ConvertUtil.h"
#include "kit/tween/TweenEventDispatcher.h"

namespace game {
namespace {

// These strings are the keys of saved data; changing one cuts players off from what they have
// stored under it.
constexpr const char* kPlayerMoney = "money";
constexpr const char* kPlayerLevel[] = {"Level1", "Level2", "Level3"};
constexpr const char* kGun2Active = "Gun2Active";
constexpr const char* kGun2Ammo = "Gun2Ammo";
constexpr const char* kGun3Active = "Gun3Active";
constexpr const char* kGun3Ammo = "Gun3Ammo";
constexpr const char* kPlayerMedikit = "Medikit";
constexpr const char* kPlayerBomb = "Bomb";
constexpr const char* kLastPlayMap = "lpmi";

engine::Ref<Player> g_livePlayer;

engine::Preferences& PlayerPrefs() { return engine::Preferences::Current(); }
int ReadPlayerKey(const char* key, int fallback = 0) { return PlayerPrefs().GetInt(key, fallback); }
void WritePlayerKey(const char* key, int value) { PlayerPrefs().SetInt(key, value); }

// The counter an item id names; null for any other id.
const char* CounterKey(int id) {
  switch (id) {
    case 2:
      return kGun2Ammo;
    case 3:
      return kGun3Ammo;
    case Player::kMedikitId:
      return kPlayerMedikit;
    case Player::kBombId:
      return kPlayerBomb;
    default:
      return nullptr;
  }
}

}  // namespace

// Tries the live reference first, then searches the active objects, which can find a Player whose
// Awake has not claimed the reference yet, and creates one as the last resort.
Player* Player::CurrentUser() {
  if (auto* live = g_livePlayer.get(); live && !live->gameObject()->IsDestroyPending()) return live;
  Player* found = nullptr;
  engine::World::Instance().ForEachObject([&](engine::GameObject& g) {
    if (found || g.IsDestroyPending() || !g.activeInHierarchy()) return;
    if (auto* p = g.GetComponent<Player>(); p && !p->_duplicate) found = p;
  });
  if (found) return found;
  return engine::GameObject::Create("PlayerHandler")->AddComponent<Player>();
}

void Player::Awake() {
  if (auto* live = g_livePlayer.get();
      live && live != this && !live->gameObject()->IsDestroyPending()) {
    // The object may still get calls before its destruction takes effect; OnEnable and CurrentUser
    // use the flag to pass it over.
    _duplicate = true;
    engine::Destroy(gameObject());
    return;
  }
  g_livePlayer = engine::Ref<Player>(this);
  auto& prefs = PlayerPrefs();
  // A store without a balance belongs to a new player: spending -500 credits 500 coins and writes
  // the key, so it is not repeated on the next start.
  if (!prefs.HasKey(kPlayerMoney)) UseMoney(-500);
  if (!prefs.HasKey(kPlayerMedikit)) WritePlayerKey(kPlayerMedikit, 2);
  Money = ReadPlayerKey(kPlayerMoney);
  SetLevel1Max(ReadPlayerKey(kPlayerLevel[0]));
  SetLevel2Max(ReadPlayerKey(kPlayerLevel[1]));
  SetLevel3Max(ReadPlayerKey(kPlayerLevel[2]));
}

void Player::OnEnable() {
  if (_duplicate) return;
  _moneyUsedToken = kit::TweenEventDispatcher::Instance().AddListener(
      static_cast<int>(Events::MONEYUSED), [this](const kit::TweenEvent& e) { OnMoneyUsed(e); });
}

void Player::OnDisable() {
  kit::TweenEventDispatcher::Instance().RemoveListener(static_cast<int>(Events::MONEYUSED),
                                                       _moneyUsedToken);
  _moneyUsedToken = 0;
}

void Player::OnDestroy() {
  // A duplicate being destroyed must not clear the live player's reference.
  if (g_livePlayer.get() == this) g_livePlayer.reset();
}

// Records go up and never down: with 5 in the field, 3 or 5 is ignored and 6 is stored.
void Player::RaiseLevel(int& field, const char* key, int value) {
  if (value <= field) return;
  field = value;
  WritePlayerKey(key, value);
}

void Player::SetLevel1Max(int value) { RaiseLevel(_level1Max, kPlayerLevel[0], value); }
void Player::SetLevel2Max(int value) { RaiseLevel(_level2Max, kPlayerLevel[1], value); }
void Player::SetLevel3Max(int value) { RaiseLevel(_level3Max, kPlayerLevel[2], value); }

int Player::Gun2Active() const { return ReadPlayerKey(kGun2Active); }
void Player::SetGun2Active(int value) { WritePlayerKey(kGun2Active, value); }
int Player::Gun2Ammo() const { return ReadPlayerKey(kGun2Ammo); }
void Player::SetGun2Ammo(int value) { WritePlayerKey(kGun2Ammo, value); }
int Player::Gun3Active() const { return ReadPlayerKey(kGun3Active); }
void Player::SetGun3Active(int value) { WritePlayerKey(kGun3Active, value); }
int Player::Gun3Ammo() const { return ReadPlayerKey(kGun3Ammo); }
void Player::SetGun3Ammo(int value) { WritePlayerKey(kGun3Ammo, value); }
int Player::Medikit() const { return ReadPlayerKey(kPlayerMedikit, 2); }
void Player::SetMedikit(int value) { WritePlayerKey(kPlayerMedikit, value); }
int Player::BombCount() const { return ReadPlayerKey(kPlayerBomb); }
void Player::SetBombCount(int value) { WritePlayerKey(kPlayerBomb, value); }
int Player::LastPlayMapIndex() const { return ReadPlayerKey(kLastPlayMap); }
void Player::SetLastPlayMapIndex(int value) { WritePlayerKey(kLastPlayMap, value); }

void Player::SetKeyIntValue(std::string_view key, int val) { PlayerPrefs().SetInt(key, val); }

void Player::UseMoney(int moneyUse) {
  // The amount is widened before its sign is flipped, because negating the lowest int would
  // overflow, and the sum saturates instead of wrapping. The balance is stored before the event
  // goes out, so a listener that reads it gets the new value.
  Money = SaturatingAdd(Money, -static_cast<std::int64_t>(moneyUse));
  WritePlayerKey(kPlayerMoney, Money);
  kit::TweenEventDispatcher::Instance().Dispatch(static_cast<int>(Events::MONEYCHANGED));
}

void Player::OnMoneyUsed(const kit::TweenEvent& event) {
  if (!event.data.has_value()) return;
  UseMoney(ConvertUtil::ToInt32(event.data, 0));
}

void Player::OnGameFinish(const std::any& data) {
  const auto* record = std::any_cast<GameRecords>(&data);
  if (!record) return;
  // Multiplied in 64 bits and then clamped to int: 30 left at 2 coins each pays 60, while a
  // product beyond the int range pays the limit.
  const std::int64_t coins =
      static_cast<std::int64_t>(record->TimeLeft) * GameValue::moneyPerTimeLeft;
  const int pay = SaturatingAdd(0, coins);
  // Both balances and the level reached are one change.
  engine::PrefsTransaction finish;
  // Negative spending is a credit. An unfinished or failed game is paid too; the level record
  // needs a completed one.
  UseMoney(-pay);
  ArchiveData::GetInstance().UseMoney(-pay);
  if (record->FinishType == GameFinishType::Completed) SetLevelRecord(record->MapId, record->Level);
  finish.Commit();
}

void Player::SetLevelRecord(int mapid, int level) {
  switch (mapid) {
    case 1:
      SetLevel1Max(level);
      break;
    case 2:
      SetLevel2Max(level);
      break;
    case 3:
      SetLevel3Max(level);
      break;
    default:
      break;
  }
}

// Levels up to one past the record are open: a record of 3 opens level 4 but not 5, and a record
// of 0 opens level 1. The sum is widened so that it cannot overflow.
bool Player::IsLevelUnlocked(int mapId, int j) const {
  switch (mapId) {
    case 1:
      return static_cast<std::int64_t>(_level1Max) + 1 >= j;
    case 2:
      return static_cast<std::int64_t>(_level2Max) + 1 >= j;
    case 3:
      return static_cast<std::int64_t>(_level3Max) + 1 >= j;
    default:
      return false;
  }
}

int Player::GetSceneCurrentLevel(int scene) const {
  switch (scene) {
    case 1:
      return GetLevel(scene, _level1Max);
    case 2:
      return GetLevel(scene, _level2Max);
    case 3:
      return GetLevel(scene, _level3Max);
    default:
      return 0;
  }
}

int Player::GetLevel(int scene, int current) {
  // One past the record, held at the map's last level: in a map of 10, record 3 gives 4 and record
  // 10 gives 10.
  return std::min(SaturatingAdd(current, 1), GameValue::GetMapLevelCount(scene));
}

bool Player::IsGunActived(int gunid) const {
  switch (gunid) {
    case 1:
      return true;
    case 2:
      return Gun2Active() == 1;
    case 3:
      return Gun3Active() == 1;
    default:
      return false;
  }
}

int Player::GetMaterialCount(int id) const {
  // Medikits go through their own getter for its fallback of 2; the read below would give 0 for a
  // missing key.
  if (id == kMedikitId) return Medikit();
  const char* key = CounterKey(id);
  return key ? ReadPlayerKey(key) : 0;
}

// Takes the ids CounterKey knows, so medikits and bombs can be added here as well; an unknown id
// changes nothing.
void Player::BuyGunAmmo(int gunid, int count) {
  const char* key = CounterKey(gunid);
  if (!key) return;
  WritePlayerKey(key, SaturatingAdd(GetMaterialCount(gunid), count));
}

void Player::BuyGun(int gunid) {
  // Gun 1 counts as active without a flag, so there is nothing to buy for it; it is turned away
  // with unknown ids before a transaction opens.
  if (gunid != 2 && gunid != 3) return;
  // The flag and the ammunition go together.
  engine::PrefsTransaction buy;
  if (gunid == 2) {
    SetGun2Active(1);
    SetGun2Ammo(10);
  } else {
    SetGun3Active(1);
    SetGun3Ammo(10);
  }
  buy.Commit();
}

}  // namespace game
