#pragma once
// The player's saved progress and settings. Nothing is cached: every read and write goes
// straight to the preferences store, so a write is on disk when the call returns and other
// systems writing the same keys are always seen.
#include <string>
#include <string_view>

#include "game/frame/GameTypes.h"

namespace game {

class ArchiveData {
 public:
  static ArchiveData& GetInstance();

  int GetPlayerMoney() const;
  void SetPlayerMoney(int money);  // a negative balance is stored as 0
  int GetGrenadeNum() const;
  void SetGrenadeNum(int count);  // negative -> 0
  int GetHealthNum() const;
  void SetHealthNum(int count);  // negative -> 0
  int GetHeadshotNum() const;
  void SetHeadshotNum(int count);
  int GetKillNum() const;
  void SetKillNum(int count);

  // With no name saved, the first read draws "Player<1000..9998>" and saves it.
  std::string GetSelfName() const;
  // Forgets the drawn default name (tests: the next store draws again).
  static void ForgetDrawnName();
  void SetSelfName(const std::string& name);
  int GetSelfHeadSpriteIndex() const;  // -1: no picture chosen
  void SetSelfHeadSpriteIndex(int index);

  GameType GetGameType() const;
  void SetGameType(GameType type);

  // The map last chosen; each game type other than Normal keeps its own.
  std::string GetChooseMapName() const;
  void SetChooseMapName(const std::string& name);
  std::string GetChooseMapName(GameType type) const;
  void SetChooseMapName(const std::string& name, GameType type);

  // Level reached on a map ("ChooseMapBtn1".."ChooseMapBtn9"). The typed read keeps the value
  // inside 1..GameConfig::eachMapLevelCount; the untyped one returns what is stored.
  int GetMapLevel(const std::string& mapName, GameType type) const;
  void SetMapLevel(const std::string& mapName, int level, GameType type);
  int GetMapLevel(const std::string& mapName) const;
  void SetMapLevel(const std::string& mapName, int level);

  int GetIsUnLockedNum(const std::string& mapName) const;
  void SetIsUnLockedNum(const std::string& mapName, int value);

  int GetFirstWeaponIndex() const;
  void SetFirstWeaponIndex(int index);
  // "null" when no trial weapon is lent.
  std::string GetPlayerTryWeaponName() const;
  void SetPlayerTryWeaponName(const std::string& name);
  int GetBloodColor() const;
  void SetBloodColor(int color);
  float GetSensivityValue() const;
  void SetSensivityValue(float value);
  bool GetMusicIsOn() const;
  void SetMusicIsOn(bool on);
  bool GetSoundIsOn() const;
  void SetSoundIsOn(bool on);
  int GetIsRateUsFiveStars() const;
  void SetIsRateUsFiveStars(int rated);
  int GetLocalSavedVersion() const;
  void SetLocalSavedVersion(int version);
  int GetLastFreeLuckDrawDay() const;  // -1: never drawn
  void SetLastFreeLuckDrawDay(int day);

  int GetLocalArchiveData(std::string_view key, int defaultValue) const;
  float GetLocalArchiveData(std::string_view key, float defaultValue) const;
  std::string GetLocalArchiveData(std::string_view key, const std::string& defaultValue) const;
  void SetLocalArchiveData(std::string_view key, int value);
  void SetLocalArchiveData(std::string_view key, float value);
  void SetLocalArchiveData(std::string_view key, const std::string& value);
  void DeletePrefsValue(std::string_view key);

  // Spends `amount` coins (a negative amount pays the player); the balance never goes below 0
  // nor past the int range. Announces the old balance on ON_MONEYNUM_CHANGED and raises the
  // saved-data version; coins and version are saved as one change.
  void UseMoney(int amount);

 private:
  ArchiveData() = default;
};

}  // namespace game
