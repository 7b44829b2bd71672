#pragma once
// Plain damage to whatever kind of damageable prop an object is.
namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace kit {

// The damageable prop an object (or the object it belongs to) is: breakable, falling fruit,
// explosive or mine, in that order; null when it is none of them.
engine::Component* PropOf(engine::GameObject* obj);
// Hands the damage to PropOf(obj) (a mine is set off by any damage). False when there is none.
bool DamageProp(engine::GameObject* obj, float damage);

}  // namespace kit
