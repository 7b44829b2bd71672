// A small level built in code and drawn through the real GL renderer at 720p: floor, walls,
// crates, sky, a soldier of each side and the first-person gun. The picture is saved for a
// person to look at and checked where a broken renderer or collector would show.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/RenderSettings.h"
#include "engine/scene3d/SceneCollector.h"
#include "kit/shooter/CameraControl.h"
#include "kit/shooter/WeaponBehavior.h"
#include "kit/shooter/WeaponHolder.h"
#include "kit/visual/CamoSurfaces.h"
#include "kit/visual/SoldierFigure.h"
#include "kit/visual/ViewModel.h"
#include "tests/platform/gl/GlTestWindow.h"
#include "tests/screens/WorldShots.h"
#include "tests/support/TempDir.h"
#include "tests/support/WorldFixture.h"

namespace {

using worldshots::DriverAllocations;
using worldshots::kH;
using worldshots::kW;
using worldshots::Px;

// Builds one fixed level in code, renders it and judges the picture by its pixels. BuildLevel
// fills the world and keeps pointers to the camera, soldiers and gun, so it has to run before the
// checks that use them. Draw collects the world into a frame, renders it in the shared window and
// reads it back. OnScreen turns world points into pixels, so the figure checks follow the camera.
// The test draws twice, with and without the soldiers and gun, and Changed finds the pixels that
// belong to them.
class Screens3D : public testsupport::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    worldshots::NeedWindow();
    // The skip and assert macros in NeedWindow return from that function alone, so SetUp has to
    // look at the outcome itself and stop.
    if (IsSkipped() || HasFatalFailure()) return;
    kit::AddCamoSurfaces();  // the uniforms, as the game's start-up adds them
  }

  // A box resting on the floor is placed at half its height: the back wall is 4 high and sits at y
  // 2, so its base meets the floor at 0.
  static engine::MeshRenderer* Solid(const char* name, const char* mesh, glm::vec3 at,
                                     glm::vec3 scale, const char* texture, glm::vec2 uv = {1, 1},
                                     glm::vec4 color = glm::vec4(1)) {
    auto* g = engine::GameObject::Create(name);
    g->transform()->localPosition = at;
    g->transform()->localScale = scale;
    auto* mr = g->AddComponent<engine::MeshRenderer>();
    mr->mesh = mesh;
    mr->texture = texture;
    mr->uvScale = uv;
    mr->color = color;
    return mr;
  }

  void BuildLevel() {
    auto* look = engine::GameObject::Create("Look")->AddComponent<engine::RenderSettings>();
    // Fog starts 40 units out. The far corners of the back wall, 18 across and 32 ahead, are about
    // 37 from the camera, so walls and soldiers stand nearer than the fog.
    look->fog.enabled = true;
    look->fog.color = {0.7f, 0.78f, 0.85f};
    look->fog.start = 40.0f;
    look->fog.end = 160.0f;
    // Copied so that the test works out the expected sky colour from the scene's own settings.
    sky = look->sky;

    Solid("Floor", "plane", {0, 0, 20}, {60, 1, 60}, "concrete", {12, 12});
    Solid("WallBack", "box", {0, 2, 32}, {36, 4, 0.6f}, "bricks", {9, 2});
    Solid("WallLeft", "box", {-12, 1.5f, 18}, {0.6f, 3, 20}, "bricks", {5, 1.5f});
    Solid("Shed", "box", {13, 2.5f, 24}, {6, 5, 6}, "metal_green", {2, 2});
    Solid("ShedRoof", "box", {13, 5.1f, 24}, {6.6f, 0.25f, 6.6f}, "metal", {2, 2});
    for (glm::vec3 p :
         {glm::vec3{-4.5f, 0.5f, 9}, {-5.6f, 0.5f, 9.4f}, {-5.0f, 1.5f, 9.2f}, {4.8f, 0.6f, 14}})
      Solid("Crate", "box", p, glm::vec3(1.0f), "crate");
    Solid("Barrel", "cylinder", {6.5f, 0.6f, 10}, {0.7f, 1.2f, 0.7f}, "", {1, 1},
          {0.55f, 0.2f, 0.15f, 1});
    Solid("Sandbags", "capsule", {0.5f, 0.35f, 12}, {3.0f, 0.7f, 0.8f}, "sand");

    // A yaw near 180 turns the soldiers back towards the camera, which looks along the z axis from
    // 0. The colour checks rely on faction 1 wearing blue-green and faction 3 red-brown.
    ally = MakeSoldier("Ally", 1, {-2.2f, 0, 8}, 200.0f, kit::NpcPose::Idle);
    enemy = MakeSoldier("Enemy", 3, {2.5f, 0, 10}, 170.0f, kit::NpcPose::Shoot);

    auto* camObj = engine::GameObject::Create("Camera");
    camObj->SetTag("MainCamera");
    camObj->transform()->localPosition = {0, 1.65f, 0};
    camObj->transform()->SetLocalEulerAngles({6, 0, 0});
    cam = camObj->AddComponent<engine::Camera>();
    cam->fieldOfView = 60.0f;
    auto* cc = camObj->AddComponent<kit::CameraControl>();
    auto* weapons = engine::GameObject::Create("Weapons", camObj->transform());
    auto* holder = weapons->AddComponent<kit::WeaponHolder>();
    cc->weaponObj = engine::Ref<engine::GameObject>(weapons);
    auto* rifleObj = engine::GameObject::Create("Rifle", weapons->transform());
    rifleObj->AddComponent<kit::WeaponBehavior>()->weaponNumber = 2;
    // The order list has to be filled before SelectWeapon(0), since index 0 refers to its first
    // entry.
    holder->weaponOrder = {{engine::Ref<engine::GameObject>(rifleObj), true}};
    holder->SelectWeapon(0);
    vm = engine::GameObject::Create("ViewModel", camObj->transform())
             ->AddComponent<kit::ViewModel>();
  }

  static kit::SoldierFigure* MakeSoldier(const char* name, int faction, glm::vec3 at, float yaw,
                                         kit::NpcPose pose) {
    auto* g = engine::GameObject::Create(name);
    g->transform()->localPosition = at;
    g->transform()->SetLocalEulerAngles({0, yaw, 0});
    auto* f = g->AddComponent<kit::SoldierFigure>();
    f->faction = faction;
    f->pose = pose;
    return f;
  }

  // Runs no world frames itself, so two calls in a row show the same moment and differ by what the
  // test switched on or off between them.
  static engine::Pixmap Draw() {
    engine::RenderFrame frame;
    frame.size = {kW, kH};
    engine::CollectScene(engine::World::Instance(), frame.scene, float(kW) / float(kH));
    EXPECT_TRUE(frame.scene.enabled);
    [[maybe_unused]] DriverAllocations quiet;
    auto& renderer = platform::testing::TestWindow().window->GetRenderer();
    renderer.Render(frame);
    engine::Pixmap img;
    EXPECT_TRUE(renderer.ReadPixels(img));
    return img;
  }

  // Where a world point lands in the picture (top-left origin).
  glm::ivec2 OnScreen(glm::vec3 world) const {
    const glm::vec3 s = cam->WorldToScreenPoint(world, {kW, kH});
    // Screen points count y up from the bottom and picture rows count down from the top, hence the
    // flip: y 0 becomes row 719.
    return {static_cast<int>(s.x), kH - 1 - static_cast<int>(s.y)};
  }

  struct Diff {
    int count = 0;
    glm::vec3 mean{0.0f};  // of the changed pixels in the first picture, 0..255
  };
  // Counts pixels whose RGB distance exceeds 30: a shift of 20 in each channel is about 34.6 and
  // counts, 17 is about 29.4 and does not. The box excludes `hi` and is clamped to the picture, so
  // a figure's box may reach past an edge. With no changed pixel the mean stays black.
  static Diff Changed(const engine::Pixmap& a, const engine::Pixmap& b, glm::ivec2 lo,
                      glm::ivec2 hi) {
    Diff d;
    lo = glm::clamp(lo, glm::ivec2(0), glm::ivec2(kW - 1, kH - 1));
    hi = glm::clamp(hi, glm::ivec2(0), glm::ivec2(kW, kH));
    for (int y = lo.y; y < hi.y; ++y)
      for (int x = lo.x; x < hi.x; ++x) {
        const glm::ivec3 p = Px(a, x, y), q = Px(b, x, y);
        if (glm::length(glm::vec3(p - q)) > 30.0f) {
          ++d.count;
          d.mean += glm::vec3(p);
        }
      }
    if (d.count) d.mean /= static_cast<float>(d.count);
    return d;
  }

  static std::string Tmp(const std::string& name) {
    return (testsupport::CurrentTestDir() / name).string();
  }

  engine::Sky sky;
  engine::Camera* cam = nullptr;
  kit::SoldierFigure* ally = nullptr;
  kit::SoldierFigure* enemy = nullptr;
  kit::ViewModel* vm = nullptr;
};

TEST_F(Screens3D, LevelWithSoldiersAndTheViewModel) {
  BuildLevel();
  Frames(20);
  const engine::Pixmap full = Draw();
  ASSERT_EQ(full.width, kW);
  engine::SavePng(Tmp("level3d.png"), full);

  // The sky at the top centre: the gradient between horizon and zenith for that direction.
  const glm::vec3 dir =
      glm::normalize(glm::vec3(cam->ScreenToWorldPoint({kW / 2.0f, kH - 1.0f, 1.0f}, {kW, kH}) -
                               cam->transform()->position()));
  // The blend follows the square root of the ray's upward part: at 0.25 the colour is halfway from
  // horizon to zenith. The ray has to point above the horizon, as a negative value has no real
  // root.
  const glm::vec3 want = glm::mix(sky.horizon, sky.top, std::sqrt(dir.y)) * 255.0f;
  const glm::ivec3 top = Px(full, kW / 2, 1);
  EXPECT_LT(glm::length(glm::vec3(top) - want), 20.0f)
      << "sky " << top.r << "," << top.g << "," << top.b;

  // The floor in the lower left is lit and textured: neither flat nor black.
  float sum = 0, sumSq = 0;
  int n = 0;
  for (int y = 560; y < 700; y += 2)
    for (int x = 60; x < 500; x += 2) {
      const glm::ivec3 p = Px(full, x, y);
      const float l = 0.3f * p.r + 0.59f * p.g + 0.11f * p.b;
      sum += l, sumSq += l * l, ++n;
    }
  // Standard deviation from the running sums, as the mean of squares less the square of the mean.
  // Rounding can push that just below zero on a flat floor, so it is held at 0 before the root.
  const float mean = sum / n, spread = std::sqrt(std::max(0.0f, sumSq / n - mean * mean));
  EXPECT_GT(mean, 60.0f);
  EXPECT_GT(spread, 4.0f) << "a floor of one flat colour";

  // The same view without the soldiers and the gun: what changes is theirs.
  for (auto* g : {ally->gameObject(), enemy->gameObject(), vm->gameObject()}) g->SetActive(false);
  const engine::Pixmap empty = Draw();
  for (auto* g : {ally->gameObject(), enemy->gameObject(), vm->gameObject()}) g->SetActive(true);

  struct Figure {
    const char* name;
    kit::SoldierFigure* f;
    bool greenOverRed;
  } figures[] = {{"ally", ally, true}, {"enemy", enemy, false}};
  for (const Figure& fig : figures) {
    SCOPED_TRACE(fig.name);
    const glm::vec3 feet = fig.f->transform()->position();
    const glm::ivec2 head = OnScreen(feet + glm::vec3(0, 1.9f, 0));
    const glm::ivec2 foot = OnScreen(feet);
    const int h = foot.y - head.y;
    EXPECT_GT(h, 80) << "a person at this distance stands this tall on screen";
    // The box is as wide as the figure is tall, with 4 pixels to spare above and below. The
    // minimum grows with the square of the height, as area does: a figure 140 pixels tall needs
    // more than 1400 changed pixels. `full` goes first so that the mean is the soldier's colour,
    // not the background's.
    const Diff d = Changed(full, empty, {head.x - h / 2, head.y - 4}, {head.x + h / 2, foot.y + 4});
    EXPECT_GT(d.count, h * h / 14) << "figure pixels";
    // Blue-green uniform on our side, red-brown on theirs.
    if (fig.greenOverRed) {
      EXPECT_GT(d.mean.g, d.mean.r);
    } else {
      EXPECT_GT(d.mean.r, d.mean.g);
    }
  }
  // The gun in the lower right, dark metal.
  const Diff gun = Changed(full, empty, {kW / 2, kH / 2}, {kW, kH});
  // The quarter holds 640 x 360 = 230400 pixels, so 6000 is under 3% of it. The next check keeps
  // the average channel below 110.
  EXPECT_GT(gun.count, 6000);
  EXPECT_LT(gun.mean.r + gun.mean.g + gun.mean.b, 3 * 110.0f);
  EXPECT_LT(Changed(full, empty, {0, 0}, {kW / 3, kH / 3}).count, 50) << "nothing else moved";
}

}  // namespace
