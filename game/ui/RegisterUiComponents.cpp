/*
 * Fills the component registry with window, audio and message types, so that content naming them
 * can be loaded. It has to run before such content is instantiated. The open and close window
 * buttons are not among the types registered here.
 */
#include "game/ui/RegisterUiComponents.h"

#include "engine/res/ComponentRegistry.h"
#include "game/ui/AudioManager.h"
#include "game/ui/AudioPlayer.h"
#include "game/ui/GameUIRoot.h"
#include "game/ui/GameUtility.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/Tips.h"
#include "game/ui/UIAdaptation.h"
#include "game/ui/UIBaseWindow.h"
#include "game/ui/UIMainController.h"
#include "game/ui/UIWindowPanel.h"

namespace game {

void RegisterUiComponents() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<UIBaseWindow>();
  ComponentRegistry::Register<UIWindowPanel>();
  ComponentRegistry::Register<GameUIRoot>();
  ComponentRegistry::Register<UIMainController>();
  ComponentRegistry::Register<UIAdaptation>();
  ComponentRegistry::Register<AudioPlayer>();
  ComponentRegistry::Register<AudioManager>({"AudioSource_Music", "AudioSource_Sound"});
  ComponentRegistry::Register<GameUtility>();
  // Tips looks for its Text on this child before falling back to its own object.
  ComponentRegistry::Register<Tips>({"Text_Content"});
  ComponentRegistry::Register<LocalizedText>();
}

}  // namespace game
