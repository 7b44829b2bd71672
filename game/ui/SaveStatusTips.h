#pragma once
// Tells the player, with a toast, when progress stops reaching the disk (a full disk, the store
// locked or in use by another game) and again when it is saved once more. Lives on the
// run-long object and asks the store once a frame; the store keeps unsaved changes and retries
// them with the next one.
#include <string>

#include "engine/core/Component.h"
#include "engine/res/ComponentRegistry.h"
#include "game/frame/GameTypes.h"

namespace game {

class SaveStatusTips : public engine::Component {
  NF_COMPONENT(SaveStatusTips)
 public:
  void Update() override;

  // The toast's text: `failing` for the first failed save, else for saving working again.
  static const std::string& Text(bool failing, GameLanguage language);

 private:
  bool _toldFailing = false;
};

}  // namespace game
