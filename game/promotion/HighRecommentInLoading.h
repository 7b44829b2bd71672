#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/res/ComponentRegistry.h"

namespace game {

// The loading screen's button: the more-games page when it has loaded, else the store page of
// the game its layout names.
class HighRecommentInLoading : public engine::Component {
  NF_COMPONENT(HighRecommentInLoading)
 public:
  void Read(engine::FieldReader& r) override;
  void Awake() override;
  void OnClick();
  const std::string& PackageId() const { return _highlyGamePackageId; }

 private:
  std::string _highlyGamePackageId;
};

}  // namespace game
