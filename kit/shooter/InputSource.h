#pragma once
// This frame's control values the player controller reads. The game's input component (touch
// controls, keyboard, pad) or the bot writes them every frame.
#include "engine/core/Component.h"

namespace kit {

class InputSource : public engine::Component {
 public:
  bool fireHold = false, firePress = false, fireUp = false, reloadPress = false;
  bool fireModePress = false, jumpHold = false, jumpPress = false, crouchHold = false;
  bool proneHold = false, sprintHold = false, zoomHold = false, zoomPress = false;
  bool leanLeftHold = false, leanRightHold = false, useHold = false, usePress = false;
  bool usePressUp = false, toggleCameraHold = false, toggleCameraDown = false;
  bool grenadeHold = false, deadzonePress = false, meleePress = false, flashlightPress = false;
  bool holsterPress = false, dropPress = false, bulletTimePress = false, moveHold = false;
  bool movePress = false, throwHold = false, helpPress = false, menuPress = false;
  bool pausePress = false, selectNextPress = false, selectPrevPress = false;
  bool selectGrenPress = false;
  bool selectWeapPress[10] = {};  // index 0 is selectWeap0Press, 1..9 selectWeap1Press..
  float mouseWheel = 0.0f;
  // Movement in -3..3 (3 = full run), look in degrees-ish per frame units.
  float moveX = 0.0f, moveY = 0.0f, lookX = 0.0f, lookY = 0.0f;
  // Set while a source other than the player drives (the bot); the game's input component
  // then leaves these values alone.
  bool externallyDriven = false;
};

}  // namespace kit
