/*
 * Keeps hidden objects per numbered slot so that repeated effects need no new instance each time.
 * Read builds the slot table from content, Awake fills the free lists from it, and then objects
 * circulate between Spawn and RecycleObj. An object in use is not tracked here; its user must
 * return it with the same slot number. The free lists hold Refs whose objects may have been
 * destroyed meanwhile, so Spawn checks each one it takes.
 */
#include "kit/shooter/ObjectPool.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/res/FieldReader.h"
#include "engine/res/Resources.h"

namespace kit {
namespace {

engine::Ref<ObjectPool>& Live() {
  static engine::Ref<ObjectPool> live;
  return live;
}

// A slot entry is a template path or {"prefab", "preload"}; null leaves the slot empty.
bool ReadSlot(const nlohmann::json& j, ObjectPool::PoolSlot& slot) {
  if (j.is_null()) return true;
  if (j.is_string()) {
    slot.prefab = j.get<std::string>();
    return true;
  }
  if (!j.is_object()) return false;
  for (auto& [key, value] : j.items()) {
    if (key == "prefab" && value.is_string()) {
      slot.prefab = value.get<std::string>();
    } else if (key == "preload" && value.is_number_integer()) {
      // Out-of-range counts are clamped, not rejected: 1000 becomes 256 and -3 becomes 0.
      slot.preload = std::clamp(value.get<int>(), 0, 256);
    } else if (key != "comment") {
      return false;
    }
  }
  return true;
}

}  // namespace

void ObjectPool::Read(engine::FieldReader& r) {
  nlohmann::json list;
  // Without a "slots" field the existing table is kept.
  if (!r.Get("slots", list)) return;
  const auto bad = [](const std::string& what) {
    engine::Log::Warning("ObjectPool: " + what + "; that slot stays empty");
  };
  slots.clear();
  if (list.is_array()) {
    slots.resize(list.size());
    for (std::size_t i = 0; i < list.size(); ++i)
      if (!ReadSlot(list[i], slots[i])) {
        // ReadSlot may have filled in the prefab before it met the bad key, so the half-read slot
        // is wiped.
        slots[i] = {};
        bad("slot " + std::to_string(i) + " is not a path or {prefab, preload}");
      }
  } else if (list.is_object()) {
    // Sparse form: {"18": "Level/Shell"}.
    for (auto& [key, value] : list.items()) {
      int index = -1;
      try {
        std::size_t used = 0;
        index = std::stoi(key, &used);
        // stoi stops at the first non-digit: "18x" gives 18 with used 2 of 3 characters, and is
        // refused.
        if (used != key.size()) index = -1;
      } catch (const std::exception&) {
        index = -1;
      }
      if (index < 0 || index > 255) {
        bad("slot key '" + key + "' is not a number 0..255");
        continue;
      }
      // Key "18" on an empty table grows it to 19 slots; the gaps have no prefab, and Spawn
      // refuses them.
      if (static_cast<std::size_t>(index) >= slots.size()) slots.resize(index + 1);
      if (!ReadSlot(value, slots[index])) {
        slots[index] = {};
        bad("slot " + key + " is not a path or {prefab, preload}");
      }
    }
  } else {
    bad("'slots' must be a list or an object of slot numbers");
  }
}

ObjectPool* ObjectPool::Instance() {
  ObjectPool* p = Live().get();
  return p && !p->IsDestroyPending() ? p : nullptr;
}

engine::Transform* ObjectPool::holder() const { return transform(); }

void ObjectPool::Awake() {
  // The pool that woke last is the one Instance returns.
  Live() = engine::Ref<ObjectPool>(this);
  for (std::size_t i = 0; i < slots.size(); ++i)
    for (int n = 0; n < slots[i].preload; ++n) {
      engine::GameObject* g = engine::Resources::Instantiate(slots[i].prefab, holder(), false);
      // One failure ends the preload of this slot, rather than failing again for every remaining
      // copy.
      if (!g) break;
      g->SetActive(false);
      slots[i].free.emplace_back(g);
    }
}

void ObjectPool::OnDestroy() {
  // Clears the reference only if it is still this pool, so an old pool going away does not unhook
  // a newer one.
  if (Live().get() == this) Live().reset();
}

engine::GameObject* ObjectPool::Spawn(int slot, const glm::vec3& pos, const glm::quat& rot) {
  if (slot < 0 || static_cast<std::size_t>(slot) >= slots.size() || slots[slot].prefab.empty()) {
    engine::Log::Warning("ObjectPool: nothing to spawn in slot " + std::to_string(slot));
    return nullptr;
  }
  PoolSlot& s = slots[slot];
  engine::GameObject* g = nullptr;
  // Drops dead entries until a live one turns up: with three free and the last two destroyed, the
  // first is used.
  while (!g && !s.free.empty()) {
    g = s.free.back().get();
    s.free.pop_back();
    if (g && g->IsDestroyPending()) g = nullptr;  // the level took it back
  }
  if (!g) {
    g = engine::Resources::Instantiate(s.prefab, holder(), false);
    if (!g) return nullptr;  // Resources already said why
  }
  // Placed before it wakes, so its body and OnEnable start at the pose.
  g->SetActive(false);
  g->transform()->SetParent(holder(), true);
  g->transform()->SetPosition(pos);
  g->transform()->SetRotation(rot);
  g->SetActive(true);
  return g;
}

void ObjectPool::RecycleObj(int slot, engine::GameObject* obj) {
  if (!obj || obj->IsDestroyPending()) return;
  if (slot < 0 || static_cast<std::size_t>(slot) >= slots.size()) {
    engine::Log::Warning("ObjectPool: recycled into unknown slot " + std::to_string(slot) +
                         "; removed instead");
    engine::Destroy(obj);
    return;
  }
  obj->SetActive(false);
  obj->transform()->SetParent(holder(), true);
  auto& free = slots[slot].free;
  // Recycling the same object twice must not list it twice, or two Spawn calls would hand out one
  // object.
  const bool known =
      std::any_of(free.begin(), free.end(),
                  [obj](const engine::Ref<engine::GameObject>& r) { return r == obj; });
  if (!known) free.emplace_back(obj);
}

}  // namespace kit
