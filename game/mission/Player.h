#pragma once
// A small record of one player's coins and progress under keys of its own ("money", "Level1",
// "Gun2Active", ...), apart from the archive. One live instance; it answers MONEYUSED on the
// tween dispatcher and raises MONEYCHANGED when it pays.
#include <any>
#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/res/ComponentRegistry.h"

namespace kit {
struct TweenEvent;
}

namespace game {

class Player : public engine::Component {
  NF_COMPONENT(Player)
 public:
  // Item ids of the count and purchase operations: guns 2 and 3, the medical kit, the bomb.
  static constexpr int kMedikitId = 101;
  static constexpr int kBombId = 102;

  int Money = 0;

  // The live instance; else a Player found in the loaded scenes; else a new one on a new object
  // "PlayerHandler".
  static Player* CurrentUser();

  int Level1Max() const { return _level1Max; }
  int Level2Max() const { return _level2Max; }
  int Level3Max() const { return _level3Max; }
  // Stored only when higher than what is held.
  void SetLevel1Max(int value);
  void SetLevel2Max(int value);
  void SetLevel3Max(int value);

  int Gun2Active() const;
  void SetGun2Active(int value);
  int Gun2Ammo() const;
  void SetGun2Ammo(int value);
  int Gun3Active() const;
  void SetGun3Active(int value);
  int Gun3Ammo() const;
  void SetGun3Ammo(int value);
  int Medikit() const;
  void SetMedikit(int value);
  int BombCount() const;
  void SetBombCount(int value);
  int LastPlayMapIndex() const;
  void SetLastPlayMapIndex(int value);

  void SetKeyIntValue(std::string_view key, int val);
  // Spends coins (a negative amount adds them), stores the balance, raises MONEYCHANGED.
  void UseMoney(int moneyUse);
  // MONEYUSED: the event's data, read as an int, is spent; an event without data is ignored.
  void OnMoneyUsed(const kit::TweenEvent& event);
  // A finished level's GameRecords: coins for the time left here and in the archive, and the
  // level reached when it was won. Data of any other kind is ignored.
  void OnGameFinish(const std::any& data);
  void SetLevelRecord(int mapid, int level);
  bool IsLevelUnlocked(int mapId, int j) const;
  int GetSceneCurrentLevel(int scene) const;
  static int GetLevel(int scene, int current);
  bool IsGunActived(int gunid) const;
  int GetMaterialCount(int id) const;
  void BuyGunAmmo(int gunid, int count);
  void BuyGun(int gunid);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void RaiseLevel(int& field, const char* key, int value);

  int _level1Max = 0, _level2Max = 0, _level3Max = 0;
  bool _duplicate = false;
  std::uint64_t _moneyUsedToken = 0;
};

}  // namespace game
