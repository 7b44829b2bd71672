#pragma once
// A gun lying in the level. Walking over it makes the holder's gun usable and adds ammunition;
// an offer pickup instead names a catalogue item for the game's purchase offer.
#include <string>

#include "engine/core/Component.h"
#include "engine/res/ComponentRegistry.h"

namespace kit {

class WeaponPickup : public engine::Component {
  NF_COMPONENT(WeaponPickup)
 public:
  int weaponNumber = 0;
  int ammoAmount = 60;
  bool offer = false;    // an offer pickup
  std::string itemName;  // the catalogue item an offer names
  std::string pickupSound;
  bool removeOnUse = true;

  bool used() const { return _used; }
  void Read(engine::FieldReader& r) override;
  void OnTriggerEnter(const engine::TriggerInfo& t) override;

 private:
  bool _used = false;  // a second collider of the player in the same step takes nothing more
};

}  // namespace kit
