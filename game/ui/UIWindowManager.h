#pragma once
// Creates each window on its first opening and keeps it for the scene's life.
#include <map>

#include "engine/core/Object.h"
#include "game/frame/GameTypes.h"

namespace game {

class UIBaseWindow;

class UIWindowManager {
 public:
  static UIWindowManager& GetInstance();

  // The window of `type`, made from its template (wrapped in a panel) when there is no live
  // one. Null, with an error line, for UnKnown, a missing template or one without a window.
  UIBaseWindow* GetWindow(UIType type);
  // The live window of `type` if it was made already; never creates one.
  UIBaseWindow* FindWindow(UIType type) const;

 private:
  UIWindowManager() = default;
  UIBaseWindow* CreateWindow(UIType type);

  std::map<UIType, engine::Ref<UIBaseWindow>> allWindowDic;
};

}  // namespace game
