#pragma once
// One map button of the level panel. It carries the map's name (the name the scene is derived
// from) and number, marks itself when its map is the selected one, and tells the map screen.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/Graphic.h"

namespace game {

class MapChooseBtn : public engine::Component {
  NF_COMPONENT(MapChooseBtn)
 public:
  int mapIndex = 1;
  engine::Ref<engine::GameObject> lockedImg;  // optional
  std::string targetSceneName = "Scene1";

  void Read(engine::FieldReader& r) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  const std::string& Mapname() const { return targetSceneName; }
  bool IsSelected() const { return _isSelected; }
  bool IsLocked() const { return _isLocked; }

  void OnClickMapBtn();
  void OnSelectedMapChanged(std::string mapName);
  void CheckIsLocked();

 private:
  bool _isLocked = false;
  bool _isSelected = false;
  engine::Ref<engine::GameObject> _mapNameImg;
  engine::Ref<engine::GameObject> _selectedImg;
  engine::Ref<engine::Button> _mapbtn;
};

}  // namespace game
