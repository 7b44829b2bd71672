// The enemy label and the crosshair against real physics: an enemy box on layer 25 in front of
// the camera, and a wall that can stand between.
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "game/hud/NameTips.h"
#include "game/hud/UICrossHair.h"
#include "kit/npc/CharacterDamage.h"
#include "kit/npc/NpcAI.h"
#include "kit/shooter/ShooterLayers.h"
#include "tests/game/hud/HudTestFixture.h"

namespace hudtest {
namespace {

class AimTest : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    MakePlayer();
    // Camera at the origin looking down +Z; the enemy 10 m ahead.
    enemy = engine::GameObject::Create("Enemy");
    // The enemy is built while inactive, so its AI is already disabled and its hit box in place
    // when it comes alive.
    enemy->SetActive(false);
    damage = enemy->AddComponent<kit::CharacterDamage>();
    ai = enemy->AddComponent<kit::NpcAI>();
    ai->SetEnabled(false);
    enemy->transform()->SetPosition({0, 0, 10});
    auto* hitBox = engine::GameObject::Create("Chest", enemy->transform());
    // The layer sits on the child that carries the collider, not on the enemy's root object.
    hitBox->SetLayer(kit::kLayerEnemyHit);
    hitBox->AddComponent<engine::BoxCollider>()->size = glm::vec3(0.8f, 1.6f, 0.5f);
    enemy->SetActive(true);
    auto* labelObj = engine::GameObject::Create("Label", canvas->transform());
    label = labelObj->AddComponent<engine::Text>();
    tips = labelObj->AddComponent<game::NameTips>();
    tips->Player = engine::Ref<kit::PlayerController>(player);
  }
  // Halfway to the enemy and 6 m wide and high, so it covers the straight line from the camera.
  engine::GameObject* Wall() {
    auto* wall = engine::GameObject::Create("Wall");
    wall->transform()->SetPosition({0, 0, 5});
    wall->AddComponent<engine::BoxCollider>()->size = glm::vec3(6, 6, 0.3f);
    return wall;
  }
  engine::GameObject* enemy = nullptr;
  kit::CharacterDamage* damage = nullptr;
  kit::NpcAI* ai = nullptr;
  engine::Text* label = nullptr;
  game::NameTips* tips = nullptr;
};

TEST_F(AimTest, LabelShowsTheAimedEnemysHealth) {
  // 37.9 of 100 is cut to 37%, not rounded to 38. One hit point hides the label, and an initial
  // value of 0 must give 100% instead of a division by zero.
  struct Case {
    float hp, initial;
    bool shown;
    const char* text;
  } cases[] = {
      {37.9f, 100.0f, true, "37%"}, {1.0f, 100.0f, false, ""}, {250.0f, 0.0f, true, "100%"}};
  for (auto c : cases) {
    damage->hitPoints = c.hp;
    damage->initialHitPoints = c.initial;
    // Emptied so that text from the previous case cannot satisfy the check.
    label->text.clear();
    Frames(1);
    EXPECT_EQ(label->enabled(), c.shown) << c.hp;
    if (c.shown) {
      EXPECT_EQ(label->text, c.text);
    }
  }
  damage->hitPoints = 50.0f;
  damage->initialHitPoints = 100.0f;
  Frames(1);
  EXPECT_EQ(label->color, glm::vec4(1, 0, 0, 1)) << "faction 3 is red";
  Wall();
  Frames(1);
  EXPECT_FALSE(label->enabled()) << "behind a wall";
}

TEST_F(AimTest, CrosshairEasesAThirdPerFrameAndTurnsOnlyWithAimAssist) {
  auto* hairObj = engine::GameObject::Create("CrossHair", canvas->transform());
  // Kept inactive until the mask and references are set, so the component never runs without them.
  hairObj->SetActive(false);
  auto* hair = hairObj->AddComponent<game::UICrossHair>();
  hair->EnemyMask = engine::LayerBit(kit::kLayerEnemyHit);
  hair->player = engine::Ref<kit::PlayerController>(player);
  hair->smoothLook = engine::Ref<kit::CameraLook>(look);
  hairObj->SetActive(true);
  // One frame to get started before the test moves the crosshair to a known offset.
  Frames(1);
  hairObj->transform()->rect.anchoredPosition = {90.0f, 0.0f};
  // The enemy off to the side a little: detection cast hits, the look is turned.
  enemy->transform()->SetPosition({0.6f, 0, 10});
  // At x 0.6 the 0.8 m wide box spans 0.2 to 1.0, so a thin ray straight ahead would miss it. The
  // enemy's centre lies about 3.4 degrees to the side, within the 0 to 10 allowed below.
  look->SetHorizontalAngle(0.0f);
  Frames(1);
  // A third of the 90 is removed in one frame: 90 - 30 = 60.
  EXPECT_NEAR(hairObj->transform()->rect.anchoredPosition.x, 60.0f, 1e-3f);
  EXPECT_TRUE(hair->TrackingEnemy());
  EXPECT_GT(look->horizontalAngle(), 0.0f);
  EXPECT_LT(look->horizontalAngle(), 10.0f);

  // A gun without aim assist: no detection, no turning.
  Gun0()->aimAssist = false;
  // Target and angle are cleared first, so a tracked enemy or a turn after the five frames could
  // only have come from the gun without aim assist.
  hair->m_CurrentTrackedEnemy.reset();
  look->SetHorizontalAngle(0.0f);
  Frames(5);
  EXPECT_FALSE(hair->TrackingEnemy());
  EXPECT_EQ(look->horizontalAngle(), 0.0f);
}

}  // namespace
}  // namespace hudtest
