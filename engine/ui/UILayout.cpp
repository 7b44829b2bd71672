/*
 * Runs the layout pass as three recursive walks over a tree: groups top-down, fitters bottom-up,
 * groups top-down again. An object that UITree::Walked turns down is skipped with everything below
 * it.
 */
#include "engine/ui/UILayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UIKind.h"
#include "engine/ui/UITree.h"

namespace engine {
namespace {

void ArrangeDown(GameObject& g) {
  if (!UITree::Walked(g)) return;
  for (auto& c : g.Components())
    if ((UIKinds::Of(*c) & kUILayoutGroup) && c->enabled() && !c->IsDestroyPending())
      static_cast<LayoutGroup*>(c.get())->Arrange();
  // After this object's own groups, so the children's groups start from rects already placed.
  for (auto& c : g.transform()->Children()) ArrangeDown(*c);
}

void FitUp(GameObject& g) {
  if (!UITree::Walked(g)) return;
  // Children first: a fitter then sees fitted sizes below it.
  for (auto& c : g.transform()->Children()) FitUp(*c);
  for (auto& c : g.Components())
    if ((UIKinds::Of(*c) & kUIFitter) && c->enabled() && !c->IsDestroyPending())
      static_cast<ContentSizeFitter*>(c.get())->Fit();
}

}  // namespace

void UpdateLayouts(GameObject& root) {
  ArrangeDown(root);
  FitUp(root);
  ArrangeDown(root);
}

void UpdateLayouts() {
  for (Canvas* c : UITree::RootCanvases()) UpdateLayouts(*c->gameObject());
}

}  // namespace engine
