/*
 * Builds tweens from a pair of lambdas, one reading a property and one writing it, and hands each
 * tween to the runner before returning its handle. The property makers check their target and then
 * go through Start, while Value sets up its tween itself because its owner is optional.
 * DelayedCall is built on Value. Settings chained on the returned handle still apply in time,
 * because the runner advances tweens only in Tick.
 */
#include "kit/tween/Tween.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "kit/tween/PropertyTween.h"
#include "kit/tween/Tweens.h"

namespace kit {
namespace {

// Returns true when the target is null, so each maker can leave with an empty handle before it
// touches the pointer.
bool Missing(const void* target, const char* what) {
  if (target) return false;
  engine::Log::Warning(std::string("tween: ") + what + " without a target, ignored");
  return true;
}

// The lambdas hold raw pointers, so SetTarget matters: TweenCore checks that the target is alive
// before it reads or writes through them, and kills the tween once it is gone. target is the
// object being watched, object is a second match for KillTarget.
template <class T>
TweenHandle Start(typename PropertyTween<T>::Getter get, typename PropertyTween<T>::Setter set,
                  T to, float duration, engine::Object* target, engine::GameObject* object) {
  auto tween = std::make_shared<PropertyTween<T>>(std::move(get), std::move(set), to);
  tween->SetDuration(duration);
  if (target) tween->SetTarget(target, object);
  Tweens::Add(tween);
  // The runner has its own reference by now, so the tween plays on even if the caller drops the
  // handle.
  return TweenHandle(std::move(tween));
}

}  // namespace

TweenHandle Tween::Scale(engine::GameObject* target, glm::vec3 to, float duration) {
  if (Missing(target, "Scale")) return {};
  auto* t = target->transform();
  return Start<glm::vec3>([t] { return t->localScale; },
                          [t](const glm::vec3& v) { t->localScale = v; }, to, duration, target,
                          target);
}

TweenHandle Tween::Scale(engine::GameObject* target, float to, float duration) {
  return Scale(target, glm::vec3(to), duration);
}

TweenHandle Tween::Move(engine::GameObject* target, glm::vec3 to, float duration) {
  if (Missing(target, "Move")) return {};
  auto* t = target->transform();
  return Start<glm::vec3>([t] { return t->localPosition; },
                          [t](const glm::vec3& v) { t->localPosition = v; }, to, duration, target,
                          target);
}

TweenHandle Tween::MoveAnchored(engine::GameObject* target, glm::vec2 to, float duration) {
  if (Missing(target, "MoveAnchored")) return {};
  auto* t = target->transform();
  return Start<glm::vec2>([t] { return t->rect.anchoredPosition; },
                          [t](const glm::vec2& v) { t->rect.anchoredPosition = v; }, to, duration,
                          target, target);
}

// The start angles come from the quaternion, so they lie within -180..180 whatever angles were set
// before. A pose turned 270 degrees about z reads as -90, and a tween to 360 then covers 450
// degrees.
TweenHandle Tween::Rotate(engine::GameObject* target, glm::vec3 eulerTo, float duration) {
  if (Missing(target, "Rotate")) return {};
  auto* t = target->transform();
  return Start<glm::vec3>([t] { return glm::degrees(glm::eulerAngles(t->localRotation)); },
                          [t](const glm::vec3& v) { t->SetLocalEulerAngles(v); }, eulerTo, duration,
                          target, target);
}

TweenHandle Tween::RotateZ(engine::GameObject* target, float degreesTo, float duration) {
  if (Missing(target, "RotateZ")) return {};
  auto* t = target->transform();
  // The other two angles are kept from the same reading of the start pose, so changing only
  // z does not flip the object into the other equivalent set of angles.
  auto base = std::make_shared<glm::vec3>(0.0f);
  // Both lambdas share base through the pointer: the getter fills it and the setter reuses x and
  // y. Captured by value, the setter's copy would stay at zero and wipe the other two angles.
  return Start<float>(
      [t, base] {
        *base = glm::degrees(glm::eulerAngles(t->localRotation));
        return base->z;
      },
      [t, base](const float& z) {
        t->SetLocalEulerAngles({base->x, base->y, z});
      },
      degreesTo, duration, target, target);
}

TweenHandle Tween::Fade(engine::Graphic* target, float alphaTo, float duration) {
  if (Missing(target, "Fade")) return {};
  return Start<float>([target] { return target->color.a; },
                      [target](const float& a) { target->color.a = a; }, alphaTo, duration, target,
                      target->gameObject());
}

TweenHandle Tween::Fade(engine::CanvasGroup* target, float alphaTo, float duration) {
  if (Missing(target, "Fade")) return {};
  return Start<float>([target] { return target->alpha; },
                      [target](const float& a) { target->alpha = a; }, alphaTo, duration, target,
                      target->gameObject());
}

TweenHandle Tween::Fade(engine::GameObject* target, float alphaTo, float duration) {
  if (Missing(target, "Fade")) return {};
  if (auto* group = target->GetComponent<engine::CanvasGroup>())
    return Fade(group, alphaTo, duration);
  if (auto* graphic = target->GetComponent<engine::Graphic>())
    return Fade(graphic, alphaTo, duration);
  engine::Log::Warning("tween: Fade on \"" + target->name() +
                       "\", which has no canvas group or graphic, ignored");
  return {};
}

// Drives all four channels, alpha included. If a Fade runs on the same graphic, both write alpha
// and the one advanced later in the tick wins.
TweenHandle Tween::Color(engine::Graphic* target, glm::vec4 to, float duration) {
  if (Missing(target, "Color")) return {};
  return Start<glm::vec4>([target] { return target->color; },
                          [target](const glm::vec4& c) { target->color = c; }, to, duration, target,
                          target->gameObject());
}

TweenHandle Tween::Value(float from, float to, float duration, std::function<void(float)> set,
                         engine::Object* owner) {
  if (!set) {
    engine::Log::Warning("tween: Value without a setter, ignored");
    return {};
  }
  // There is no property to read back, so the getter simply returns the fixed start value.
  auto tween = std::make_shared<PropertyTween<float>>(
      [from] { return from; }, [set = std::move(set)](const float& v) { set(v); }, to);
  tween->SetFrom(from);
  tween->SetDuration(duration);
  if (owner) {
    // A component also passes on its game object, so KillTarget on that object ends this tween
    // too. Any other owner matches only as itself.
    auto* component = dynamic_cast<engine::Component*>(owner);
    tween->SetTarget(owner, component ? component->gameObject() : nullptr);
  }
  Tweens::Add(tween);
  return TweenHandle(std::move(tween));
}

TweenHandle Tween::DelayedCall(float delay, std::function<void()> fn, engine::Object* owner) {
  if (!fn) {
    engine::Log::Warning("tween: DelayedCall without a function, ignored");
    return {};
  }
  // The wait is all delay and no duration. With a delay of 2 the span is 2 + 0 * 1 = 2, so the
  // first update at or past 2 seconds completes the tween and runs fn. The empty lambda is there
  // because Value refuses a null setter.
  TweenHandle handle = Value(
      0.0f, 1.0f, 0.0f, [](float) {}, owner);
  handle.SetDelay(delay).OnComplete(std::move(fn));
  return handle;
}

SequenceHandle Tween::Sequence() {
  auto sequence = std::make_shared<SequenceTween>();
  // The sequence joins the runner while still empty. With a span of 0 the next tick would begin
  // and complete it, and further steps would then be refused, so it has to be filled before that
  // tick.
  Tweens::Add(sequence);
  return SequenceHandle(std::move(sequence));
}

}  // namespace kit
