#pragma once
// A level's worth of objects for the in-level interface: a player with guns, a main camera that
// knows them, the game manager, a small weapon store, stand-in ads and the real templates.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/EngineComponents.h"
#include "engine/core/GameObject.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/res/Resources.h"
#include "engine/scene3d/Camera.h"
#include "game/data/ArchiveData.h"
#include "game/data/WeaponManager.h"
#include "game/frame/ButtonClick.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameValue.h"
#include "game/frame/LoadingOnces.h"
#include "game/hud/InputControl.h"
#include "game/hud/RegisterHudComponents.h"
#include "game/menus/SensivitySlider.h"
#include "game/menus/Setting.h"
#include "game/mission/GameController.h"
#include "game/promotion/MoreGameBtn.h"
#include "kit/shooter/CameraControl.h"
#include "kit/shooter/CameraLook.h"
#include "kit/shooter/PlayerController.h"
#include "kit/shooter/WeaponBehavior.h"
#include "kit/shooter/WeaponHolder.h"
#include "kit/touch/TouchControls.h"
#include "tests/game/menus/ShopTestFixture.h"

namespace hudtest {

using game::testutil::FakeAds;
using game::testutil::Gun;
using game::testutil::Pack;

class HudFixture : public game::testutil::ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    using engine::ComponentRegistry;
    ComponentRegistry::Register<game::Setting>();
    ComponentRegistry::Register<game::SensivitySlider>();
    ComponentRegistry::Register<game::MoreGameBtn>();  // on the settings' more-games button
    ComponentRegistry::Register<game::ButtonClick>();
    ComponentRegistry::Register<game::GameManager>();
    game::RegisterHudComponents();
    kit::TouchControls::Instance().SetBindings(kit::KeyBindings::Defaults());
    game::GameValue::staus = game::GameStatu::InGame;
    // The level's own holder answers the shop, not the shop tests' stand-in.
    game::IWeaponHolder::SetStandIn(nullptr);
  }
  void TearDown() override {
    game::GameController::instance = nullptr;  // it goes with the fixture
    ShopTest::TearDown();
  }

  // A player with `guns` usable guns numbered 0.., gun 0 in hand, and the main camera.
  kit::PlayerController* MakePlayer(int guns = 3) {
    auto* playerObj = engine::GameObject::Create("Player");
    playerObj->SetTag("Player");
    // Inactive while the player, camera and guns are linked to each other, so that they start with
    // their references filled in.
    playerObj->SetActive(false);
    player = playerObj->AddComponent<kit::PlayerController>();
    input = playerObj->AddComponent<game::InputControl>();
    auto* camObj = engine::GameObject::Create("MainCamera", playerObj->transform());
    camObj->SetTag("MainCamera");
    camera = camObj->AddComponent<engine::Camera>();
    look = camObj->AddComponent<kit::CameraLook>();
    // The guns hang below the camera, which hangs below the player, so they follow both movement
    // and view.
    auto* weapons = engine::GameObject::Create("Weapons", camObj->transform());
    holder = weapons->AddComponent<kit::WeaponHolder>();
    for (int i = 0; i < guns; ++i) {
      auto* g = engine::GameObject::Create("Gun" + std::to_string(i), weapons->transform());
      auto* b = g->AddComponent<kit::WeaponBehavior>();
      // The number equals the position in weaponOrder, so gun i is found at index i; keep the two
      // in step when changing this loop.
      b->weaponNumber = i;
      holder->weaponOrder.push_back({engine::Ref<engine::GameObject>(g), true});
    }
    auto* control = camObj->AddComponent<kit::CameraControl>();
    // The camera and the player must point at the same weapons object, since code reaches the guns
    // from either side.
    control->playerObj = engine::Ref<engine::GameObject>(playerObj);
    control->weaponObj = engine::Ref<engine::GameObject>(weapons);
    player->cameraObj = engine::Ref<engine::GameObject>(camObj);
    player->weaponObj = engine::Ref<engine::GameObject>(weapons);
    playerObj->SetActive(true);
    return player;
  }
  // Needs an earlier MakePlayer with at least one gun, because holder is null before that.
  kit::WeaponBehavior* Gun0() const { return holder->Get(0); }

  game::GameManager* MakeGameManager() {
    return engine::GameObject::Create("GameManager")->AddComponent<game::GameManager>();
  }
  // A mission controller that only answers questions (its own loop never runs).
  game::GameController* MakeController(int timeLeft, int enemies = 5, int allies = 2) {
    // Created without a game object, so the static instance has to be set by hand below. A second
    // call replaces the first controller, and pointers to the old one become invalid.
    controller = std::make_shared<game::GameController>();
    controller->timeLeft = timeLeft;
    controller->liveEnamy = enemies;
    controller->livePlayer = allies;
    game::GameController::instance = controller.get();
    return controller.get();
  }

  kit::PlayerController* player = nullptr;
  game::InputControl* input = nullptr;
  kit::WeaponHolder* holder = nullptr;
  kit::CameraLook* look = nullptr;
  engine::Camera* camera = nullptr;
  // Owns the controller that the static instance points to, and so keeps it alive until the
  // fixture is destroyed.
  std::shared_ptr<game::GameController> controller;
};

}  // namespace hudtest
