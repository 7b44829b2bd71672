/*
 * Repeats a grow-and-fade effect on a UI image. Start finds the source image and schedules Pulse,
 * which schedules its own next run and then builds a short-lived copy for two tweens to animate.
 */
#include "game/mission/DoScaleAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/res/FieldReader.h"
#include "engine/ui/Graphic.h"
#include "kit/tween/Tween.h"

namespace game {

void DoScaleAnimation::Read(engine::FieldReader& r) {
  NF_FIELDS(r, time, alphaNum, targetScale, invokeTime);
  std::string ease;
  if (r.Get("targetEase", ease)) {
    // An unknown name leaves targetEase as it was, Linear by default.
    if (auto e = kit::EaseFromName(ease))
      targetEase = *e;
    else
      engine::Log::Warning("DoScaleAnimation: unknown ease " + ease);
  }
}

void DoScaleAnimation::Start() {
  if (transform()->childCount() > 0)
    _image = transform()->GetChild(0)->gameObject()->GetComponent<engine::Image>();
  Invoke([this] { Pulse(); }, invokeTime);
}

void DoScaleAnimation::Pulse() {
  // A zero interval would pulse every frame for ever.
  Invoke([this] { Pulse(); }, invokeTime > 0.05f ? invokeTime : 0.05f);
  // The next pulse is already scheduled, so a missing image skips this one without ending the
  // cycle.
  auto* src = _image.get();
  if (!src) return;
  auto* srcObj = src->gameObject();
  auto* copy = engine::GameObject::Create(srcObj->name() + "_Pulse", srcObj->transform()->parent());
  copy->transform()->rect = srcObj->transform()->rect;
  copy->transform()->localPosition = glm::vec3(0.0f);
  copy->transform()->localScale = glm::vec3(1.0f);
  copy->transform()->localRotation = glm::quat(1, 0, 0, 0);
  auto* img = copy->AddComponent<engine::Image>();
  img->sprite = src->sprite;
  // The copy lies over the element, so it must not catch its clicks.
  img->raycastTarget = false;
  img->color = glm::vec4(1.0f, 1.0f, 1.0f, alphaNum);
  kit::Tween::Scale(copy, targetScale, time).SetEase(targetEase);
  kit::Tween::Fade(img, 0.0f, time).SetEase(kit::Ease::Linear);
  // The copy may be gone before the timer fires, for instance with its parent, so the timer holds
  // a Ref and checks it.
  engine::Ref<engine::GameObject> ref(copy);
  Invoke(
      [ref] {
        if (auto* g = ref.get()) engine::Destroy(g);
      },
      time);
}

}  // namespace game
