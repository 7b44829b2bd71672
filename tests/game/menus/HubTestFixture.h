#pragma once
// The real map screen template under a canvas, with every component registered, a fresh
// store and the run flags object; services that do not exist yet keep their defaults.
#include <gtest/gtest.h>

#include <string>

#include "engine/EngineComponents.h"
#include "engine/core/GameObject.h"
#include "engine/res/ContentBuilder.h"
#include "engine/res/Resources.h"
#include "engine/ui/Canvas.h"
#include "game/RegisterGameComponents.h"
#include "game/data/ArchiveData.h"
#include "game/frame/EventDispatcher.h"
#include "game/frame/GameConfig.h"
#include "game/frame/GameConst.h"
#include "game/frame/LoadingOnces.h"
#include "game/menus/AssetCoin.h"
#include "game/menus/MapChooseBtn.h"
#include "game/menus/MapChoosePlane.h"
#include "game/menus/MapLevelPlane.h"
#include "game/menus/MapLevelToggle.h"
#include "game/menus/ShopAds.h"
#include "game/ui/ResourceManager.h"
#include "tests/support/WorldFixture.h"

namespace game::testutil {

class HubTest : public testsupport::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    engine::RegisterEngineComponents();
    RegisterGameComponents();
    canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
  }

  // The run flags as the splash leaves them; `setup` runs before the object wakes.
  template <class F>
  LoadingOnces* MakeOnces(F setup) {
    auto* obj = engine::GameObject::Create("LoadingOnces");
    // Switched off first, because a component on an active object could wake before setup has
    // filled in its fields.
    obj->SetActive(false);
    auto* once = obj->AddComponent<LoadingOnces>();
    setup(*once);
    obj->SetActive(true);
    return once;
  }

  // A failed load is reported but doesn't stop the test; hub is then null.
  MapChoosePlane* MakeHub() {
    auto* obj = engine::Resources::Instantiate("UIInterface/MapChoosePlane", canvas->transform());
    EXPECT_NE(obj, nullptr);
    hub = obj ? obj->GetComponent<MapChoosePlane>() : nullptr;
    return hub;
  }
  // Opens the level panel and lets its delayed steps run.
  MapLevelPlane* OpenPanel() {
    hub->OnClickMapBtn();
    Settle();
    return hub->MapLevelScr();
  }
  static void Settle() { RunFor(0.1); }

  // Also finds objects that are switched off, which tests rely on when they check that a grid is
  // hidden.
  engine::GameObject* Find(const std::string& name) const {
    return engine::FindDeepChild(hub->gameObject(), name);
  }
  // Levels count from 1: Cell(12) looks for "Level12". The result is null if there is no such
  // object or it has no toggle component.
  MapLevelToggle* Cell(int level) const {
    auto* obj = Find("Level" + std::to_string(level));
    return obj ? obj->GetComponent<MapLevelToggle>() : nullptr;
  }
  MapChooseBtn* MapButton(int map) const {
    auto* obj = Find("ChooseMapBtn" + std::to_string(map));
    return obj ? obj->GetComponent<MapChooseBtn>() : nullptr;
  }
  // A failed ASSERT here leaves only this method, and the calling test goes on. The settling time
  // lets delayed reactions finish before the caller checks anything.
  void Click(const std::string& name) {
    auto* obj = Find(name);
    ASSERT_NE(obj, nullptr) << name;
    auto* button = obj->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr) << name;
    button->Click();
    Settle();
  }
  // Levels whose cell is on.
  std::vector<int> CellsOn() const {
    std::vector<int> on;
    // Goes through the 40 levels in ascending order and skips missing cells. Returning a list lets
    // a test tell "none on" and "several on" from the one cell it expects.
    for (int i = 1; i <= 40; ++i)
      if (auto* c = Cell(i); c && c->MapToggle() && c->MapToggle()->isOn()) on.push_back(i);
    return on;
  }

  engine::GameObject* canvas = nullptr;
  MapChoosePlane* hub = nullptr;
};

}  // namespace game::testutil
