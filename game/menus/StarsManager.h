#pragma once
// The rate-us prompt's row of stars: ten half stars in display order. Pressing one fills it and
// every star before it, empties the rest and announces its index.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/res/ComponentRegistry.h"

namespace game {

class StarsManager : public engine::Component {
  NF_COMPONENT(StarsManager)
 public:
  // The index of the star pressed; the dialog turns it into its rating.
  static inline engine::Signal<int> onNewratingEvent;

  // Each star is an object with an image (the filled half) and a button.
  std::vector<engine::Ref<engine::GameObject>> stars;

  void Read(engine::FieldReader& r) override;
  void Awake() override;
  void OnDestroy() override;

  void OnClicked(int index);

 private:
  void SetStarAlpha(std::size_t star, float alpha);

  std::vector<engine::Signal<>::Id> _clicks;
};

}  // namespace game
