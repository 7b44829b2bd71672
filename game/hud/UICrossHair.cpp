/*
 * Moves the crosshair picture and turns the player's view towards an enemy when aim assist
 * applies. Update picks a target with a narrow sphere cast, eases the picture towards
 * m_CrosshairNextPosition and then calls TrackEnemy, which checks the target with a second cast
 * and turns the view. With the default radii, 1 to pick and 2 to keep, a target near the edge is
 * not lost at once. Awake must run before any scaling or recolouring, because it stores the
 * original scale and colour that the later methods return to.
 */
#include "game/hud/UICrossHair.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/res/FieldReader.h"
#include "engine/scene3d/Camera.h"
#include "game/hud/AimQueries.h"
#include "kit/npc/CharacterDamage.h"
#include "kit/shooter/CameraControl.h"
#include "kit/shooter/CameraLook.h"
#include "kit/shooter/PlayerController.h"
#include "kit/shooter/WeaponBehavior.h"
#include "kit/shooter/WeaponHolder.h"
#include "kit/touch/TouchControls.h"
#include "kit/tween/Tween.h"

namespace game {
namespace {

// Share of the remaining turn made per second: a frame of 0.016 seconds covers 0.16 of it.
constexpr float kTurnRate = 10.0f;
constexpr float kRunScaleTime = 0.15f;

void ReadMask(engine::FieldReader& r, const char* field, engine::LayerMask& out) {
  int v = 0;
  if (r.Get(field, v)) out = static_cast<engine::LayerMask>(v);
}

// Degrees 0..360 of the turn about the vertical axis that faces `forward` (+Z at 0).
float YawOf(const glm::vec3& forward) {
  // With x before z, +Z gives 0 and +X gives 90; -X gives -90, which becomes 270 below.
  float yaw = glm::degrees(std::atan2(forward.x, forward.z));
  if (yaw < 0.0f) yaw += 360.0f;
  // Adding 360 to a tiny negative angle can round to exactly 360, which is returned as 0.
  return yaw >= 360.0f ? 0.0f : yaw;
}

}  // namespace

void UICrossHair::Read(engine::FieldReader& r) {
  NF_FIELDS(r, smoothLook);
  ReadMask(r, "IgnoreMask", IgnoreMask);
  ReadMask(r, "SceneMask", SceneMask);
  NF_FIELDS(r, EnemyColor, ColorChangeDuration);
  ReadMask(r, "EnemyMask", EnemyMask);
  NF_FIELDS(r, InteractIconSize, ScaleOnRun, ScaleMultiplier, AssistedTargeting,
            AssistedTargetingSpeed, AssistedTargetingRadius, AssistedTargetingTrackingRadius,
            AssistedTargetingFoldout, player, hairCrossCamera);
}

void UICrossHair::Awake() {
  m_Transform = transform();
  m_RectTransform = &m_Transform->rect;
  m_SceneObject = engine::Ref<engine::GameObject>(gameObject());
  m_Renderer = engine::Ref<engine::Image>(gameObject()->GetComponent<engine::Image>());
  if (auto* img = m_Renderer.get()) {
    m_DefaultColor = img->color;
    m_CachedTextureName = img->sprite;
  }
  m_PlayerCamera = engine::Ref<engine::Camera>(engine::Camera::main());
  m_CachedScale = m_Transform->localScale;
}

void UICrossHair::Start() {
  // The anchored position that puts the pivot on the centre of the parent's rectangle.
  const engine::Transform* parent = m_Transform->parent();
  // Without a parent the size is zero, and so is the centre. With both anchors at the lower left
  // corner of a 1920 by 1080 parent, the centre is (960, 540).
  const glm::vec2 size = parent ? parent->RectSize() : glm::vec2(0.0f);
  const glm::vec2 anchor = (m_RectTransform->anchorMin + m_RectTransform->anchorMax) * 0.5f;
  m_ScreenCenter = glm::vec3((glm::vec2(0.5f) - anchor) * size, m_RectTransform->anchoredZ);
}

// Looks the main camera up again when the stored reference is empty, so the result can still be
// null.
engine::Camera* UICrossHair::PlayerCamera() {
  if (!m_PlayerCamera) m_PlayerCamera = engine::Ref<engine::Camera>(engine::Camera::main());
  return m_PlayerCamera.get();
}

// A missing player counts as dead, which stops both picking and tracking.
float UICrossHair::PlayerHealth() const {
  auto* p = player.get();
  return p ? p->hitPoints : 0.0f;
}

// The answer comes from the collider itself; the map remembers it and is corrected when the two
// differ.
engine::GameObject* UICrossHair::EnemyOf(const engine::Collider* collider) {
  auto* obj = collider ? collider->gameObject() : nullptr;
  auto& cached = m_Enemies[collider];
  // A freed collider's address may come back for another one: trust the cache only if it agrees.
  if (cached.get() != obj) cached = engine::Ref<engine::GameObject>(obj);
  return obj;
}

// The alpha of the chosen colour is replaced, so visibility depends on m_ShowCrosshair alone.
glm::vec4 UICrossHair::m_CrosshairColor() const {
  glm::vec4 c = m_Tracking ? EnemyColor : m_DefaultColor;
  c.a = m_ShowCrosshair ? 1.0f : 0.0f;
  return c;
}

void UICrossHair::Update() {
  // The level's player and its look when the layout names none.
  if (!player)
    if (auto* control = kit::CameraControl::Main())
      player = engine::Ref<kit::PlayerController>(control->player());
  if (!smoothLook)
    if (auto* pc = player.get()) smoothLook = engine::Ref<kit::CameraLook>(pc->look());
  auto* p = player.get();
  auto* holder = p ? p->weaponHolder() : nullptr;
  auto* gun = holder ? holder->CurrentWeaponBehavior() : nullptr;
  m_Interacting = gun && gun->aimAssist;

  auto* cam = PlayerCamera();
  // A cast that hits nothing keeps the earlier target; letting go of it is left to TrackEnemy.
  if (m_Interacting && PlayerHealth() >= 1.0f && cam) {
    engine::RaycastHit hit;
    if (engine::Physics::Instance().SphereCast(
            cam->transform()->position(), AssistedTargetingRadius, cam->transform()->forward(),
            &hit, engine::Physics::kInfinity, EnemyMask, engine::QueryTriggerInteraction::Ignore) &&
        hit.collider)
      m_CurrentTrackedEnemy = engine::Ref<engine::GameObject>(EnemyOf(hit.collider));
  }
  auto* tracked = m_CurrentTrackedEnemy.get();
  if (!tracked) m_CrosshairNextPosition = m_ScreenCenter;

  if (tracked) {
    // A dead enemy freezes the crosshair until another one is detected.
    auto* damage = tracked->GetComponentInParent<kit::CharacterDamage>();
    // Returning here also skips TrackEnemy, so the target and m_Tracking stay as they are.
    if (damage && damage->hitPoints <= 0.0f) return;
  }

  // At the default speed of 20 a frame of 0.016 seconds covers 0.32 of the remaining distance. The
  // upper limit stops frames longer than 0.05 seconds from overshooting.
  const float k = std::clamp(engine::Time::deltaTime() * AssistedTargetingSpeed, 0.0f, 1.0f);
  glm::vec2& pos = m_RectTransform->anchoredPosition;
  pos += (glm::vec2(m_CrosshairNextPosition) - pos) * k;

  TrackEnemy();
}

void UICrossHair::TrackEnemy() {
  m_Tracking = false;
  auto* tracked = m_CurrentTrackedEnemy.get();
  auto* cam = PlayerCamera();
  // Leaving here keeps the target, so tracking can resume once the conditions hold again.
  if (!tracked || !m_Interacting || PlayerHealth() < 1.0f || !cam) return;
  auto* camT = cam->transform();
  const glm::vec3 origin = camT->position();
  const auto hits = engine::Physics::Instance().SphereCastAll(
      origin, AssistedTargetingTrackingRadius, camT->forward(), engine::Physics::kInfinity,
      EnemyMask, engine::QueryTriggerInteraction::Ignore);
  for (const auto& hit : hits) {
    if (EnemyOf(hit.collider) != tracked) continue;
    m_Tracking = true;
    auto& touch = kit::TouchControls::Instance();
    // Assist waits until the movement stick is at zero on both axes.
    const bool still =
        touch.GetAxis(kit::DesktopFeed::kMoveJoystick, kit::Axis::Vertical) == 0.0f &&
        touch.GetAxis(kit::DesktopFeed::kMoveJoystick, kit::Axis::Horizontal) == 0.0f;
    auto* look = smoothLook.get();
    // The enemy already counts as tracked at this point, even if the view is not turned.
    if (!AssistedTargeting || !still || !look) continue;
    auto* root = aim::RootOf(tracked);
    auto* first = root ? root->GetComponentInChildren<engine::Collider>() : nullptr;
    if (!first) continue;
    const glm::vec3 to = first->bounds().center - origin;
    // A direction of almost no length cannot be normalised; the negated test also rejects NaN.
    if (!(glm::length(to) > 1e-4f)) continue;
    const glm::quat target = glm::quatLookAtLH(glm::normalize(to), glm::vec3(0, 1, 0));
    const float t = std::clamp(engine::Time::deltaTime() * kTurnRate, 0.0f, 1.0f);
    const glm::quat blend = glm::slerp(camT->rotation(), target, t);
    // The blended rotation is reduced to its heading, so the assist leaves the vertical angle to
    // the player.
    look->SetHorizontalAngle(YawOf(blend * glm::vec3(0, 0, 1)));
  }
  // The target was not among the hits, so it is dropped and the next Update aims the picture at
  // the centre again.
  if (!m_Tracking) m_CurrentTrackedEnemy.reset();
}

void UICrossHair::HandleCrosshairColor() {
  const glm::vec4 c = m_CrosshairColor();
  // An Image fades over ColorChangeDuration and is left alone while the crosshair is hidden; a
  // RawImage takes the colour at once.
  if (m_ShowCrosshair)
    if (auto* img = m_Renderer.get())
      m_ColorHandle = kit::Tween::Color(img, c, ColorChangeDuration);
  if (auto* raw = gameObject()->GetComponent<engine::RawImage>()) raw->color = c;
}

void UICrossHair::OnStart_Run() {
  // The running scale tween is stopped first so that two do not pull on the same object. The goal
  // comes from the stored scale, not the current one, so repeated runs do not add up: 1 goes to
  // 1.25 each time by default.
  m_ScaleCrosshairHandle.Stop();
  m_ScaleCrosshairHandle =
      kit::Tween::Scale(gameObject(), m_CachedScale * ScaleMultiplier, kRunScaleTime);
}

void UICrossHair::OnStop_Run() {
  m_ScaleCrosshairHandle.Stop();
  m_ScaleCrosshairHandle = kit::Tween::Scale(gameObject(), m_CachedScale, kRunScaleTime);
}

}  // namespace game
