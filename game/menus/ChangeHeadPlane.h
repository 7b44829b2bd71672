/*
 * Splits the picker into a panel and its cells. The panel holds the current and the target index;
 * a cell knows just its own index and shows or hides its mark when the panel passes it the
 * selected one.
 */
#pragma once
// The profile's head picker: a grid of every head picture, the chosen one marked; going back
// stores a new choice through the games services.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayoutGroup.h"

namespace game {

class HeadIconItem;

class ChangeHeadPlane : public engine::Component {
  NF_COMPONENT(ChangeHeadPlane)
 public:
  static ChangeHeadPlane* instacne();
  static std::vector<std::string> RequiredChildren();

  void Read(engine::FieldReader& r) override;
  void Awake() override;
  void OnDestroy() override;

  // Call this when the picker is opened: it reloads the stored index and refreshes the cells.
  void UpdateHeadImageContainer();
  void OnChooseHeadSprite(int index);
  void OnClickClose();

  int CurrentHeadIndex() const { return _currentHeadIndex; }
  int TargetHeadIndex() const { return _targetHeadIndex; }
  // May hold more cells than there are pictures; the surplus ones are inactive.
  const std::vector<engine::Ref<HeadIconItem>>& Cells() const { return _headIconItemList; }

 private:
  std::string _headIconItemTemplate = "UIInterface/Items/HeadIconItem";
  engine::Ref<engine::Button> _backBtn;
  engine::Ref<engine::GridLayoutGroup> _headImageContainer;
  std::vector<engine::Ref<HeadIconItem>> _headIconItemList;
  std::vector<std::string> _headSpriteList;
  // The two differ only while a choice is waiting to be stored; -1 holds until
  // UpdateHeadImageContainer first runs.
  int _currentHeadIndex = -1;
  int _targetHeadIndex = -1;
};

// One cell of the head picker.
class HeadIconItem : public engine::Component {
  NF_COMPONENT(HeadIconItem)
 public:
  static std::vector<std::string> RequiredChildren();

  void Awake() override;
  void Init(int index, const std::string& picture, int selectedIndex);
  void SetChooseImgState(int selectedIndex);

  int ImageIndex() const { return _imageIndex; }
  bool Chosen() const;
  engine::Button* ChooseButton() const { return _chooseBtn.get(); }

 private:
  engine::Ref<engine::Image> _headImg, _chooseImg;
  engine::Ref<engine::Button> _chooseBtn;
  // Counts from 1 once Init has run.
  int _imageIndex = -1;
};

}  // namespace game
