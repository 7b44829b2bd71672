/*
 * Turns typed calls about the player's progress and settings into reads and writes of named keys
 * in the current preferences store, with a default for an absent key. Coins and the grenade and
 * health counts are held at zero or above in both directions; the game type and sensitivity are
 * checked on reading. The drawn default name is the one value also held in memory. UseMoney is the
 * compound step: inside one transaction it stores the balance, tells listeners, then has
 * GamePlayData raise the saved version, which calls back into this class to store it.
 */
#include "game/data/ArchiveData.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/Preferences.h"
#include "game/data/GamePlayData.h"
#include "game/data/SaturatingAdd.h"
#include "game/frame/EventDispatcher.h"
#include "game/frame/EventStringEnum.h"
#include "game/frame/GameConfig.h"

namespace game {
namespace {

// Key names are the saved format: never rename them.
constexpr std::string_view kPlayerMoney = "PlayerMoney";
constexpr std::string_view kGrenadeNum = "TolmekGrenadeNum";
constexpr std::string_view kHealthNum = "TolmekHealthNum";
constexpr std::string_view kHeadshotNum = "HeadshotNum";
constexpr std::string_view kKillNum = "KillNum";
constexpr std::string_view kSelfName = "SelfName";
constexpr std::string_view kSelfHeadIndex = "SelfHeadIndex";
constexpr std::string_view kDefaultGameType = "DefaultGameType";
constexpr std::string_view kChooseMapName = "ChooseMapName";
constexpr std::string_view kUnlockedPrefix = "IsCostMapss_";
constexpr std::string_view kFirstWeapon = "FirstWeapon";
constexpr std::string_view kTryWeapon = "TryWeaponString";
constexpr std::string_view kBloodColor = "BloodColor";
constexpr std::string_view kSensivity = "Sensivity";
constexpr std::string_view kMusicOn = "IsMusicOn";
constexpr std::string_view kSoundOn = "IsSoundOn";
constexpr std::string_view kRated = "isRated";
constexpr std::string_view kSavedVersion = "SavedDataVersion";
constexpr std::string_view kFreeLuckDrawDay = "FreeLuckDrawDay";

constexpr float kDefaultSensivity = 0.5f;

engine::Preferences& Prefs() { return engine::Preferences::Current(); }

std::string g_drawnSelfName;  // the default name drawn this run; empty until first needed

// Clamps on reading too, because the raw setters and other writers of the same key can leave a
// negative number there: a stored -3 reads as 0.
int GetNonNegative(std::string_view key, int defaultValue) {
  return std::max(0, Prefs().GetInt(key, defaultValue));
}

void SetNonNegative(std::string_view key, int value) { Prefs().SetInt(key, std::max(0, value)); }

// Normal uses the bare key and other types append their name to it. A type EnumName does not know
// gives an empty suffix, so it would share Normal's entry.
std::string MapNameKey(GameType type) {
  std::string key(kChooseMapName);
  if (type != GameType::Normal) key += EnumName(type);
  return key;
}

// Map "ChooseMapBtn10" gives "IsCostMapss_ChooseMapBtn10". The prefix keeps the flag apart from
// the map's level, which is stored under the bare map name.
std::string UnlockedKey(const std::string& mapName) {
  return std::string(kUnlockedPrefix) + mapName;
}

}  // namespace

ArchiveData& ArchiveData::GetInstance() {
  static ArchiveData instance;
  return instance;
}

int ArchiveData::GetPlayerMoney() const { return GetNonNegative(kPlayerMoney, 0); }
void ArchiveData::SetPlayerMoney(int money) { SetNonNegative(kPlayerMoney, money); }
int ArchiveData::GetGrenadeNum() const { return GetNonNegative(kGrenadeNum, 1); }
void ArchiveData::SetGrenadeNum(int count) { SetNonNegative(kGrenadeNum, count); }
int ArchiveData::GetHealthNum() const { return GetNonNegative(kHealthNum, 1); }
void ArchiveData::SetHealthNum(int count) { SetNonNegative(kHealthNum, count); }
// Headshots and kills are returned and stored as they are, with no floor at zero, so a caller with
// doubtful input clamps first, as the cloud merge does.
int ArchiveData::GetHeadshotNum() const { return Prefs().GetInt(kHeadshotNum, 0); }
void ArchiveData::SetHeadshotNum(int count) { Prefs().SetInt(kHeadshotNum, count); }
int ArchiveData::GetKillNum() const { return Prefs().GetInt(kKillNum, 0); }
void ArchiveData::SetKillNum(int count) { Prefs().SetInt(kKillNum, count); }

std::string ArchiveData::GetSelfName() const {
  // Asks whether the key exists, not whether the text is empty: a name saved as "" is returned as
  // it is and no default is drawn. Past this line the getter writes, although it is const.
  if (Prefs().HasKey(kSelfName)) return Prefs().GetString(kSelfName, "");
  // Drawn once and kept: the hub, the profile, the boards and the cloud copy all show one
  // name. Held here too, so a write undone by a rolled-back transaction stores the same again.
  if (g_drawnSelfName.empty())
    g_drawnSelfName = "Player" + std::to_string(engine::Random::Range(1000, 9999));
  Prefs().SetString(kSelfName, g_drawnSelfName);
  return g_drawnSelfName;
}

// Clears only the copy in memory. A store that already has a saved name keeps returning it.
void ArchiveData::ForgetDrawnName() { g_drawnSelfName.clear(); }
void ArchiveData::SetSelfName(const std::string& name) { Prefs().SetString(kSelfName, name); }
int ArchiveData::GetSelfHeadSpriteIndex() const { return Prefs().GetInt(kSelfHeadIndex, -1); }
void ArchiveData::SetSelfHeadSpriteIndex(int index) { Prefs().SetInt(kSelfHeadIndex, index); }

GameType ArchiveData::GetGameType() const {
  const int stored = Prefs().GetInt(kDefaultGameType, static_cast<int>(GameType::Team));
  // An empty enum name marks a number that is no known game type. The stored number is left alone,
  // so the warning comes back on each read until a valid type is set.
  if (EnumName(static_cast<GameType>(stored)).empty()) {
    engine::Log::Warning("archive: unknown game type " + std::to_string(stored) +
                         " stored, using Team");
    return GameType::Team;
  }
  return static_cast<GameType>(stored);
}
void ArchiveData::SetGameType(GameType type) {
  Prefs().SetInt(kDefaultGameType, static_cast<int>(type));
}

std::string ArchiveData::GetChooseMapName() const { return GetChooseMapName(GameType::Normal); }
void ArchiveData::SetChooseMapName(const std::string& name) {
  SetChooseMapName(name, GameType::Normal);
}
std::string ArchiveData::GetChooseMapName(GameType type) const {
  return Prefs().GetString(MapNameKey(type), "");
}
void ArchiveData::SetChooseMapName(const std::string& name, GameType type) {
  Prefs().SetString(MapNameKey(type), name);
}

// The type is ignored: all game types share one level per map. A stored 0 reads as 1, and a level
// past the limit reads as the limit. std::clamp needs eachMapLevelCount to be at least 1.
int ArchiveData::GetMapLevel(const std::string& mapName, GameType /*type*/) const {
  return std::clamp(GetMapLevel(mapName), 1, GameConfig::eachMapLevelCount);
}
// Unlike the typed read, this does not clamp; an out-of-range level is stored and the untyped read
// returns it.
void ArchiveData::SetMapLevel(const std::string& mapName, int level, GameType /*type*/) {
  SetMapLevel(mapName, level);
}
// The map name is itself the key, with no prefix, so a map must not be named like one of the keys
// above or the two would overwrite each other.
int ArchiveData::GetMapLevel(const std::string& mapName) const {
  return Prefs().GetInt(mapName, 1);
}
void ArchiveData::SetMapLevel(const std::string& mapName, int level) {
  Prefs().SetInt(mapName, level);
}

int ArchiveData::GetIsUnLockedNum(const std::string& mapName) const {
  return Prefs().GetInt(UnlockedKey(mapName), 0);
}
void ArchiveData::SetIsUnLockedNum(const std::string& mapName, int value) {
  Prefs().SetInt(UnlockedKey(mapName), value);
}

int ArchiveData::GetFirstWeaponIndex() const { return Prefs().GetInt(kFirstWeapon, 1); }
void ArchiveData::SetFirstWeaponIndex(int index) { Prefs().SetInt(kFirstWeapon, index); }
std::string ArchiveData::GetPlayerTryWeaponName() const {
  return Prefs().GetString(kTryWeapon, "null");
}
void ArchiveData::SetPlayerTryWeaponName(const std::string& name) {
  Prefs().SetString(kTryWeapon, name);
}
int ArchiveData::GetBloodColor() const { return Prefs().GetInt(kBloodColor, 0); }
void ArchiveData::SetBloodColor(int color) { Prefs().SetInt(kBloodColor, color); }

float ArchiveData::GetSensivityValue() const {
  const float value = Prefs().GetFloat(kSensivity, kDefaultSensivity);
  // NaN or infinity would spread through any arithmetic done with the value. Finite values are not
  // limited to a range here.
  if (!std::isfinite(value)) {
    engine::Log::Warning("archive: stored sensitivity is not a number, using the default");
    return kDefaultSensivity;
  }
  return value;
}
void ArchiveData::SetSensivityValue(float value) { Prefs().SetFloat(kSensivity, value); }

// A missing key means on. Only a stored 1 counts as on, so any other number, such as 2, reads as
// off; the sound switch follows the same rule.
bool ArchiveData::GetMusicIsOn() const { return Prefs().GetInt(kMusicOn, 1) == 1; }
void ArchiveData::SetMusicIsOn(bool on) { Prefs().SetInt(kMusicOn, on ? 1 : 0); }
bool ArchiveData::GetSoundIsOn() const { return Prefs().GetInt(kSoundOn, 1) == 1; }
void ArchiveData::SetSoundIsOn(bool on) { Prefs().SetInt(kSoundOn, on ? 1 : 0); }
int ArchiveData::GetIsRateUsFiveStars() const { return Prefs().GetInt(kRated, 0); }
void ArchiveData::SetIsRateUsFiveStars(int rated) { Prefs().SetInt(kRated, rated); }
int ArchiveData::GetLocalSavedVersion() const { return Prefs().GetInt(kSavedVersion, 0); }
void ArchiveData::SetLocalSavedVersion(int version) { Prefs().SetInt(kSavedVersion, version); }
int ArchiveData::GetLastFreeLuckDrawDay() const { return Prefs().GetInt(kFreeLuckDrawDay, -1); }
void ArchiveData::SetLastFreeLuckDrawDay(int day) { Prefs().SetInt(kFreeLuckDrawDay, day); }

// Direct access by key, without the clamps and checks of the named getters. The overload follows
// the argument's type, so pass 0.5f rather than 0.5: a double is ambiguous between int and float
// and does not compile.
int ArchiveData::GetLocalArchiveData(std::string_view key, int defaultValue) const {
  return Prefs().GetInt(key, defaultValue);
}
float ArchiveData::GetLocalArchiveData(std::string_view key, float defaultValue) const {
  return Prefs().GetFloat(key, defaultValue);
}
std::string ArchiveData::GetLocalArchiveData(std::string_view key,
                                             const std::string& defaultValue) const {
  return Prefs().GetString(key, defaultValue);
}
void ArchiveData::SetLocalArchiveData(std::string_view key, int value) {
  Prefs().SetInt(key, value);
}
void ArchiveData::SetLocalArchiveData(std::string_view key, float value) {
  Prefs().SetFloat(key, value);
}
void ArchiveData::SetLocalArchiveData(std::string_view key, const std::string& value) {
  Prefs().SetString(key, value);
}
void ArchiveData::DeletePrefsValue(std::string_view key) { Prefs().DeleteKey(key); }

void ArchiveData::UseMoney(int amount) {
  // Coins and version are one change: a purchase or payout calling this joins its scope.
  engine::PrefsTransaction change;
  // Read before the write, since listeners are handed the balance from before the change.
  const int old = GetPlayerMoney();
  // Widened before negating, because negating the lowest int would overflow. With 100 coins,
  // spending 30 leaves 70, spending 150 gives -50, which the setter stores as 0, and an amount of
  // -50 pays out to 150.
  SetPlayerMoney(SaturatingAdd(old, -static_cast<std::int64_t>(amount)));
  try {
    // Listeners run after the new balance is written but before the commit, so one that calls
    // GetPlayerMoney gets the new value, and what it writes to the store falls within the open
    // transaction.
    EventDispatcher::GetInstance().GetEventManagerInstance().TriggerEvent<int>(
        EventStringEnum::OnMoneyNumChanged, old);
  } catch (const std::exception& e) {
    // The coins are already saved; a faulty listener must not skip the version bump.
    engine::Log::Error(std::string("archive: money listener failed: ") + e.what());
  }
  // Must come before the commit, or the new balance could be saved under the old version.
  GamePlayData::AddLocalDataVersion();
  change.Commit();
}

}  // namespace game
