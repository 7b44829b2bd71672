// The shop window and the in-level offer panel drawn through the GL renderer at 720p: the gun
// on show is a lit model that turns, with the window's buttons over it. Checked by pixel
// statistics; the pictures stay in the temporary folder for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <set>

#include "app/GameApp.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/res/Resources.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/SceneCollector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ModelView.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UIPainter.h"
#include "game/data/WeaponManager.h"
#include "game/frame/GameConst.h"
#include "game/menus/PurchasePanel.h"
#include "game/menus/ShopPlane.h"
#include "game/ui/GameUtility.h"
#include "tests/screens/WorldShots.h"
#include "tests/support/WorldFixture.h"

namespace {

using worldshots::kH;
using worldshots::kW;
using worldshots::Px;

struct Box {
  glm::ivec2 lo, hi;
};

// What the model area shows: how much differs from the backdrop, how bright and how varied.
struct ModelLook {
  int model = 0;     // pixels away from the backdrop's colour
  int shades = 0;    // distinct brightness levels (4 a step) among them
  float spread = 0;  // brightness range among them
};

ModelLook Measure(const engine::Pixmap& img, Box b) {
  ModelLook l;
  // The backdrop is flat: its colour is what a corner shows.
  const glm::ivec3 backdrop = Px(img, b.lo.x + 2, b.lo.y + 2);
  std::set<int> shades;
  float lo = 255, hi = 0;
  for (int y = b.lo.y; y < b.hi.y; ++y)
    for (int x = b.lo.x; x < b.hi.x; ++x) {
      const glm::ivec3 p = Px(img, x, y);
      if (glm::length(glm::vec3(p - backdrop)) < 12.0f) continue;
      ++l.model;
      const float v = worldshots::Luma(p);
      shades.insert(static_cast<int>(v) / 4);
      lo = std::min(lo, v), hi = std::max(hi, v);
    }
  l.shades = static_cast<int>(shades.size());
  l.spread = l.model ? hi - lo : 0;
  return l;
}

int Changed(const engine::Pixmap& a, const engine::Pixmap& b, Box box) {
  return worldshots::Changed(a, b, box.lo, box.hi);
}

class ShopModelScreens : public testsupport::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    worldshots::NeedWindow();
    if (IsSkipped() || HasFatalFailure()) return;
    app::GameApp::RegisterAllComponents();
    engine::Canvas::SetScreenSize(kW, kH);
    store = engine::GameObject::Create("WeaponManager")->AddComponent<game::WeaponManager>();
    auto* c = engine::GameObject::Create("Canvas");
    auto* scaler = c->AddComponent<engine::CanvasScaler>();
    scaler->referenceResolution = {1334, 750};
    c->AddComponent<engine::Canvas>();
    canvas = c;
  }

  static engine::Pixmap Draw(const std::string& name) {
    return worldshots::DrawWorld("shop", name);
  }

  // The shown model's rect on the window, pulled in a little from its edges.
  static Box ModelBox(engine::GameObject* root, const std::string& displayName) {
    auto* model = game::GameUtility::FindDeepChild(root, displayName.c_str());
    EXPECT_NE(model, nullptr) << displayName;
    if (!model) return {{0, 0}, {1, 1}};
    EXPECT_NE(model->GetComponent<engine::ModelView>(), nullptr) << displayName;
    const glm::vec4 r = engine::RectLayout::Of(*model->transform()).Bounds();
    return {{static_cast<int>(r.x) + 4, static_cast<int>(r.y) + 4},
            {static_cast<int>(r.x + r.z) - 4, static_cast<int>(r.y + r.w) - 4}};
  }

  game::WeaponManager* store = nullptr;
  engine::GameObject* canvas = nullptr;
};

TEST_F(ShopModelScreens, TheShopsGunIsALitModelThatTurns) {
  auto* obj = engine::Resources::Instantiate("UIInterface/ShopPlane", canvas->transform());
  ASSERT_NE(obj, nullptr);
  auto* shop = obj->GetComponent<game::ShopPlane>();
  ASSERT_NE(shop, nullptr);
  Frames(2);
  ASSERT_GT(store->weapons.size(), 9u);
  shop->currentIndex = 9;  // a rifle with wooden furniture
  shop->UpdateItemDisplay();
  const std::string name = store->weapons[9].displayName;
  const Box area = ModelBox(obj, name);
  Frames(1);
  const engine::Pixmap first = Draw("shop-1");
  RunFor(1.0);
  const engine::Pixmap second = Draw("shop-2");

  for (const engine::Pixmap* img : {&first, &second}) {
    const ModelLook l = Measure(*img, area);
    const int pixels = (area.hi.x - area.lo.x) * (area.hi.y - area.lo.y);
    EXPECT_GT(l.model, pixels / 20) << "the gun covers part of its area";
    EXPECT_LT(l.model, pixels * 3 / 4) << "and leaves the backdrop round it";
    EXPECT_GE(l.shades, 8) << "lit faces, not a flat silhouette";
    EXPECT_GT(l.spread, 40.0f);
  }
  EXPECT_GT(Changed(first, second, area), 500) << "a second later it has turned";
}

TEST_F(ShopModelScreens, TheOfferPanelShowsThePickupsGunTurningWhileTheLevelIsFrozen) {
  auto* obj = engine::Resources::Instantiate("UIInterface/PurchasePanel", canvas->transform());
  ASSERT_NE(obj, nullptr);
  auto* panel = obj->GetComponent<game::PurchasePanel>();
  ASSERT_NE(panel, nullptr);
  Frames(1);
  ASSERT_GT(store->weapons.size(), 8u);
  panel->Init(store->weapons[8], nullptr);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  Frames(1);
  const Box area = ModelBox(obj, store->weapons[8].displayName);
  const engine::Pixmap first = Draw("offer-1");
  RunFor(1.0);
  const engine::Pixmap second = Draw("offer-2");
  const ModelLook l = Measure(first, area);
  EXPECT_GT(l.model, 1500);
  EXPECT_GE(l.shades, 8);
  EXPECT_GT(Changed(first, second, area), 300);
}

// The renderer's side: UI before the view shows round the model, UI after it covers it, and
// the level's depth behind the UI does not hide the model.
TEST_F(ShopModelScreens, TheViewDrawsInListOrderOverTheLevelsDepth) {
  const glm::ivec2 size{320, 240};
  engine::RenderFrame frame;
  frame.size = size;
  // The level: a wall just in front of its camera fills the depth buffer with near values.
  frame.scene.enabled = true;
  frame.scene.camera.view = glm::lookAt(glm::vec3(0, 0, 1), glm::vec3(0), glm::vec3(0, 1, 0));
  frame.scene.camera.projection = glm::perspective(glm::radians(60.0f), 4.0f / 3.0f, 0.05f, 100.0f);
  engine::MeshDraw wall;
  wall.mesh = engine::MeshRenderer::FindMesh("box");
  wall.model = glm::scale(glm::translate(glm::mat4(1.0f), {0, 0, 0.88f}), {10, 10, 0.01f});
  wall.material.color = {0, 1, 0, 1};
  wall.material.unlit = true;
  frame.scene.meshes.push_back(wall);

  auto* view = engine::GameObject::Create("Model")->AddComponent<engine::ModelView>();
  view->mesh = "box";
  view->color = {0.9f, 0.9f, 0.9f, 1};
  const glm::vec4 red{1, 0, 0, 1}, blue{0, 0, 1, 1};
  frame.ui.AddRect({40, 40, 240, 160}, red);
  frame.ui.AddView({60, 60, 200, 120}, view->BuildScene({200, 120}));
  frame.ui.AddRect({200, 60, 60, 120}, blue);
  engine::Pixmap img;
  ASSERT_TRUE(worldshots::Render(frame, "shop", "order", img));
  EXPECT_EQ(Px(img, 20, 20), glm::ivec3(0, 255, 0)) << "the level round the UI";
  EXPECT_EQ(Px(img, 62, 62), glm::ivec3(255, 0, 0)) << "the UI before shows round the model";
  EXPECT_EQ(Px(img, 230, 120), glm::ivec3(0, 0, 255)) << "the UI after covers the model";
  const glm::ivec3 model = Px(img, 150, 120);
  EXPECT_GT(model.r, 80) << "a lit model, not hidden by the level's depth";
  EXPECT_NEAR(model.r, model.g, 8);
  EXPECT_NEAR(model.g, model.b, 8);
}

}  // namespace
