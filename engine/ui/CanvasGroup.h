#pragma once
// Alpha and interaction for a whole subtree: fades multiply `alpha` into every graphic
// below, `interactable` false greys out and disables the widgets below, `blocksRaycasts`
// false lets pointers through to what lies underneath.
#include "engine/core/Component.h"
#include "engine/res/ComponentRegistry.h"

namespace engine {

class CanvasGroup : public Component {
  NF_COMPONENT(CanvasGroup)
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  // Starts afresh instead of combining with the groups above.
  bool ignoreParentGroups = false;

  void Read(FieldReader& r) override;

  // What the enabled groups on an object and its ancestors allow.
  static bool AllowsInteraction(const GameObject* g);
  static float AlphaOf(const GameObject* g);
};

}  // namespace engine
