/*
 * Loads the weapon catalogue, overlays the saved ownership record on it and writes that record
 * back. Awake has to fill the list before Start applies ownership, because the record is matched
 * to items by position. A save goes to local preferences first and on to the cloud only when
 * asked.
 */
#include "game/data/WeaponManager.h"

#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/res/FieldReader.h"
#include "engine/res/Resources.h"
#include "game/data/ArchiveData.h"
#include "game/data/WeaponCatalogue.h"
#include "game/services/PlayGamesServicesManager.h"

namespace game {
namespace {
engine::Ref<WeaponManager> g_instance;
}

WeaponManager* WeaponManager::Instance() { return g_instance.get(); }

void WeaponManager::Read(engine::FieldReader& r) { r.Get("catalogue", _cataloguePath); }

void WeaponManager::Awake() {
  // The first manager to wake becomes the shared instance; a later one does not replace it.
  if (!g_instance) g_instance = engine::Ref<WeaponManager>(this);
  if (weapons.empty()) LoadCatalogue(_cataloguePath);
}

bool WeaponManager::LoadCatalogue(const std::string& path) {
  auto text = engine::Resources::LoadText(path);
  if (!text) {
    engine::Log::Error("weapon catalogue missing: " + path);
    return false;
  }
  // A rejected catalogue parses to an empty list, which still replaces the old one and makes this
  // return false.
  weapons = ParseWeaponCatalogue(*text);
  return !weapons.empty();
}

void WeaponManager::Start() { InitWeapon(); }

void WeaponManager::OnDisable() { Save2File(false); }

void WeaponManager::OnDestroy() {
  // Destroying a manager that never became the shared one leaves the instance in place.
  if (g_instance.get() == this) g_instance.reset();
}

void WeaponManager::InitWeapon() {
  const std::string s = engine::Preferences::Current().GetString(kOwnershipKey, "");
  if (s.empty()) {
    InitWeaponSavedString();
    Save2File(false);
    return;
  }
  for (std::size_t i = 0; i < weapons.size(); ++i) {
    auto& item = weapons[i];
    // Items past the end of a shorter record count as not owned: with "110" and five items, only
    // the first two are.
    item.owned = i < s.size() && s[i] != '0';
    if (item.isGrenade) item.bulletNum = ArchiveData::GetInstance().GetGrenadeNum();
  }
  // The two starting guns can never be lost.
  for (std::size_t i = 0; i < weapons.size() && i < 2; ++i) weapons[i].owned = true;
}

std::string WeaponManager::WeaponString() const {
  std::string s;
  s.reserve(weapons.size());
  for (auto& w : weapons) s.push_back(w.owned ? '1' : '0');
  return s;
}

void WeaponManager::Save2File(bool upload) {
  if (weapons.empty()) return;  // never overwrite a record with an empty catalogue's
  engine::Preferences::Current().SetString(kOwnershipKey, WeaponString());
  if (!upload) return;
  if (auto* services = PlayGamesServicesManager::Instance()) {
    services->SaveToCloud();
  } else {
    engine::Log::Warning("saved locally; games services are not available for the cloud copy");
  }
}

void WeaponManager::InitWeaponSavedString() {
  for (std::size_t i = 2; i < weapons.size(); ++i) weapons[i].owned = false;
}

}  // namespace game
