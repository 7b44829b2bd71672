#pragma once
// Moves a soldier's capsule: one Move a frame with the wished horizontal velocity plus gravity
// (or height keeping for air units), turning towards a heading, and a look ahead that bends
// the way round walls.
#include <glm/glm.hpp>

namespace engine {
class GameObject;
class CharacterController;
}  // namespace engine

namespace kit {

class NpcMotor {
 public:
  void Bind(engine::GameObject* owner);
  // `wish` is the horizontal velocity, `face` the heading to turn to (zero keeps it).
  // flyHeight is used when `fly` is set: the capsule keeps to it instead of falling.
  void Step(glm::vec3 wish, glm::vec3 face, float turnSpeed, float gravity, bool fly,
            float flyHeight, float dt);
  // `dir` (flat, unit) bent away from a wall within `probe`; zero when every way is blocked.
  // Once bent it keeps to the same side of the wall until the way ahead is open again.
  glm::vec3 Steer(const glm::vec3& dir, float probe, double now);
  // Whether something solid lies within `probe` along `dir` (flat, unit).
  bool Blocked(const glm::vec3& dir, float probe) const;
  float speed() const { return _speed; }  // horizontal, last step
  bool grounded() const;

 private:
  engine::GameObject* _owner = nullptr;
  engine::CharacterController* Capsule() const;
  float _vy = 0.0f;
  float _speed = 0.0f;
  int _preferredSide = 1;  // which way round obstacles, kept so it does not dither
  double _detourUntil = -1.0;
  float _stuck = 0.0f;  // seconds of wanting to move and not moving
};

}  // namespace kit
