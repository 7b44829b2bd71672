#pragma once
// Which colliders overlap which trigger volumes, step by step, and the enter/stay/exit calls that
// follow. A pair counts only if something in it moves (a body or a character): a trigger resting
// against the static level reports nothing.
#include <array>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/PhysicsLayers.h"

class btCollisionWorld;

namespace engine {

class Collider;
class GameObject;
struct TriggerInfo;

class TriggerTracker {
 public:
  // Finds the overlaps of every trigger among `colliders` and calls enter, stay and exit.
  void Update(btCollisionWorld& world, const std::vector<Collider*>& colliders,
              const std::array<LayerMask, kLayerCount>& matrix);
  // The collider is leaving the world: its pairs end now, with exit calls when `notify`.
  void Forget(Collider& c, bool notify);
  // Drops every pair without calls.
  void Clear() { _pairs.clear(); }
  std::size_t PairCount() const { return _pairs.size(); }

 private:
  struct Pair {
    Collider* a;  // the trigger (for two triggers, the lower address)
    Collider* b;
    bool entered = false;
    bool operator==(const Pair& o) const { return a == o.a && b == o.b; }
  };
  enum class Call { Enter, Stay, Exit };

  static bool Qualifies(Collider& trigger, Collider& other,
                        const std::array<LayerMask, kLayerCount>& matrix);
  static void Notify(Call call, Collider& a, Collider& b);
  static void Deliver(GameObject* to, Call call, const TriggerInfo& info);
  Pair* Find(Collider* a, Collider* b);

  std::vector<Pair> _pairs;
};

}  // namespace engine
