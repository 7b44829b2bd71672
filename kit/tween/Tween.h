#pragma once
// Makers of tweens. Each starts playing on the runner at once (from the next frame update) and
// returns its handle; a missing target gives an empty handle and a warning. Scale, move and
// rotate work on the object's local pose, MoveAnchored on its UI rectangle; Fade on a canvas
// group's alpha or a graphic's colour alpha, Color on a graphic's colour.
#include <functional>
#include <glm/glm.hpp>

#include "kit/tween/SequenceHandle.h"
#include "kit/tween/TweenHandle.h"

namespace engine {
class GameObject;
class CanvasGroup;
class Graphic;
class Object;
}  // namespace engine

namespace kit {

class Tween {
 public:
  static TweenHandle Scale(engine::GameObject* target, glm::vec3 to, float duration);
  static TweenHandle Scale(engine::GameObject* target, float to, float duration);
  static TweenHandle Move(engine::GameObject* target, glm::vec3 to, float duration);
  static TweenHandle MoveAnchored(engine::GameObject* target, glm::vec2 to, float duration);
  // Local Euler angles in degrees, interpolated per axis: 0 to 360 is a full turn.
  static TweenHandle Rotate(engine::GameObject* target, glm::vec3 eulerTo, float duration);
  static TweenHandle RotateZ(engine::GameObject* target, float degreesTo, float duration);
  static TweenHandle Fade(engine::Graphic* target, float alphaTo, float duration);
  static TweenHandle Fade(engine::CanvasGroup* target, float alphaTo, float duration);
  // The object's canvas group when it has one (the whole subtree fades), else its graphic.
  static TweenHandle Fade(engine::GameObject* target, float alphaTo, float duration);
  static TweenHandle Color(engine::Graphic* target, glm::vec4 to, float duration);
  // Any value: set receives each step. With an owner the tween ends quietly when it goes.
  static TweenHandle Value(float from, float to, float duration, std::function<void(float)> set,
                           engine::Object* owner = nullptr);
  static TweenHandle DelayedCall(float delay, std::function<void()> fn,
                                 engine::Object* owner = nullptr);
  static SequenceHandle Sequence();
};

}  // namespace kit
