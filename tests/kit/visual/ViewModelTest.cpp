/*
 * Checks the first-person gun model against the weapon the holder has in hand: its place on
 * screen, recoil, reload dip, swap and hiding. SetUp builds one camera object with the holder and
 * the view model as children, and the tests drive the holder or a weapon, run frames and read the
 * gun's local position. Tests of movement first run 30 frames after SelectWeapon so that the gun
 * has come up to its rest position, which later values are compared with.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/res/ContentBuilder.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Effects.h"
#include "engine/scene3d/MeshRenderer.h"
#include "kit/shooter/CameraControl.h"
#include "kit/shooter/WeaponBehavior.h"
#include "kit/shooter/WeaponHolder.h"
#include "kit/visual/ViewModel.h"
#include "tests/support/WorldFixture.h"

namespace kit {
namespace {

// A camera carrying a holder with a rifle and a scoped sniper, and the view model.
class ViewModelTest : public testsupport::WorldFixture {
 protected:
  // The base SetUp comes first because the objects below need its world. The guns must exist
  // before weaponOrder can refer to them, and the two closing frames let the components start
  // before a test selects a weapon.
  void SetUp() override {
    WorldFixture::SetUp();
    auto* camObj = engine::GameObject::Create("Camera");
    camObj->SetTag("MainCamera");
    camObj->transform()->localPosition = {0, 1.6f, 0};
    cam = camObj->AddComponent<engine::Camera>();
    auto* cc = camObj->AddComponent<CameraControl>();
    auto* holderObj = engine::GameObject::Create("Weapons", camObj->transform());
    holder = holderObj->AddComponent<WeaponHolder>();
    cc->weaponObj = engine::Ref<engine::GameObject>(holderObj);
    rifle = AddGun(holderObj, "Rifle", 1, false);
    sniper = AddGun(holderObj, "Sniper", 8, true);
    // The order here fixes the indices used by SelectWeapon: 0 is the rifle, 1 the sniper.
    holder->weaponOrder = {{engine::Ref<engine::GameObject>(rifle->gameObject()), true},
                           {engine::Ref<engine::GameObject>(sniper->gameObject()), true}};
    auto* vmObj = engine::GameObject::Create("ViewModel", camObj->transform());
    vm = vmObj->AddComponent<ViewModel>();
    Frames(2);
  }
  static WeaponBehavior* AddGun(engine::GameObject* holderObj, const char* name, int number,
                                bool scoped) {
    auto* g = engine::GameObject::Create(name, holderObj->transform());
    auto* w = g->AddComponent<WeaponBehavior>();
    w->weaponNumber = number;
    w->scoped = scoped;
    w->fireRate = 0.1f;
    w->range = 5.0f;
    return w;
  }
  engine::MeshRenderer* Gun() const {
    return vm->gunObject()->GetComponent<engine::MeshRenderer>();
  }
  // Local to the view model, so the camera's own position does not enter into the comparisons.
  glm::vec3 GunLocal() const { return vm->gunObject()->transform()->localPosition; }

  engine::Camera* cam = nullptr;
  WeaponHolder* holder = nullptr;
  WeaponBehavior* rifle = nullptr;
  WeaponBehavior* sniper = nullptr;
  ViewModel* vm = nullptr;
};

TEST_F(ViewModelTest, CurrentGunSitsInTheLowerRightOfTheView) {
  ASSERT_TRUE(holder->SelectWeapon(0));
  Frames(30);
  ASSERT_TRUE(vm->shown());
  EXPECT_EQ(Gun()->mesh, GunModels::MeshNameFor(1));
  const glm::vec3 s =
      cam->WorldToScreenPoint(vm->gunObject()->transform()->position(), {1280, 720});
  // The centre of a 1280x720 view is (640, 360). Screen y counts up from the bottom, so the lower
  // right means x above 740 and y below 260.
  EXPECT_GT(s.x, 640 + 100);
  EXPECT_LT(s.y, 360 - 100);
  EXPECT_GT(s.z, cam->nearClip);
  // The muzzle is further ahead than the hand and still in front of the camera.
  const glm::vec3 m = cam->WorldToScreenPoint(vm->MuzzlePosition(), {1280, 720});
  EXPECT_GT(m.z, s.z);
  // Shots leave from the barrel the player sees.
  engine::GameObject* muzzle = engine::FindDeepChild(rifle->gameObject(), "Muzzle");
  ASSERT_NE(muzzle, nullptr);
  EXPECT_LT(glm::length(muzzle->transform()->position() - vm->MuzzlePosition()), 1e-3f);
}

TEST_F(ViewModelTest, ShotKicksBackAndFlashesThenSettles) {
  ASSERT_TRUE(holder->SelectWeapon(0));
  Frames(30);
  const glm::vec3 rest = GunLocal();
  // Counted before the shot, so the check does not depend on effects that are already alive.
  const std::size_t before = engine::Effects::Instance().liveCount();
  ASSERT_TRUE(rifle->Fire());
  Frames(1);
  // Local +Z points ahead, so a gun pushed back has a smaller z.
  EXPECT_LT(GunLocal().z, rest.z - 0.01f) << "recoil pushes the gun back";
  EXPECT_GT(engine::Effects::Instance().liveCount(), before) << "a muzzle flash";
  Frames(30);
  EXPECT_NEAR(GunLocal().z, rest.z, 1e-3f);
}

TEST_F(ViewModelTest, ReloadLowersAndAWeaponChangeSwapsTheModel) {
  ASSERT_TRUE(holder->SelectWeapon(0));
  Frames(30);
  const glm::vec3 rest = GunLocal();
  // An empty magazine gives Reload something to fill; the assert below confirms that it really
  // started.
  rifle->bulletsLeft = 0;
  rifle->Reload();
  ASSERT_TRUE(rifle->reloading());
  Frames(20);
  EXPECT_LT(GunLocal().y, rest.y - 0.08f);

  // The change comes while the rifle is still lowered. The rifle's rest height also serves for the
  // sniper, which has to settle within 0.01 of it.
  ASSERT_TRUE(holder->SelectWeapon(1));
  Frames(1);
  EXPECT_EQ(Gun()->mesh, GunModels::MeshNameFor(8));
  EXPECT_EQ(vm->family(), GunFamily::Sniper);
  EXPECT_LT(GunLocal().y, rest.y - 0.05f) << "the new gun comes up from below";
  Frames(60);
  EXPECT_NEAR(GunLocal().y, rest.y, 0.01f);
}

TEST_F(ViewModelTest, HiddenWithoutAGunInHandOrAMainCamera) {
  ASSERT_TRUE(holder->SelectWeapon(0));
  Frames(2);
  ASSERT_TRUE(vm->shown());
  // The holder is not told: the view model has to notice by itself that the selected gun's object
  // is inactive.
  rifle->gameObject()->SetActive(false);
  Frames(1);
  EXPECT_FALSE(vm->shown());
  rifle->gameObject()->SetActive(true);
  Frames(1);
  EXPECT_TRUE(vm->shown());
  // The camera component stays in place and only its tag changes, so the view model depends on the
  // MainCamera tag.
  cam->gameObject()->SetTag("Untagged");
  Frames(1);
  EXPECT_FALSE(vm->shown());
}

}  // namespace
}  // namespace kit
