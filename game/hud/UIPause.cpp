/*
 * Loads the pause panel's two object references and one position from its serialized fields.
 */
#include "game/hud/UIPause.h"

#include "engine/res/FieldReader.h"

namespace game {

void UIPause::Read(engine::FieldReader& r) {
  r.Ref("rt_NativeAd", rt_NativeAd);
  r.Ref("rt_NativeDisplay", rt_NativeDisplay);
  r.Get("nativeOriginPoint", nativeOriginPoint);
}

}  // namespace game
