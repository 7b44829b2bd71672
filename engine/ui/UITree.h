#pragma once
// The walk painting and hit-testing share: root canvases in drawing order, and the state
// each object hands down to its children (where its rect is, the clip of the masks above,
// the canvas groups' alpha and switches).
#include <glm/glm.hpp>
#include <vector>

#include "engine/ui/RectLayout.h"

namespace engine {

class Canvas;
class GameObject;

struct UINode {
  RectSpace space;
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool clipped = false;
  glm::vec4 clip{0.0f};  // pixels {x, y, w, h}, from the masks above

  const glm::vec4* Clip() const { return clipped ? &clip : nullptr; }
  bool InsideClip(glm::vec2 px) const {
    return !clipped ||
           (px.x >= clip.x && px.y >= clip.y && px.x <= clip.x + clip.z && px.y <= clip.y + clip.w);
  }
};

class UITree {
 public:
  // Objects with a drawn canvas and no canvas above: by sortingOrder, ties in scene order
  // (the active scene's roots, then the persistent scene's).
  static std::vector<Canvas*> RootCanvases();
  // Whether the walk goes into an object at all.
  static bool Walked(const GameObject& g);
  static UINode RootNode(const Canvas& canvas);
  // What an object's children start from: its own masks narrow the clip.
  static UINode ForChildren(const UINode& self, const GameObject& g);
  // A child's own state from ForChildren of its parent.
  static UINode Enter(const UINode& base, const GameObject& child);

  static glm::vec4 Intersect(glm::vec4 a, glm::vec4 b);

 private:
  static void ApplyGroups(UINode& node, const GameObject& g);
};

}  // namespace engine
