// The bot on a real player: switched on it drives the player's input (the look turns through
// look input only) and switched off it hands the controls back.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/bot/AutoPlayer.h"
#include "game/bot/BotSwitch.h"
#include "kit/npc/NpcAI.h"
#include "kit/shooter/CameraLook.h"
#include "kit/shooter/InputSource.h"
#include "kit/shooter/PlayerController.h"
#include "tests/support/WorldFixture.h"

namespace {

// Builds a player by hand with input, controller and a child camera, then steps the world to see
// the bot component come and go. The tests never add that component themselves: they set the
// wanted switch, run frames and look for it on the player. A change of the switch is therefore
// checked only after at least one frame has run.
class AutoPlayerTest : public testsupport::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    player = engine::GameObject::Create("Player");
    player->SetTag("Player");
    input = player->AddComponent<kit::InputSource>();
    controller = player->AddComponent<kit::PlayerController>();
    auto* cam = engine::GameObject::Create("Camera", player->transform());
    cam->transform()->localPosition = {0.0f, 1.6f, 0.0f};
    look = cam->AddComponent<kit::CameraLook>();
    controller->cameraObj = engine::Ref<engine::GameObject>(cam);
  }
  void TearDown() override {
    // TearDown also runs after a failed ASSERT, so the static switch is off before the fixture
    // takes the world down.
    game::BotSwitch::SetWanted(false);
    WorldFixture::TearDown();
  }
  void AddEnemy(glm::vec3 at) {
    auto* e = engine::GameObject::Create("Enemy");
    e->transform()->SetPosition(at);
    e->AddComponent<kit::NpcAI>()->factionNum = 3;
  }

  engine::GameObject* player = nullptr;
  kit::InputSource* input = nullptr;
  kit::PlayerController* controller = nullptr;
  kit::CameraLook* look = nullptr;
};

TEST_F(AutoPlayerTest, TakesThePlayerTurnsTowardsAnEnemyAndGivesTheControlsBack) {
  AddEnemy({10.0f, 0.0f, 0.0f});  // to the right of a player facing +z
  ASSERT_TRUE(game::BotSwitch::SetWanted(true));
  Frames(1);
  auto* bot = player->GetComponent<game::AutoPlayer>();
  ASSERT_NE(bot, nullptr);
  EXPECT_TRUE(input->externallyDriven);
  Frames(90);
  // The enemy is at x = 10, z = 0, so its bearing from +z is atan2(10, 0) = 90 degrees.
  EXPECT_NEAR(look->horizontalAngle(), 90.0f, 3.0f);
  EXPECT_EQ(bot->lastSenses().enemies.size(), 1u);

  game::BotSwitch::SetWanted(false);
  Frames(1);
  // The component is gone after this frame, so the bot pointer taken above must not be used from
  // here on.
  EXPECT_EQ(player->GetComponent<game::AutoPlayer>(), nullptr);
  EXPECT_FALSE(input->externallyDriven);
  // Look input or a held trigger left from the bot's last frame would count as the player's own,
  // so both must be cleared.
  EXPECT_EQ(input->lookX, 0.0f);
  EXPECT_FALSE(input->fireHold);
}

TEST_F(AutoPlayerTest, ComesBackOnTheNextPlayerWhileWanted) {
  ASSERT_TRUE(game::BotSwitch::SetWanted(true));
  Frames(1);
  ASSERT_NE(player->GetComponent<game::AutoPlayer>(), nullptr);
  // A new level: a new player object.
  engine::Destroy(player);
  Frames(1);
  auto* next = engine::GameObject::Create("Player");
  next->AddComponent<kit::InputSource>();
  next->AddComponent<kit::PlayerController>();
  // This player has no tag and no camera, so the bot has to attach without either.
  RunFor(0.5);
  EXPECT_NE(next->GetComponent<game::AutoPlayer>(), nullptr);
}

}  // namespace
