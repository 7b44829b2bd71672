/*
 * Moves a content rect by changing its anchored position, with view and content compared as boxes
 * in the space of the content's parent. Bounds builds those boxes, CalculateOffset turns them into
 * the correction that brings the content back to the edge, and drag, wheel, LateUpdate and
 * SetNormalizedPosition all hand their result to SetContentPosition, which notifies listeners. A
 * drag must begin with OnBeginDrag, which records the start points that OnDrag measures from.
 * LateUpdate samples the drag's speed while it lasts and afterwards uses it for inertia or the
 * spring.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/res/FieldReader.h"
#include "engine/ui/RectLayout.h"

namespace engine {
namespace {

// Pulling past the edge moves the content less and less, never more than one view.
float RubberDelta(float overStretch, float viewSize) {
  // Written as a negation so that a NaN size is refused along with zero and negative ones. With a
  // view of 400, a pull of 100 shows as about 48.
  if (!(viewSize > 0.0f)) return 0.0f;
  return (1.0f - 1.0f / (std::abs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize *
         (overStretch < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards target.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
  // The floor keeps an elasticity of 0 from dividing by zero.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (speed + omega * change) * dt;
  speed = (speed - omega * temp) * decay;
  return target + (change + temp) * decay;
}

}  // namespace

void ScrollRect::Read(FieldReader& r) {
  NF_FIELDS(r, content, viewport, horizontal, vertical);
  int m = static_cast<int>(movementType);
  r.GetNamed("movementType", m, {{"Unrestricted", 0}, {"Elastic", 1}, {"Clamped", 2}});
  // The clamp keeps a number outside the enum from becoming an undeclared movement type.
  movementType = static_cast<MovementType>(std::clamp(m, 0, 2));
  NF_FIELDS(r, elasticity, inertia, decelerationRate, scrollSensitivity);
}

bool ScrollRect::Bounds(Box& view, Box& box) const {
  GameObject* c = content.get();
  if (!c || !c->transform()->parent()) return false;
  Transform* parent = c->transform()->parent();
  box = RectLayout::RectInParent(*c->transform());
  Transform* v = viewport.get() ? viewport->transform() : transform();
  if (v == parent) {
    view = RectLayout::LocalRect(*v);
  } else {
    // Through the window: the viewport may sit anywhere in the tree.
    const RectSpace vs = RectLayout::Of(*v);
    const RectSpace ps = RectLayout::Of(*parent);
    // Starts inverted so the first corner sets both ends. The result is the axis-aligned box
    // around the viewport, which is larger than the viewport itself if the two spaces are rotated
    // against each other.
    glm::vec2 lo(INFINITY), hi(-INFINITY);
    for (glm::vec2 corner : vs.Corners()) {
      glm::vec2 l;
      if (!ps.ToLocal(corner, l)) return false;
      lo = glm::min(lo, l);
      hi = glm::max(hi, l);
    }
    view = {lo, hi};
  }
  // Content smaller than the view stays where its pivot puts it.
  const glm::vec2 pivot = c->transform()->rect.pivot;
  // Pads the box up to the view's size around the pivot, which leaves one resting place. With a
  // view of 0..100 and content 40 long with pivot 1, the content rests at 60..100, where the
  // padded box is exactly 0..100.
  for (int a = 0; a < 2; ++a) {
    const float excess = (view.second[a] - view.first[a]) - (box.second[a] - box.first[a]);
    if (excess > 0) {
      box.first[a] -= excess * pivot[a];
      box.second[a] += excess * (1.0f - pivot[a]);
    }
  }
  return true;
}

// At most one edge is corrected per axis, and the 0.001 tolerance stops rounding noise from
// counting as an overshoot. With a view of 0..100 and content of 0..300, a delta of 20 opens a gap
// at the low end and gives -20.
glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
  glm::vec2 offset(0.0f);
  Box view, box;
  if (movementType == MovementType::Unrestricted || !Bounds(view, box)) return offset;
  const bool axes[2] = {horizontal, vertical};
  for (int a = 0; a < 2; ++a) {
    if (!axes[a]) continue;
    const float lo = box.first[a] + delta[a], hi = box.second[a] + delta[a];
    const float minOffset = view.first[a] - lo;
    const float maxOffset = view.second[a] - hi;
    if (minOffset < -0.001f)
      offset[a] = minOffset;
    else if (maxOffset > 0.001f)
      offset[a] = maxOffset;
  }
  return offset;
}

void ScrollRect::SetContentPosition(glm::vec2 pos) {
  GameObject* c = content.get();
  if (!c) return;
  glm::vec2& at = c->transform()->rect.anchoredPosition;
  if (!horizontal) pos.x = at.x;
  if (!vertical) pos.y = at.y;
  // Listeners hear about real changes only, and a NaN or infinite position is dropped before it
  // can stick in the rect.
  if (pos == at || !std::isfinite(pos.x) || !std::isfinite(pos.y)) return;
  at = pos;
  onValueChanged.Invoke(normalizedPosition());
}

glm::vec2 ScrollRect::normalizedPosition() const {
  glm::vec2 n(0.0f);
  Box view, box;
  if (!Bounds(view, box)) return n;
  for (int a = 0; a < 2; ++a) {
    // Bounds has padded small content, so hidden is not below zero except by rounding. A view of
    // 0..100 over content of -50..250 hides 200 and gives 50 / 200 = 0.25.
    const float hidden = (box.second[a] - box.first[a]) - (view.second[a] - view.first[a]);
    if (hidden <= 0.0f)
      n[a] = view.first[a] > box.first[a] + 0.001f ? 1.0f : 0.0f;
    else
      n[a] = (view.first[a] - box.first[a]) / hidden;
  }
  return n;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 n) {
  Box view, box;
  GameObject* c = content.get();
  if (!c || !Bounds(view, box)) return;
  glm::vec2 pos = c->transform()->rect.anchoredPosition;
  for (int a = 0; a < 2; ++a) {
    if (!std::isfinite(n[a])) continue;
    const float hidden = (box.second[a] - box.first[a]) - (view.second[a] - view.first[a]);
    // Inverse of normalizedPosition: with 200 hidden, 0.25 puts the content's low edge 50 below
    // the view's. A non-finite component leaves its axis where it was.
    const float wantMin = view.first[a] - n[a] * std::max(hidden, 0.0f);
    pos[a] += wantMin - box.first[a];
  }
  velocity = glm::vec2(0.0f);
  SetContentPosition(pos);
}

// Measured in the parent's space because the content's own space moves with the drag, which would
// feed the movement back into the pointer position.
bool ScrollRect::PointerLocal(glm::vec2 px, glm::vec2& local) const {
  GameObject* c = content.get();
  if (!c || !c->transform()->parent()) return false;
  return RectLayout::Of(*c->transform()->parent()).ToLocal(px, local);
}

void ScrollRect::OnBeginDrag(const PointerEvent& e) {
  GameObject* c = content.get();
  // From where the press began, so the content stays under the finger.
  if (!c || !isActiveAndEnabled() || !PointerLocal(e.pressPosition, _pointerStart)) return;
  _dragging = true;
  _contentStart = c->transform()->rect.anchoredPosition;
  velocity = glm::vec2(0.0f);
}

void ScrollRect::OnDrag(const PointerEvent& e) {
  GameObject* c = content.get();
  glm::vec2 local;
  if (!_dragging || !c || !PointerLocal(e.position, local)) return;
  // Computed from the start of the drag rather than the last event, so rounding and edge
  // corrections don't build up.
  glm::vec2 pos = _contentStart + (local - _pointerStart);
  const glm::vec2 current = c->transform()->rect.anchoredPosition;
  const glm::vec2 offset = CalculateOffset(pos - current);
  // First back to the edge, then out again by the softened amount. Pulled 100 past the low end of
  // a 400 view, offset is -100 and RubberDelta about -48, so subtracting it leaves the content 48
  // past the edge.
  pos += offset;
  if (movementType == MovementType::Elastic) {
    Box view, box;
    Bounds(view, box);
    const glm::vec2 viewSize = view.second - view.first;
    for (int a = 0; a < 2; ++a)
      if (offset[a] != 0.0f) pos[a] -= RubberDelta(offset[a], viewSize[a]);
  }
  SetContentPosition(pos);
}

void ScrollRect::OnEndDrag(const PointerEvent&) { _dragging = false; }

void ScrollRect::OnScroll(const PointerEvent& e) {
  GameObject* c = content.get();
  if (!c || !isActiveAndEnabled()) return;
  glm::vec2 d = e.scrollDelta;
  // A plain wheel on a sideways list scrolls it sideways.
  if (horizontal && !vertical && std::abs(d.y) > std::abs(d.x)) d.x = d.y;
  if (vertical && !horizontal && std::abs(d.x) > std::abs(d.y)) d.y = d.x;
  // Wheel away from the user shows what lies above: the content moves down.
  glm::vec2 pos = c->transform()->rect.anchoredPosition;
  pos.x -= d.x * scrollSensitivity;
  pos.y -= d.y * scrollSensitivity;
  // Elastic lists stop at the edge here too, since the wheel has no release to spring back from.
  if (movementType != MovementType::Unrestricted)
    pos += CalculateOffset(pos - c->transform()->rect.anchoredPosition);
  velocity = glm::vec2(0.0f);
  SetContentPosition(pos);
}

void ScrollRect::OnDisable() {
  _dragging = false;
  velocity = glm::vec2(0.0f);
}

void ScrollRect::LateUpdate() {
  GameObject* c = content.get();
  const float dt = Time::unscaledDeltaTime();
  if (!c || !(dt > 0.0f)) return;
  const glm::vec2 current = c->transform()->rect.anchoredPosition;
  if (!_dragging) {
    const glm::vec2 offset = CalculateOffset(glm::vec2(0.0f));
    glm::vec2 pos = current;
    const bool axes[2] = {horizontal, vertical};
    for (int a = 0; a < 2; ++a) {
      if (!axes[a]) {
        velocity[a] = 0.0f;
        continue;
      }
      if (movementType == MovementType::Elastic && offset[a] != 0.0f) {
        float speed = velocity[a];
        pos[a] = SmoothDamp(current[a], current[a] + offset[a], speed, elasticity, dt);
        // The spring only approaches its target, so the last stretch is snapped; otherwise tiny
        // moves would keep notifying listeners.
        if (std::abs(speed) < 1.0f && std::abs(pos[a] - (current[a] + offset[a])) < 0.01f) {
          pos[a] = current[a] + offset[a];
          speed = 0.0f;
        }
        velocity[a] = speed;
      } else if (inertia) {
        // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135, a speed
        // of 1000 is 135 after one second however many frames that took.
        velocity[a] *= std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
        if (std::abs(velocity[a]) < 1.0f) velocity[a] = 0.0f;
        pos[a] += velocity[a] * dt;
      } else {
        velocity[a] = 0.0f;
      }
    }
    if (movementType == MovementType::Clamped) pos += CalculateOffset(pos - current);
    SetContentPosition(pos);
  } else if (inertia) {
    // Follow how fast the drag goes, so letting go throws the list.
    const glm::vec2 speed = (current - _prevPosition) / dt;
    // Blends over several frames so one uneven frame doesn't decide the throw; at 60 frames a
    // second each new sample weighs about a sixth.
    velocity = glm::mix(velocity, speed, std::min(dt * 10.0f, 1.0f));
  }
  // Read back from the rect, since SetContentPosition may have held an axis or refused the move.
  _prevPosition = c->transform()->rect.anchoredPosition;
}

}  // namespace engine
