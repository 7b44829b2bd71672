#pragma once
// Shared by the physics tests: an empty world and physics around each test, frames of exactly one
// physics step, and builders for the boxes the test levels are made of.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TriggerInfo.h"

namespace engine::physicstest {

// Two layers as the game numbers them; to the engine they are only numbers.
constexpr int kLayerPlayer = 11;
constexpr int kLayerSoldier = 13;

constexpr float kStep = 0.02f;  // the default fixed step: one step per frame

// Writes down every trigger call its object gets, as "Enter Other".
class TriggerLog : public Component {
 public:
  std::vector<std::string> calls;
  void OnTriggerEnter(const TriggerInfo& i) override { Note("Enter", i); }
  void OnTriggerStay(const TriggerInfo& i) override { Note("Stay", i); }
  void OnTriggerExit(const TriggerInfo& i) override { Note("Exit", i); }

 private:
  void Note(const char* what, const TriggerInfo& i) {
    calls.push_back(std::string(what) + " " + (i.other ? i.other->name() : "?"));
  }
};

class PhysicsTest : public ::testing::Test {
 protected:
  void TearDown() override { Clean(); }
  static void Clean() {
    World::Instance().Reset();
    Time::Reset();
    Physics::Instance().Reset();
  }

  static Physics& P() { return Physics::Instance(); }
  static void Frames(int n, float dt = kStep) {
    for (int i = 0; i < n; ++i) World::Instance().Tick(dt);
  }

  static GameObject* Object(const std::string& name, const glm::vec3& position, int layer = 0) {
    GameObject* g = GameObject::Create(name);
    g->transform()->SetPosition(position);
    g->SetLayer(layer);
    return g;
  }
  static BoxCollider* Box(const std::string& name, const glm::vec3& position,
                          const glm::vec3& size = glm::vec3(1.0f), int layer = 0) {
    auto* box = Object(name, position, layer)->AddComponent<BoxCollider>();
    box->size = size;
    P().SyncTransforms();  // the size was set after the box joined
    return box;
  }
  static BoxCollider* Trigger(const std::string& name, const glm::vec3& position,
                              const glm::vec3& size = glm::vec3(1.0f)) {
    auto* box = Object(name, position)->AddComponent<BoxCollider>();
    box->size = size;
    box->isTrigger = true;
    P().SyncTransforms();
    return box;
  }
  static Rigidbody* Body(const std::string& name, const glm::vec3& position,
                         const glm::vec3& size = glm::vec3(1.0f)) {
    GameObject* g = Box(name, position, size)->gameObject();
    return g->AddComponent<Rigidbody>();
  }
  // A floor whose top is at y = 0.
  static BoxCollider* Floor() {
    return Box("Floor", glm::vec3(0.0f, -0.5f, 0.0f), glm::vec3(40.0f, 1.0f, 40.0f));
  }
};

}  // namespace engine::physicstest
