#pragma once
// Small levels built in code for the player tests: static boxes, a player made the way the
// level template makes it (capsule on layer 11, camera tagged "MainCamera" with the look and
// the weapon holder under it), guns configured per test and a host whose answers tests set.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/res/Resources.h"
#include "engine/scene3d/Camera.h"
#include "kit/npc/RegisterNpcComponents.h"
#include "kit/shooter/CameraControl.h"
#include "kit/shooter/CameraLook.h"
#include "kit/shooter/InputSource.h"
#include "kit/shooter/PlayerController.h"
#include "kit/shooter/RegisterShooterComponents.h"
#include "kit/shooter/ShooterLayers.h"
#include "kit/shooter/Walker.h"
#include "kit/shooter/WeaponBehavior.h"
#include "kit/shooter/WeaponHolder.h"
#include "tests/kit/shooter/ScriptedHost.h"
#include "tests/support/TempDir.h"
#include "tests/support/WorldFixture.h"

namespace shootertest {

// The controls a test (or the bot) writes; nothing resets them between frames.
class TestInput : public kit::InputSource {};

// Holds pointers without owning them: the world owns the objects, and the pointers are dead once
// the object is destroyed or the level is cleared.
struct Player {
  engine::GameObject* obj = nullptr;
  engine::GameObject* cam = nullptr;
  engine::CharacterController* cc = nullptr;
  TestInput* input = nullptr;
  kit::Walker* walker = nullptr;
  kit::PlayerController* pc = nullptr;
  kit::CameraLook* look = nullptr;
  kit::WeaponHolder* holder = nullptr;
  std::vector<kit::WeaponBehavior*> guns;  // by weapon number
};

class ShooterWorld : public testsupport::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    kit::ShooterHost::Set(&host);
    engine::RegisterPhysicsComponents();
    kit::RegisterNpcComponents();
    kit::RegisterShooterComponents();
  }
  void TearDown() override {
    // The answers may point at the test's locals: none of them runs while the world goes.
    kit::ShooterHost::Set(nullptr);
    WorldFixture::TearDown();
    if (!_dir.empty()) {
      std::error_code ec;
      std::filesystem::remove_all(_dir, ec);
    }
  }

  // A template at a resource path, in a resource folder of this test only.
  void WriteTemplate(const std::string& path, const std::string& json) {
    if (_dir.empty()) {
      _dir = testsupport::CurrentTestDir() / "shooter";
      engine::Resources::SetRoots({_dir.string()});
    }
    const auto file = _dir / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << json;
    engine::Resources::ClearCache();
  }

  static engine::BoxCollider* Box(const std::string& name, const glm::vec3& center,
                                  const glm::vec3& size, int layer = 0,
                                  engine::Transform* parent = nullptr) {
    engine::GameObject* g = engine::GameObject::Create(name, parent);
    g->SetLayer(layer);
    g->transform()->SetPosition(center);
    auto* box = g->AddComponent<engine::BoxCollider>();
    box->size = size;
    // Hands the new position to physics right away, so a test can shoot or move before the first
    // frame has passed.
    engine::Physics::Instance().SyncTransforms();
    return box;
  }
  // One unit thick and centred at -0.5, so the walking surface is y 0; it reaches 40 out on each
  // side.
  static void Floor() { Box("Floor", {0, -0.5f, 0}, {80, 1, 80}); }

  // A player standing at `feet` looking along +z, with one gun per entry of `guns` (numbers 0..).
  static Player MakePlayer(const glm::vec3& feet, int gunCount = 1) {
    Player p;
    p.obj = engine::GameObject::Create("Player");
    p.obj->SetTag("Player");
    p.obj->SetLayer(kit::kLayerPlayer);
    p.obj->transform()->SetPosition(feet);
    p.cc = p.obj->AddComponent<engine::CharacterController>();
    p.cc->radius = 0.4f;
    p.cc->height = 1.8f;
    p.cc->center = {0, 0.9f, 0};
    p.input = p.obj->AddComponent<TestInput>();
    p.walker = p.obj->AddComponent<kit::Walker>();
    p.cam = engine::GameObject::Create("Camera", p.obj->transform());
    p.cam->SetTag("MainCamera");
    p.cam->transform()->localPosition = {0, 1.6f, 0};
    p.cam->AddComponent<engine::Camera>();
    p.look = p.cam->AddComponent<kit::CameraLook>();
    p.cam->AddComponent<kit::CameraControl>();
    engine::GameObject* weapons = engine::GameObject::Create("Weapons", p.cam->transform());
    p.holder = weapons->AddComponent<kit::WeaponHolder>();
    for (int i = 0; i < gunCount; ++i) {
      engine::GameObject* g =
          engine::GameObject::Create("Gun" + std::to_string(i), weapons->transform());
      auto* gun = g->AddComponent<kit::WeaponBehavior>();
      gun->weaponNumber = i;
      gun->spread = gun->zoomSpread = 0.0f;
      p.guns.push_back(gun);
      p.holder->weaponOrder.push_back({engine::Ref<engine::GameObject>(g), true});
    }
    p.pc = p.obj->AddComponent<kit::PlayerController>();
    engine::Physics::Instance().SyncTransforms();
    return p;
  }

  kittest::ScriptedHost host;

 private:
  std::filesystem::path _dir;
};

}  // namespace shootertest
