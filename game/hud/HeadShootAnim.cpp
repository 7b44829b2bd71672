/*
 * Replays a scale tween on its own object, from fromScale to 1, with an ease that overshoots the
 * end value.
 */
#include "game/hud/HeadShootAnim.h"

#include "engine/core/GameObject.h"
#include "engine/res/FieldReader.h"
#include "kit/tween/Tween.h"

namespace game {

void HeadShootAnim::Read(engine::FieldReader& r) { NF_FIELDS(r, fromScale, duration); }

void HeadShootAnim::Play() {
  // The running tween is stopped first, or two would write the same scale.
  _tween.Stop();
  auto* obj = gameObject();
  obj->transform()->localScale = glm::vec3(fromScale);
  _tween = kit::Tween::Scale(obj, 1.0f, duration).SetEase(kit::Ease::OutBack);
}

}  // namespace game
