/*
 * Keeps the numbered list of guns and which one is out. Show does the actual switching, and
 * SelectWeapon adds the test that the gun is owned. Ownership has two sources: the host's list,
 * applied by RefreshOwnedGuns, and grants made through SetUsable, remembered in _granted and laid
 * over that list again after a refresh. A grenade throw is a short state driven by repeated
 * UpdateGrenade calls: it brings out the grenade, waits, throws and returns to the earlier gun.
 */
#include "kit/shooter/WeaponHolder.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/res/FieldReader.h"
#include "kit/shooter/ShooterHost.h"
#include "kit/shooter/WeaponBehavior.h"

namespace kit {

void WeaponHolder::Read(engine::FieldReader& r) {
  NF_FIELDS(r, currentWeapon, firstWeapon, grenadeWeapon, pullGrenadeState, grenadeThrowDelay);
  nlohmann::json list;
  if (!r.Get("weaponOrder", list)) return;
  if (!list.is_array()) {
    engine::Log::Warning("WeaponHolder: 'weaponOrder' must be a list; no guns");
    return;
  }
  // Sized once: the pending references below point into it.
  weaponOrder.assign(list.size(), {});
  // The array index is the gun's number everywhere else, so gaps and bad entries keep their empty
  // slot instead of shifting the guns after them.
  for (std::size_t i = 0; i < list.size(); ++i) {
    const auto& e = list[i];
    if (e.is_null()) continue;  // a gap in the numbering
    const std::string where = "WeaponHolder.weaponOrder[" + std::to_string(i) + "]";
    if (!e.is_object() || !e.contains("obj") || !e["obj"].is_string()) {
      engine::Log::Warning(where + " needs {\"obj\": path, \"have\": bool}; left empty");
      continue;
    }
    if (auto it = e.find("have"); it != e.end() && it->is_boolean()) weaponOrder[i].have = *it;
    // The object is filled in later by this callback, so until then the slot counts as having no
    // gun. It captures the index and this holder, which must still exist when it runs.
    r.Pending().push_back(
        {e["obj"].get<std::string>(), where, true, [this, i](engine::GameObject* g) {
           weaponOrder[i].obj = engine::Ref<engine::GameObject>(g);
           return g != nullptr;
         }});
  }
}

// Null covers a number out of range, an empty slot and an object without a WeaponBehavior, so
// callers may pass an unset, negative number.
WeaponBehavior* WeaponHolder::Get(int number) const {
  if (number < 0 || static_cast<std::size_t>(number) >= weaponOrder.size()) return nullptr;
  auto* g = weaponOrder[number].obj.get();
  return g ? g->GetComponent<WeaponBehavior>() : nullptr;
}

// Null also when the current gun is switched off, as after Start finds nothing usable.
WeaponBehavior* WeaponHolder::CurrentWeaponBehavior() const {
  WeaponBehavior* w = Get(currentWeapon);
  return w && w->gameObject()->activeSelf() ? w : nullptr;
}

bool WeaponHolder::Exists(int number) const { return Get(number) != nullptr; }

// Exists must come first: it checks the range before the list is indexed.
bool WeaponHolder::IsUsable(int number) const { return Exists(number) && weaponOrder[number].have; }

void WeaponHolder::SetUsable(int number, bool usable) {
  if (number < 0 || static_cast<std::size_t>(number) >= weaponOrder.size()) return;
  weaponOrder[number].have = usable;
  // What the level hands out outlives a refresh from the owned list.
  if (!_refreshing) {
    if (usable)
      _granted.insert(number);
    else
      _granted.erase(number);
  }
  // Losing the gun in hand picks another at once. During a refresh or a grenade throw this waits,
  // since both choose a gun themselves when they finish.
  if (!usable && number == currentWeapon && !_refreshing && !pullGrenadeState) {
    SelectStartingWeapon();
  }
}

int WeaponHolder::UsableCount() const {
  int n = 0;
  for (std::size_t i = 0; i < weaponOrder.size(); ++i) n += IsUsable(static_cast<int>(i));
  return n;
}

// Does not ask whether the gun is owned. An unknown number returns before anything is hidden, and
// showing the gun already out leaves its reload running.
bool WeaponHolder::Show(int number) {
  WeaponBehavior* next = Get(number);
  if (!next) return false;
  for (std::size_t i = 0; i < weaponOrder.size(); ++i) {
    auto* g = weaponOrder[i].obj.get();
    if (!g || static_cast<int>(i) == number) continue;
    if (auto* w = g->GetComponent<WeaponBehavior>()) w->CancelReload();
    g->SetActive(false);
  }
  next->gameObject()->SetActive(true);
  currentWeapon = number;
  return true;
}

bool WeaponHolder::SelectWeapon(int number) {
  if (!IsUsable(number)) return false;
  // Choosing another gun abandons a pulled grenade without throwing it.
  if (pullGrenadeState && number != grenadeWeapon) pullGrenadeState = false;
  return Show(number);
}

bool WeaponHolder::SelectNext(int direction) {
  const int n = static_cast<int>(weaponOrder.size());
  if (n == 0) return false;
  const int step = direction < 0 ? -1 : 1;
  for (int k = 1; k <= n; ++k) {
    // The double remainder keeps the index positive: from gun 0 of 5, one step back gives -1 and
    // then 4. The last round comes back to the current gun, so it is selected again if it is the
    // only usable one.
    const int i = ((currentWeapon + step * k) % n + n) % n;
    if (i != grenadeWeapon && IsUsable(i)) return SelectWeapon(i);
  }
  return false;
}

// Skips the grenade when searching the list; callers try it themselves as a last resort.
bool WeaponHolder::SelectStartingWeapon() {
  if (SelectWeapon(firstWeapon)) return true;
  // The lowest-numbered usable gun, whatever was in hand before.
  for (int i = 0; i < static_cast<int>(weaponOrder.size()); ++i)
    if (i != grenadeWeapon && IsUsable(i) && SelectWeapon(i)) return true;
  return false;
}

void WeaponHolder::RefreshOwnedGuns() {
  // While this is set, SetUsable neither records the host's list as grants nor switches guns
  // halfway through the update.
  _refreshing = true;
  ShooterHost::Get().RefreshOwnedGuns(*this);
  _refreshing = false;
  for (int n : _granted)
    if (n >= 0 && static_cast<std::size_t>(n) < weaponOrder.size()) weaponOrder[n].have = true;
  if (pullGrenadeState) return;  // the throw puts the right gun back
  // A gun still owned and out stays in hand, so a refresh does not interrupt it or its reload.
  if (IsUsable(currentWeapon) && CurrentWeaponBehavior()) return;
  if (!SelectStartingWeapon()) SelectWeapon(grenadeWeapon);
}

void WeaponHolder::FindGrenade() {
  // A number set by content wins; otherwise the first grenade in the list is taken and kept.
  if (grenadeWeapon >= 0) return;
  for (std::size_t i = 0; i < weaponOrder.size(); ++i)
    if (auto* w = Get(static_cast<int>(i)); w && w->kind == WeaponKind::Grenade) {
      grenadeWeapon = static_cast<int>(i);
      return;
    }
}

void WeaponHolder::Awake() {
  FindGrenade();
  // Only the gun in hand is out.
  for (std::size_t i = 0; i < weaponOrder.size(); ++i)
    if (auto* g = weaponOrder[i].obj.get()) g->SetActive(static_cast<int>(i) == currentWeapon);
}

void WeaponHolder::Start() {
  // Content can load this flag as true, which would start the level in the middle of a throw.
  pullGrenadeState = false;
  FindGrenade();
  _refreshing = true;
  ShooterHost::Get().RefreshOwnedGuns(*this);
  _refreshing = false;
  if (SelectStartingWeapon() || SelectWeapon(grenadeWeapon)) return;
  engine::Log::Warning("WeaponHolder: no usable gun; the player is unarmed");
  for (auto& s : weaponOrder)
    if (auto* g = s.obj.get()) g->SetActive(false);
}

// A host that keeps no count means grenades do not run out. Owning the slot is not required here,
// only that it exists.
bool WeaponHolder::GrenadeAvailable() const {
  if (!Exists(grenadeWeapon)) return false;
  const std::optional<int> stock = ShooterHost::Get().GrenadeCount();
  return !stock || *stock > 0;
}

void WeaponHolder::ResetGrenadeState() {
  if (!pullGrenadeState) return;
  pullGrenadeState = false;
  // The earlier gun may have been taken away during the throw, hence the fallback.
  if (!SelectWeapon(_beforeGrenade)) SelectStartingWeapon();
}

void WeaponHolder::ThrowGrenade() {
  // The result is ignored on purpose: the earlier gun comes back even when nothing was thrown.
  if (WeaponBehavior* g = Get(grenadeWeapon)) g->Fire();
  ResetGrenadeState();
}

// Returns true when the request is finished, either thrown or refused for lack of grenades, and
// false while idle or waiting.
bool WeaponHolder::UpdateGrenade(bool hold) {
  if (!pullGrenadeState) {
    if (!hold) return false;
    if (!GrenadeAvailable()) return true;  // nothing to throw: the request ends here
    // With the grenade already in hand there is no earlier gun to return to, so the first weapon
    // is used.
    _beforeGrenade = currentWeapon == grenadeWeapon ? firstWeapon : currentWeapon;
    // Show is used because SelectWeapon would refuse a grenade slot not marked as owned.
    Show(grenadeWeapon);
    pullGrenadeState = true;
    _pullStart = engine::Time::time();
    return false;
  }
  // Letting go throws on the next call; holding on throws once the delay has passed.
  if (hold && engine::Time::time() - _pullStart < grenadeThrowDelay) return false;
  ThrowGrenade();
  return true;
}

}  // namespace kit
