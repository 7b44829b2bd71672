/*
 * Finds the character under the player's aim and shows its health as a percentage in a text label.
 * Update runs Track first, which stores the target in m_CurrentTrackedEnemy, and Display second,
 * which reads it, so a target found this frame is shown in the same frame. Display hides the label
 * when the target is gone, has no CharacterDamage on its root or is down to 1 hit point or less.
 */
#include "game/hud/NameTips.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/res/FieldReader.h"
#include "engine/scene3d/Camera.h"
#include "game/hud/AimQueries.h"
#include "kit/npc/CharacterDamage.h"
#include "kit/npc/NpcAI.h"
#include "kit/shooter/CameraControl.h"
#include "kit/shooter/PlayerController.h"
#include "kit/shooter/ShooterLayers.h"

namespace game {
namespace {

constexpr glm::vec4 kEnemyRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr glm::vec4 kAllyGreen{0.0f, 1.0f, 0.0f, 1.0f};

// The mask is read as a plain integer; when Get returns false, the caller's default stays.
void ReadMask(engine::FieldReader& r, const char* field, engine::LayerMask& out) {
  int v = 0;
  if (r.Get(field, v)) out = static_cast<engine::LayerMask>(v);
}

}  // namespace

void NameTips::Read(engine::FieldReader& r) {
  NF_FIELDS(r, Player, nameLable);
  ReadMask(r, "enemyMask", enemyMask);
  ReadMask(r, "IgnoreMask", IgnoreMask);
  NF_FIELDS(r, AssistedTargetingRadius);
}

void NameTips::Awake() {
  if (!nameLable) nameLable = engine::Ref<engine::Text>(gameObject()->GetComponent<engine::Text>());
}

void NameTips::Start() { m_PlayerCamera = engine::Ref<engine::Camera>(engine::Camera::main()); }

std::string NameTips::PercentText(float hitPoints, float initialHitPoints) {
  // A soldier without a starting health would divide by zero: show it as whole.
  float pct = initialHitPoints > 0.0f ? hitPoints / initialHitPoints * 100.0f : 100.0f;
  if (!std::isfinite(pct)) pct = 0.0f;
  // Health above the starting value is allowed: 150 of 100 gives 150%. The clamp also keeps the
  // number within int range before the cast, which drops the fraction.
  pct = std::clamp(pct, 0.0f, 1000.0f);
  return std::to_string(static_cast<int>(pct)) + "%";
}

void NameTips::Update() {
  Track();
  Display();
}

void NameTips::Track() {
  // The level's player when the layout names none.
  if (!Player)
    if (auto* control = kit::CameraControl::Main())
      Player = engine::Ref<kit::PlayerController>(control->player());
  auto* p = Player.get();
  // With the player dead the last target is kept and Display goes on showing it. A missing player
  // does not stop the search.
  if (p && p->hitPoints < 1.0f) return;
  if (!m_PlayerCamera) m_PlayerCamera = engine::Ref<engine::Camera>(engine::Camera::main());
  auto* cam = m_PlayerCamera.get();
  if (!cam) {
    m_CurrentTrackedEnemy.reset();
    return;
  }
  const glm::vec3 origin = cam->transform()->position();
  engine::RaycastHit hit;
  if (!engine::Physics::Instance().SphereCast(
          origin, AssistedTargetingRadius, cam->transform()->forward(), &hit,
          engine::Physics::kInfinity, enemyMask, engine::QueryTriggerInteraction::Ignore) ||
      !hit.gameObject) {
    m_CurrentTrackedEnemy.reset();
    return;
  }
  // The enemy layer is left out of the sight test, so colliders on it, the target's included, do
  // not count as cover.
  const engine::LayerMask sight =
      ~(IgnoreMask | enemyMask) & ~engine::LayerBit(kit::kLayerPlayerHit);
  if (aim::SightBlocked(origin, hit.gameObject, sight, p ? p->gameObject() : nullptr))
    m_CurrentTrackedEnemy.reset();
  else
    m_CurrentTrackedEnemy = engine::Ref<engine::GameObject>(hit.gameObject);
}

void NameTips::Display() {
  auto* label = nameLable.get();
  if (!label) return;
  auto* target = m_CurrentTrackedEnemy.get();
  auto* root = aim::RootOf(target);
  auto* damage = root ? root->GetComponent<kit::CharacterDamage>() : nullptr;
  // The negated comparison also hides the label when the health is NaN.
  if (!damage || !(damage->hitPoints > 1.0f)) {
    label->SetEnabled(false);
    return;
  }
  label->SetEnabled(true);
  if (auto* ai = root->GetComponent<kit::NpcAI>()) {
    // Other faction numbers leave the label in the colour it already has.
    if (ai->factionNum == 3) label->color = kEnemyRed;
    if (ai->factionNum == 1) label->color = kAllyGreen;
  }
  label->text = PercentText(damage->hitPoints, damage->initialHitPoints);
}

}  // namespace game
