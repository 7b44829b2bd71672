#include "kit/npc/BodyRemover.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/res/FieldReader.h"

namespace kit {

void BodyRemover::StartRemove(float stayTime) {
  if (_removing) return;
  _removing = true;
  StartCoroutine(Remove(std::max(0.0f, stayTime)));
}

engine::Routine BodyRemover::Remove(float stayTime) {
  co_await engine::WaitForSeconds{stayTime};
  // Sinking keeps the body around a moment longer, so anything it still does at the end of
  // its stay (an exploding soldier's blast) happens before the object is gone.
  const float total = std::max(0.0f, sinkTime);
  float sunk = 0.0f;
  while (sunk < total) {
    co_await engine::NextFrame{};
    const float step = std::min(engine::Time::deltaTime(), total - sunk);
    sunk += step;
    if (total > 0.0f)
      transform()->SetPosition(transform()->position() -
                               glm::vec3(0.0f, sinkDepth * step / total, 0.0f));
  }
  engine::Destroy(gameObject());
}

void BodyRemover::Read(engine::FieldReader& r) { NF_FIELDS(r, bodyStayTime, sinkTime, sinkDepth); }

}  // namespace kit
