/*
 * Loads the component's three fields and does nothing else.
 */
#include "game/hud/UIPause.h"

#include "engine/res/FieldReader.h"

namespace game {

void UIPause::Read(engine::FieldReader& r) {
  NF_FIELDS(r, rt_NativeAd, rt_NativeDisplay, nativeOriginPoint);
}

}  // namespace game
