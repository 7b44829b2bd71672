// The in-level interface drawn through the real GL renderer under the X display: the HUD over a
// plain background, the weapon panel, and the results window. The pictures are kept in the
// temporary folder for a person to look at; the checks are on colours where things must be.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/render/Pixmap.h"
#include "engine/render/RenderFrame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIPainter.h"
#include "game/hud/SimpleHUD.h"
#include "game/hud/UIFinish.h"
#include "game/hud/WeaponChooseInGame.h"
#include "game/ui/GameUtility.h"
#include "tests/game/hud/HudTestFixture.h"
#include "tests/platform/gl/GlTestWindow.h"
#include "tests/support/TempDir.h"

namespace hudtest {
namespace {

namespace fs = std::filesystem;
// Builds a level's state by hand, puts the HUD over a two-colour backdrop and takes three pictures
// in one test. SetUp makes the store, player, game manager and controller first and the HUD last.
// The test then runs frames, has Shoot paint the UI into a picture, and uses Count to see how many
// pixels in a box come close to an expected colour. The steps share one world, so the weapon panel
// must be closed again before the results window is filled and drawn. The boxes are offsets from
// the centre or the edges of this screen size.
constexpr int kW = 1334, kH = 750;

class HudScreens : public HudFixture {
 protected:
  void SetUp() override {
    // The display and window checks come before HudFixture::SetUp, so a skipped run builds no
    // world; a skip or fatal failure here also keeps the test body from running.
    if (!platform::testing::HaveDisplay()) GTEST_SKIP() << "no X display";
    ASSERT_NE(platform::testing::TestWindow().window, nullptr)
        << platform::testing::TestWindow().error;
    HudFixture::SetUp();
    engine::Canvas::SetScreenSize(kW, kH);
    // A plain backdrop standing in for the level.
    auto* back = engine::GameObject::Create("Backdrop");
    auto* c = back->AddComponent<engine::Canvas>();
    // A negative order sorts the backdrop behind canvases of order 0 and above, so it cannot cover
    // what is being checked.
    c->sortingOrder = -10;
    auto* sky = engine::GameObject::Create("Sky", back->transform());
    sky->transform()->rect.anchorMin = {0, 0.45f};
    sky->transform()->rect.anchorMax = {1, 1};
    // With a zero sizeDelta the rectangle is exactly its anchors: the sky takes the upper 55% of
    // the height and the ground the rest, meeting at 0.45.
    sky->transform()->rect.sizeDelta = {0, 0};
    sky->AddComponent<engine::Image>()->color = {0.45f, 0.58f, 0.7f, 1};
    auto* ground = engine::GameObject::Create("Ground", back->transform());
    ground->transform()->rect.anchorMin = {0, 0};
    ground->transform()->rect.anchorMax = {1, 0.45f};
    ground->transform()->rect.sizeDelta = {0, 0};
    ground->AddComponent<engine::Image>()->color = {0.36f, 0.33f, 0.26f, 1};
    MakeStore({Gun(0, "Warden P9", 0, true), Gun(1, "Ranger AR", 0, true),
               Gun(2, "Hornet SMG", 600), Gun(3, "Longbow L-88", 2400),
               Pack(4, "Grenade Pack", 100, true), Pack(5, "Medical Kit Pack", 50, false)});
    // The loop takes a reference so the path lands in the manager's own entry, for example
    // "WeaponSprite/White/Warden P9".
    for (auto& w : game::WeaponManager::Instance()->weapons)
      w.whiteGunSprite = "WeaponSprite/White/" + w.displayName;
    MakePlayer(4);
    holder->SetUsable(2, false);
    holder->SetUsable(3, false);
    Gun0()->bulletsLeft = 12;
    Gun0()->ammo = 84;
    player->hitPoints = 76.0f;
    MakeGameManager();
    MakeController(94, 6, 2);
    game::GameConst::GetInstance().currentMapLevel = 7;
    game::ArchiveData::GetInstance().SetGrenadeNum(3);
    game::ArchiveData::GetInstance().SetHealthNum(2);
    // Instantiated after the ammunition, hit points and pack counts are set, so its first frames
    // already have them to show.
    hud =
        engine::Resources::Instantiate("UIInterface/InLevel/HUD")->GetComponent<game::SimpleHUD>();
  }
  // Only the UI list and a black clear colour go into the frame, so no 3D scene is drawn. Failed
  // reads or saves are recorded but do not stop the test, since a function returning a value
  // cannot use ASSERT.
  engine::Pixmap Shoot(const std::string& name) {
    engine::RenderFrame frame;
    frame.size = {kW, kH};
    frame.clearColor = {0, 0, 0, 1};
    engine::PaintUI(frame.ui, {kW, kH});
    auto& r = platform::testing::TestWindow().window->GetRenderer();
    r.Render(frame);
    engine::Pixmap img;
    EXPECT_TRUE(r.ReadPixels(img));
    const auto file = testsupport::CurrentTestDir() / (name + ".png");
    EXPECT_TRUE(engine::SavePng(file.string(), img));
    return img;
  }
  // Drops alpha and widens the bytes to int, the type Count compares in.
  static glm::ivec3 At(const engine::Pixmap& img, int x, int y) {
    const std::uint8_t* p = img.At(x, y);
    return {p[0], p[1], p[2]};
  }
  // Pixels in a box (top-left origin) within `tol` of a colour.
  static int Count(const engine::Pixmap& img, int x0, int y0, int x1, int y1, glm::vec3 rgb,
                   int tol = 40) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const glm::ivec3 p = At(img, x, y);
        // The conversion cuts off fractions: 0.3 becomes 76, not 77. The comparison is strict, so
        // white with a tolerance of 40 accepts channels from 216 to 255.
        const glm::ivec3 want(rgb * 255.0f);
        if (std::abs(p.r - want.r) < tol && std::abs(p.g - want.g) < tol &&
            std::abs(p.b - want.b) < tol)
          ++n;
      }
    return n;
  }
  game::SimpleHUD* hud = nullptr;
};

TEST_F(HudScreens, HudWeaponPanelAndResults) {
  Frames(3);
  const auto plain = Shoot("hud");
  // Fatal, because the boxes below are worked out from kW and would not fit a picture of another
  // width.
  ASSERT_EQ(plain.width, kW);
  // The crosshair's arms are white around the centre; the clock and numbers are white text.
  EXPECT_GT(Count(plain, kW / 2 - 30, kH / 2 - 30, kW / 2 + 30, kH / 2 + 30, {1, 1, 1}), 80);
  EXPECT_GT(Count(plain, kW / 2 - 100, 8, kW / 2 + 100, 70, {1, 1, 1}), 150) << "clock";
  EXPECT_GT(Count(plain, 16, kH - 80, 226, kH - 16, {1, 1, 1}), 150) << "health";
  EXPECT_GT(Count(plain, kW - 246, kH - 80, kW - 16, kH - 16, {1, 1, 1}), 150) << "ammo";

  hud->weaponBtn->Click();
  Frames(2);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the level freezes behind the panel";
  const auto panel = Shoot("weapons");
  // Blue title bar across the top of the panel's frame.
  EXPECT_GT(
      Count(panel, kW / 2 - 400, kH / 2 - 315, kW / 2 + 400, kH / 2 - 260, {0.2f, 0.3f, 0.6f}, 25),
      20000);
  // Must come before the results part: the panel would otherwise still be open, with the time
  // scale at 0, while the results window runs.
  game::WeaponChooseInGame::Instance()->HideChoosePlane();

  auto* finishCanvas = engine::GameObject::Create("FinishCanvas");
  finishCanvas->AddComponent<engine::Canvas>()->sortingOrder = 6;
  auto* finishObj =
      engine::Resources::Instantiate("UIInterface/InLevel/UIFinish", finishCanvas->transform());
  ASSERT_NE(finishObj, nullptr);
  finishObj->SetActive(true);
  auto* finish = finishObj->GetComponent<game::UIFinish>();
  game::GameManager::Instance()->killEnemyNum = 9;
  game::GameManager::Instance()->headShotNum = 4;
  // The kill and headshot counts are stored in the GameManager before this call, so they are in
  // place when the window gets its end values.
  finish->SetGameEndValue(true, 146);
  finish->SetReward(1250, false);
  FakeAds::loaded = true;
  RunFor(1.2);
  const auto results = Shoot("results");
  // The gold victory title.
  EXPECT_GT(
      Count(results, kW / 2 - 400, kH / 2 - 305, kW / 2 + 400, kH / 2 - 215, {0.98f, 0.82f, 0.3f}),
      1500);
  EXPECT_EQ(finish->txtReward->text, "1250");
}

}  // namespace
}  // namespace hudtest
