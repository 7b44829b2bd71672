#pragma once
// The menu scene's window controller: a main stack of windows (the top one on the front
// layer, the rest on the back layer) and a pop-up stack on the help layer. It also turns a
// double press of the back key into quitting the game.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/res/ComponentRegistry.h"
#include "game/frame/GameTypes.h"

namespace game {

class GameUIRoot;

class UIMainController : public engine::Component {
  NF_COMPONENT(UIMainController)
 public:
  // The controller of the loaded menu scene; null elsewhere.
  static UIMainController* Instance();

  engine::Ref<GameUIRoot> uiRootBack;
  engine::Ref<GameUIRoot> uiRootFrontMain;
  engine::Ref<GameUIRoot> uiRootHelp;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // Main stack. Each returns false (after an error line) when it changed nothing because the
  // window cannot be made, a layer is missing, or there was nothing to close.
  bool Push(UIType type);
  bool Pop();
  bool Replace(UIType type);
  bool PopTo(UIType type);
  // Pop-up stack.
  bool HttpPush(UIType type);
  bool HttpPop();
  bool PopToHttp(UIType type);

  UIType GetCurrentUIType() const;
  UIType GetCurrentHTTPUIType() const;
  // Empties the main stack (its windows are hidden) and forgets the pop-ups, which stay on
  // screen.
  void Clear();

  const std::vector<UIType>& WindowStack() const { return _windowStack; }
  const std::vector<UIType>& HttpWindowStack() const { return _httpWindowStack; }

 private:
  bool FindLayers();
  static bool Holds(const std::vector<UIType>& stack, UIType type);

  std::vector<UIType> _httpWindowStack;
  std::vector<UIType> _windowStack;
  // A second back press within this many real seconds quits.
  float _countDown = 0.5f;
  bool _isFirstClick = false;
  double _endTime = 0;
};

}  // namespace game
