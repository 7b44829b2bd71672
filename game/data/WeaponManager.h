#pragma once
// The weapon catalogue for the run, and which items the player owns. The
// ownership record is one character per item in catalogue order, so the
// catalogue order is a saved format.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/res/ComponentRegistry.h"
#include "game/data/WeaponItem.h"

namespace game {

class WeaponManager : public engine::Component {
  NF_COMPONENT(WeaponManager)
 public:
  static WeaponManager* Instance();
  static constexpr const char* kOwnershipKey = "weapon";
  static constexpr const char* kCataloguePath = "Weapons/WeaponCatalogue";

  std::vector<WeaponItem> weapons;
  std::string tryWeaponName;
  bool isClearWeapon = true;

  void Read(engine::FieldReader& r) override;
  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

  void InitWeapon();
  std::string WeaponString() const;
  void Save2File(bool upload);
  void InitWeaponSavedString();
  const std::string& TryWeaponName() const { return tryWeaponName; }
  void SetTryWeaponName(const std::string& name) { tryWeaponName = name; }
  // Loads the catalogue from its resource (done when the store wakes).
  bool LoadCatalogue(const std::string& path = kCataloguePath);

 private:
  std::string _cataloguePath = kCataloguePath;
};

}  // namespace game
