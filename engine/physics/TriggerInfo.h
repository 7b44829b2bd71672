#pragma once
// What a trigger callback learns about the other side of the overlap.

namespace engine {

class GameObject;
class Collider;

struct TriggerInfo {
  GameObject* other = nullptr;
  Collider* otherCollider = nullptr;
};

}  // namespace engine
