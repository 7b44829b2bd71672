#pragma once
// Scrolls a content rect inside a viewport by dragging and the wheel. Elastic movement
// lets a drag pull past the edge and springs back; clamped movement stops at the edge.
// Runs on real time so lists still scroll while the game is paused.
#include <glm/glm.hpp>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
  NF_COMPONENT(ScrollRect)
 public:
  Ref<GameObject> content;
  Ref<GameObject> viewport;  // unset: the scroll rect's own rect
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;  // seconds the spring back takes, roughly
  bool inertia = true;
  float decelerationRate = 0.135f;  // velocity left after a second
  float scrollSensitivity = 40.0f;  // canvas units per wheel step
  glm::vec2 velocity{0.0f};
  Signal<glm::vec2> onValueChanged;  // normalizedPosition

  void Read(FieldReader& r) override;
  void LateUpdate() override;
  void OnDisable() override;

  // 0 shows the left / bottom end, 1 the right / top end.
  glm::vec2 normalizedPosition() const;
  void SetNormalizedPosition(glm::vec2 n);
  void StopMovement() { velocity = glm::vec2(0.0f); }
  bool dragging() const { return _dragging; }

  void OnBeginDrag(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnEndDrag(const PointerEvent& e) override;
  void OnScroll(const PointerEvent& e) override;

  // How far the content would have to move (in its parent's units) to sit inside the
  // viewport after moving by delta; zero when unrestricted.
  glm::vec2 CalculateOffset(glm::vec2 delta) const;

 private:
  // (min, max) in the content parent's local space.
  using Box = std::pair<glm::vec2, glm::vec2>;
  bool Bounds(Box& view, Box& contentBox) const;
  bool PointerLocal(glm::vec2 px, glm::vec2& local) const;
  void SetContentPosition(glm::vec2 pos);

  bool _dragging = false;
  glm::vec2 _pointerStart{0.0f};
  glm::vec2 _contentStart{0.0f};
  glm::vec2 _prevPosition{0.0f};
};

}  // namespace engine
