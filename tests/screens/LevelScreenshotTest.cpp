// Real levels loaded from their scenes and drawn through the GL renderer at 720p, the way a
// player sees them: lit geometry with the HUD over it and the gun in hand, the weapon panel
// over the frozen level, and the results window at the end. Checked by pixel statistics;
// the pictures stay in the temporary folder for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <set>

#include "app/GameApp.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/res/SceneFiles.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/SceneCollector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIPainter.h"
#include "game/frame/GameConst.h"
#include "game/hud/SimpleHUD.h"
#include "game/hud/UIFinish.h"
#include "game/hud/WeaponChooseInGame.h"
#include "game/menus/PurchasePanel.h"
#include "game/mission/GameController.h"
#include "kit/visual/ViewModel.h"
#include "tests/screens/WorldShots.h"
#include "tests/support/WorldFixture.h"

namespace {

using worldshots::Changed;
using worldshots::kH;
using worldshots::kW;
using worldshots::Luma;
using worldshots::Px;

class LevelScreens : public testsupport::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    worldshots::NeedWindow();
    if (IsSkipped() || HasFatalFailure()) return;
    app::GameApp::RegisterAllComponents();
    engine::SceneManager::SetBuildList(app::GameApp::BuildList());
    engine::SceneManager::SetBuilder(engine::BuildSceneFromFile);
    engine::Canvas::SetScreenSize(kW, kH);
  }

  // The splash leaves the run-long objects; the map screen would leave map and level.
  static void Play(const std::string& mapButton, int level) {
    ASSERT_TRUE(engine::SceneManager::LoadNow("Splash"));
    Frames(1);
    auto& gc = game::GameConst::GetInstance();
    gc.currentMapName = mapButton;
    gc.currentMapLevel = level;
    ASSERT_TRUE(engine::SceneManager::LoadNow(game::GameConst::GetSceneName(mapButton)));
    RunFor(1.5);  // the player spawns and the HUD fills in
    // A spawn on a weapon pickup brings up its offer; the player would close it.
    if (auto* hud = game::SimpleHUD::Instance())
      if (auto* offer = hud->gameObject()->GetComponentInChildren<game::PurchasePanel>())
        if (offer->gameObject()->activeInHierarchy()) {
          offer->gameObject()->SetActive(false);
          Frames(2);
        }
  }

  static engine::Pixmap Draw(const std::string& name) {
    return worldshots::DrawWorld("level", name);
  }

  // Pixels in a box (top-left origin) within `tol` of a colour given 0..1.
  static int Count(const engine::Pixmap& img, glm::ivec2 lo, glm::ivec2 hi, glm::vec3 rgb,
                   int tol) {
    const glm::ivec3 want(rgb * 255.0f);
    int n = 0;
    for (int y = lo.y; y < hi.y; ++y)
      for (int x = lo.x; x < hi.x; ++x) {
        const glm::ivec3 d = glm::abs(Px(img, x, y) - want);
        n += d.r < tol && d.g < tol && d.b < tol;
      }
    return n;
  }
};

// Over the band between the HUD's top and bottom rows, away from its right-hand buttons:
// the brightness spread and how many distinct colours show (4 bits a channel). A missing
// texture set, an unlit pass or a black frame all flatten these.
struct Look {
  float mean = 0, spread = 0;
  int colours = 0;
};
Look Measure(const engine::Pixmap& img) {
  Look l;
  std::set<int> colours;
  float sum = 0, sumSq = 0;
  int n = 0;
  for (int y = 80; y < kH - 90; y += 2)
    for (int x = 0; x < kW - 200; x += 2) {
      const std::uint8_t* p = img.At(x, y);
      const float v = 0.3f * p[0] + 0.59f * p[1] + 0.11f * p[2];
      sum += v, sumSq += v * v, ++n;
      colours.insert((p[0] >> 4) << 8 | (p[1] >> 4) << 4 | (p[2] >> 4));
    }
  l.mean = sum / n;
  l.spread = std::sqrt(std::max(0.0f, sumSq / n - l.mean * l.mean));
  l.colours = static_cast<int>(colours.size());
  return l;
}

TEST_F(LevelScreens, LevelsShowLitGeometryTheGunAndTheHud) {
  struct Case {
    const char* map;
    // The night harbour is dark by design, and so is the gun in it.
    float minMean, minSpread;
    int minColours, minGun;
  } cases[] = {{"ChooseMapBtn1", 60, 25, 60, 8000},
               {"ChooseMapBtn3", 8, 6, 25, 2500},
               {"ChooseMapBtn9", 60, 25, 60, 8000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.map);
    Play(c.map, 1);
    if (HasFatalFailure()) return;
    // Spawn points may face a wall; of four quarter turns the view with the most in it counts.
    auto* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    const glm::quat facing = cam->transform()->rotation();
    const auto turned = [&](int turn) {
      return glm::angleAxis(glm::radians(90.0f * turn), glm::vec3(0, 1, 0)) * facing;
    };
    engine::Pixmap full;
    Look look;
    int best = 0;
    for (int turn = 0; turn < 4 && look.colours <= 2 * c.minColours; ++turn) {
      cam->transform()->SetRotation(turned(turn));
      engine::Pixmap img = Draw(std::string(c.map) + "-" + std::to_string(turn));
      ASSERT_EQ(img.width, kW);
      const Look l = Measure(img);
      if (turn == 0 || l.colours > look.colours) look = l, full = std::move(img), best = turn;
    }
    EXPECT_GT(look.mean, c.minMean);
    EXPECT_GT(look.spread, c.minSpread) << "hardly any shading";
    EXPECT_GT(look.colours, c.minColours) << "too few colours for textured, lit geometry";

    // The HUD: the white crosshair at the centre, the health and ammo figures at the bottom.
    EXPECT_GT(Count(full, {kW / 2 - 30, kH / 2 - 30}, {kW / 2 + 30, kH / 2 + 30}, {1, 1, 1}, 40),
              60)
        << "crosshair";
    EXPECT_GT(Count(full, {16, kH - 80}, {226, kH - 16}, {1, 1, 1}, 40), 150) << "health";
    EXPECT_GT(Count(full, {kW - 246, kH - 80}, {kW - 16, kH - 16}, {1, 1, 1}, 40), 150) << "ammo";

    // The gun in hand: hiding its model changes a good part of the lower right.
    cam->transform()->SetRotation(turned(best));
    auto* vm = cam->gameObject()->GetComponentInChildren<kit::ViewModel>();
    ASSERT_NE(vm, nullptr);
    ASSERT_TRUE(vm->shown());
    vm->gunObject()->SetActive(false);
    const engine::Pixmap bare = Draw(std::string(c.map) + "-nogun");
    cam->transform()->SetRotation(facing);
    vm->gunObject()->SetActive(true);
    EXPECT_GT(Changed(full, bare, {kW / 2, kH / 2}, {kW, kH}), c.minGun) << "gun pixels";
    EXPECT_LT(Changed(full, bare, {0, 0}, {kW / 2, kH / 2}), 100) << "only the gun went";
  }
}

TEST_F(LevelScreens, WeaponPanelFreezesTheLevelAndTheResultsWindowEndsIt) {
  Play("ChooseMapBtn1", 1);
  if (HasFatalFailure()) return;
  auto* hud = game::SimpleHUD::Instance();
  ASSERT_NE(hud, nullptr);
  ASSERT_TRUE(hud->weaponBtn);
  hud->weaponBtn->Click();
  Frames(2);
  const double frozenAt = engine::Time::time();
  Frames(30);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_DOUBLE_EQ(engine::Time::time(), frozenAt) << "the level runs on behind the panel";
  const engine::Pixmap panel = Draw("weapons");
  // The panel's blue title bar across the top, the level dimmed but drawn around it.
  EXPECT_GT(Count(panel, {kW / 2 - 380, kH / 2 - 300}, {kW / 2 + 380, kH / 2 - 250},
                  {0.2f, 0.3f, 0.6f}, 30),
            15000);
  EXPECT_GT(Measure(panel).colours, 20);
  game::WeaponChooseInGame::Instance()->HideChoosePlane();
  Frames(2);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);

  auto* gc = game::GameController::instance;
  ASSERT_NE(gc, nullptr);
  gc->OnFinish(true);
  RunFor(8.0);
  auto* finish = game::UIFinish::Instance();
  ASSERT_NE(finish, nullptr);
  ASSERT_TRUE(finish->gameObject()->activeInHierarchy());
  const engine::Pixmap results = Draw("results");
  // The gold "MISSION COMPLETE" title.
  EXPECT_GT(Count(results, {kW / 2 - 380, kH / 2 - 290}, {kW / 2 + 380, kH / 2 - 200},
                  {0.98f, 0.82f, 0.3f}, 40),
            1500);
}

}  // namespace
