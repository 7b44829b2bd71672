#pragma once
// Small levels built in code for the soldier and prop tests: a floor, walls, and soldiers made
// the way the templates make them (capsule on layer 13, head and body hit volumes on 25), and a
// host whose answers tests set.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "kit/npc/BodyRemover.h"
#include "kit/npc/CharacterDamage.h"
#include "kit/npc/LocationDamage.h"
#include "kit/npc/NpcAI.h"
#include "kit/npc/NpcAttack.h"
#include "kit/npc/NpcRegistry.h"
#include "kit/shooter/ShooterLayers.h"
#include "tests/kit/shooter/ScriptedHost.h"
#include "tests/support/WorldFixture.h"

namespace kittest {

// Shortcuts to the parts of one soldier. They are plain pointers and do not keep it alive: once
// the object is destroyed, by a test or by its BodyRemover, none of them may be used.
struct Soldier {
  engine::GameObject* obj = nullptr;
  kit::NpcAI* ai = nullptr;
  kit::NpcAttack* attack = nullptr;
  kit::CharacterDamage* damage = nullptr;
  kit::LocationDamage* head = nullptr;
  kit::LocationDamage* body = nullptr;
};

class SoldierWorld : public testsupport::WorldFixture {
 protected:
  static constexpr float kStep = 0.02f;  // one physics step a frame

  void SetUp() override {
    WorldFixture::SetUp();
    kit::ShooterHost::Set(&host);
  }
  void TearDown() override {
    // The answers may point at the test's locals: none of them runs while the world goes.
    kit::ShooterHost::Set(nullptr);
    WorldFixture::TearDown();
  }

  static engine::BoxCollider* Box(const std::string& name, const glm::vec3& center,
                                  const glm::vec3& size, int layer = 0) {
    engine::GameObject* g = engine::GameObject::Create(name);
    g->SetLayer(layer);
    g->transform()->SetPosition(center);
    auto* box = g->AddComponent<engine::BoxCollider>();
    box->size = size;
    // Without this the collider would not be at its new place for queries made before the next
    // physics step.
    engine::Physics::Instance().SyncTransforms();
    return box;
  }
  // The centre at -0.5 and a thickness of 1 put the top at y = 0, where soldiers' feet stand.
  static void Floor() { Box("Floor", {0, -0.5f, 0}, {120, 1, 120}); }
  // A wall 3 high across x, centred on (x, z), facing along z.
  static void WallAcrossX(float x, float z, float width = 6.0f) {
    Box("Wall", {x, 1.5f, z}, {width, 3.0f, 0.4f});
  }

  // A soldier standing at `feet`, facing `yaw` degrees (0 = +z). Quiet until the test says:
  // no route, short hearing.
  static Soldier MakeSoldier(const std::string& name, const glm::vec3& feet, int faction,
                             float yaw = 0.0f) {
    Soldier s;
    s.obj = engine::GameObject::Create(name);
    s.obj->SetLayer(kit::kLayerSoldier);
    s.obj->transform()->SetPosition(feet);
    s.obj->transform()->SetRotation(glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)));
    auto* cc = s.obj->AddComponent<engine::CharacterController>();
    cc->radius = 0.4f;
    cc->height = 1.8f;
    cc->center = {0, 0.9f, 0};
    s.ai = s.obj->AddComponent<kit::NpcAI>();
    s.ai->factionNum = faction;
    s.ai->firstWaypoint = 0;
    s.ai->listenRange = 4.0f;
    s.attack = s.obj->AddComponent<kit::NpcAttack>();
    s.damage = s.obj->AddComponent<kit::CharacterDamage>();
    s.obj->AddComponent<kit::BodyRemover>();
    s.head = HitVolume(s.obj, "Head", {0, 1.6f, 0}, 2.0f, "Sounds/Bullet_Impact");
    s.body = HitVolume(s.obj, "Body", {0, 1.05f, 0}, 1.0f, "");
    engine::Physics::Instance().SyncTransforms();
    return s;
  }

 private:
  static kit::LocationDamage* HitVolume(engine::GameObject* owner, const std::string& name,
                                        const glm::vec3& local, float multiplier,
                                        const std::string& headSound) {
    engine::GameObject* g = engine::GameObject::Create(name, owner->transform());
    g->SetLayer(kit::kLayerEnemyHit);
    g->transform()->localPosition = local;
    if (headSound.empty()) {
      g->AddComponent<engine::BoxCollider>()->size = {0.5f, 0.8f, 0.3f};
    } else {
      g->AddComponent<engine::SphereCollider>()->radius = 0.15f;
    }
    auto* loc = g->AddComponent<kit::LocationDamage>();
    loc->damageMultiplier = multiplier;
    loc->headShotSound = headSound;
    return loc;
  }

 protected:
  ScriptedHost host;
};

}  // namespace kittest
