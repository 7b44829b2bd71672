#pragma once
// Sizes its rect to what it holds: the layout group on the same object, else its Text.
#include "engine/core/Component.h"
#include "engine/res/ComponentRegistry.h"

namespace engine {

// MinSize is treated as PreferredSize: nothing here has a separate minimum.
enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

class ContentSizeFitter : public Component {
  NF_COMPONENT(ContentSizeFitter)
 public:
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void Read(FieldReader& r) override;
  // Run by the layout pass.
  void Fit();
};

}  // namespace engine
