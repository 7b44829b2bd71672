#pragma once
// One level cell of the level panel: shows "map-level", gold and clickable up to the level
// reached on the map, grey and closed above it. Turning it on makes its level current.
#include <glm/glm.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/Graphic.h"

namespace game {

class MapLevelToggle : public engine::Component {
  NF_COMPONENT(MapLevelToggle)
 public:
  static constexpr glm::vec4 kGoldStar{254 / 255.0f, 209 / 255.0f, 74 / 255.0f, 1.0f};
  static constexpr glm::vec4 kGreyStar{130 / 255.0f, 130 / 255.0f, 130 / 255.0f, 1.0f};

  void Read(engine::FieldReader& r) override;
  void Awake() override;

  int MapLevelIndex() const { return _mapLevelIndex; }
  void SetMapLevelIndex(int index) { _mapLevelIndex = index; }

  // Turns the cell on or off and makes its level the current one.
  void SetIsOn(bool value);
  // reached: highest level reached on the map; mapNumber: the map's number; levelStars unused.
  void SetMapNowLevel(int reached, int mapNumber, int levelStars = 0);
  void OnToggleValueChanged(bool isOn);

  engine::Toggle* MapToggle() const { return _mapToggle.get(); }
  engine::Text* LevelText() const { return _mapLevel.get(); }
  engine::Image* Background() const { return _toggleBg.get(); }
  engine::Image* Star() const { return _starImg.get(); }
  bool IsLocked() const { return _isLocked; }

 private:
  engine::Ref<engine::Toggle> _mapToggle;
  engine::Ref<engine::Image> _toggleBg;
  engine::Ref<engine::Image> _starImg;
  engine::Ref<engine::Text> _mapLevel;
  glm::vec4 _unlockLevelTxtColor{1.0f};
  glm::vec4 _lockedLevelTxtColor{0.55f, 0.55f, 0.55f, 1.0f};
  std::string _lockedBgSprite, _unlockedBgSprite;
  int _mapLevelIndex = 1;
  bool _isLocked = false;
};

}  // namespace game
