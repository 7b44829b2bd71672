#pragma once
// Where UI rectangles land on the window. A rect's local space is in canvas units, y up,
// with the origin at its pivot; RectSpace maps it to window pixels (origin top-left, y down)
// through the canvas scale factor and every local scale and z rotation above it.
#include <array>
#include <glm/glm.hpp>
#include <utility>

namespace engine {

class Canvas;
class Transform;

struct RectSpace {
  glm::mat2 linear{1.0f};  // local units to pixels (the y flip included)
  glm::vec2 origin{0.0f};  // pixel position of the pivot
  glm::vec2 min{0.0f};     // the rect in local units
  glm::vec2 max{0.0f};
  float scaleFactor = 1.0f;  // of the canvas above: pixels per unit before local scales

  glm::vec2 ToScreen(glm::vec2 local) const { return origin + linear * local; }
  // False when the rect is squashed flat (a scale of 0), so no point maps back.
  bool ToLocal(glm::vec2 px, glm::vec2& local) const;
  glm::vec2 Size() const { return max - min; }
  // Top-left, top-right, bottom-right, bottom-left as they appear on the window.
  std::array<glm::vec2, 4> Corners() const;
  // Axis-aligned pixel bounds {x, y, w, h} of the corners.
  glm::vec4 Bounds() const;
  bool Contains(glm::vec2 px) const;
};

class RectLayout {
 public:
  // The canvas's own rect: the whole screen it was last fitted to.
  static RectSpace OfCanvas(const Canvas& canvas);
  // A child's space from its parent's.
  static RectSpace OfChild(const RectSpace& parent, const Transform& child);
  // Walks up to the root canvas. Without a canvas above, the top object sits at the
  // window's top-left corner, one unit per pixel.
  static RectSpace Of(const Transform& t);

  // The rect in its own local space (min, max).
  static std::pair<glm::vec2, glm::vec2> LocalRect(const Transform& t);
  // Where the pivot sits in the parent's local space.
  static glm::vec2 PivotInParent(const Transform& t);
  // Bounding box (min, max) of the rect in its parent's local space, scale and rotation
  // included.
  static std::pair<glm::vec2, glm::vec2> RectInParent(const Transform& t);

  // Local rotation and scale as a 2x2 map (what the UI shows of a 3D rotation).
  static glm::mat2 LocalLinear(const Transform& t);
};

}  // namespace engine
