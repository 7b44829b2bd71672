/*
 * Walks from an object up through its parents and combines the enabled groups on the way: one that
 * is not interactable refuses interaction, and alphas multiply. A group with ignoreParentGroups
 * ends the walk once its own values have counted.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/res/FieldReader.h"

namespace engine {

void CanvasGroup::Read(FieldReader& r) {
  NF_FIELDS(r, alpha, interactable, blocksRaycasts, ignoreParentGroups);
}

bool CanvasGroup::AllowsInteraction(const GameObject* g) {
  for (; g; g = g->transform()->parent() ? g->transform()->parent()->gameObject() : nullptr) {
    for (auto* cg : g->GetComponents<CanvasGroup>()) {
      if (!cg->enabled()) continue;
      if (!cg->interactable) return false;
      if (cg->ignoreParentGroups) return true;
    }
  }
  return true;
}

float CanvasGroup::AlphaOf(const GameObject* g) {
  float a = 1.0f;
  for (; g; g = g->transform()->parent() ? g->transform()->parent()->gameObject() : nullptr) {
    for (auto* cg : g->GetComponents<CanvasGroup>()) {
      if (!cg->enabled()) continue;
      // A non-finite alpha counts as 1, so it cannot spoil the product; 0.5 inside 0.5 gives 0.25.
      a *= std::isfinite(cg->alpha) ? std::clamp(cg->alpha, 0.0f, 1.0f) : 1.0f;
      if (cg->ignoreParentGroups) return a;
    }
  }
  return a;
}

}  // namespace engine
