#include "engine/ui/UIRaycast.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIKind.h"
#include "engine/ui/UITree.h"

namespace engine {
namespace {

// Children draw over their parent and later siblings over earlier ones, so the walk goes
// backwards and the first hit is the top one.
Graphic* HitNode(GameObject& g, const UINode& node, glm::vec2 px) {
  // Everything below is clipped to at most this clip.
  if (!node.InsideClip(px)) return nullptr;
  const auto& children = g.transform()->Children();
  if (!children.empty()) {
    const UINode base = UITree::ForChildren(node, g);
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
      GameObject& child = **it;
      if (!UITree::Walked(child)) continue;
      if (Graphic* hit = HitNode(child, UITree::Enter(base, child), px)) return hit;
    }
  }
  if (!node.blocksRaycasts) return nullptr;
  const auto& comps = g.Components();
  for (auto it = comps.rbegin(); it != comps.rend(); ++it) {
    if (!(UIKinds::Of(**it) & kUIGraphic)) continue;
    auto* graphic = static_cast<Graphic*>(it->get());
    if (!graphic->enabled() || !graphic->raycastTarget || graphic->IsDestroyPending()) continue;
    if (node.space.Contains(px)) return graphic;
  }
  return nullptr;
}

}  // namespace

Graphic* UIRaycast::Hit(glm::vec2 px) {
  const auto canvases = UITree::RootCanvases();
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    Canvas* c = *it;
    if (Graphic* hit = HitNode(*c->gameObject(), UITree::RootNode(*c), px)) return hit;
  }
  return nullptr;
}

}  // namespace engine
