/*
 * Holds the rules painting, layout and hit-testing share for walking the UI, so that what is drawn
 * and what can be hit agree. A walk starts at RootNode, asks ForChildren once per parent and Enter
 * once per child. ForChildren adds the parent's mask, and Enter sets the child's rect space and
 * applies its canvas groups.
 */
#include "engine/ui/UITree.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UIKind.h"

namespace engine {
namespace {

void FindRoots(GameObject& g, std::vector<Canvas*>& out) {
  if (!UITree::Walked(g)) return;
  if (auto* c = g.GetComponent<Canvas>()) {
    // A switched-off canvas hides its whole tree, nested canvases too.
    if (c->enabled() && c->renderMode != RenderMode::WorldSpace) out.push_back(c);
    // The search stops at the first canvas on a branch, so nested ones are never roots.
    return;
  }
  for (auto& child : g.transform()->Children()) FindRoots(*child, out);
}

}  // namespace

bool UITree::Walked(const GameObject& g) { return g.activeSelf() && !g.IsDestroyPending(); }

std::vector<Canvas*> UITree::RootCanvases() {
  std::vector<Canvas*> out;
  auto& w = World::Instance();
  for (Scene* s : {&w.ActiveScene(), &w.PersistentScene()})
    for (auto& r : s->Roots()) FindRoots(*r, out);
  // Stable, so canvases of equal order keep the order found: the persistent scene's come after the
  // active scene's and draw over them.
  std::stable_sort(out.begin(), out.end(),
                   [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return out;
}

// Rects are x, y, width, height: (0, 0, 100, 100) and (60, 20, 100, 50) give (60, 20, 40, 50).
// Rects that do not meet give a zero width or height, never a negative one.
glm::vec4 UITree::Intersect(glm::vec4 a, glm::vec4 b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.z, b.x + b.z), y1 = std::min(a.y + a.w, b.y + b.w);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void UITree::ApplyGroups(UINode& node, const GameObject& g) {
  for (auto& c : g.Components()) {
    if (!(UIKinds::Of(*c) & kUICanvasGroup) || !c->enabled()) continue;
    const auto* cg = static_cast<const CanvasGroup*>(c.get());
    // A non-finite alpha counts as 1, or it would spread to everything below.
    const float a = std::isfinite(cg->alpha) ? std::clamp(cg->alpha, 0.0f, 1.0f) : 1.0f;
    if (cg->ignoreParentGroups) {
      node.alpha = a;
      node.interactable = cg->interactable;
      node.blocksRaycasts = cg->blocksRaycasts;
    } else {
      // Nested groups multiply: 0.5 inside 0.5 draws at 0.25.
      node.alpha *= a;
      node.interactable = node.interactable && cg->interactable;
      node.blocksRaycasts = node.blocksRaycasts && cg->blocksRaycasts;
    }
  }
}

UINode UITree::RootNode(const Canvas& canvas) {
  UINode n;
  n.space = RectLayout::OfCanvas(canvas);
  std::vector<const GameObject*> chain;
  for (const Transform* t = canvas.transform(); t; t = t->parent())
    chain.push_back(t->gameObject());
  // Outermost first, the canvas itself last: a group that ignores its parents overwrites what was
  // gathered before it.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) ApplyGroups(n, **it);
  return n;
}

UINode UITree::ForChildren(const UINode& self, const GameObject& g) {
  UINode n = self;
  for (auto& c : g.Components()) {
    if (!(UIKinds::Of(*c) & kUIRectMask) || !c->enabled()) continue;
    const glm::vec4 r = self.space.Bounds();
    n.clip = n.clipped ? Intersect(n.clip, r) : r;
    n.clipped = true;
    // One is enough, as further masks here would clip to the same rect.
    break;
  }
  return n;
}

UINode UITree::Enter(const UINode& base, const GameObject& child) {
  UINode n = base;
  n.space = RectLayout::OfChild(base.space, *child.transform());
  ApplyGroups(n, child);
  return n;
}

}  // namespace engine
