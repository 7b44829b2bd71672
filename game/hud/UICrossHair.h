#pragma once
// The crosshair in the middle of the screen and the aim assist: while the player holds a gun
// with aim assist and stands still, the view turns towards the enemy in front of it. The
// picture eases back to the screen centre every frame.
#include <glm/glm.hpp>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "kit/shooter/ShooterLayers.h"
#include "kit/tween/TweenHandle.h"

namespace engine {
class Camera;
class Collider;
}  // namespace engine
namespace kit {
class CameraLook;
class PlayerController;
}  // namespace kit

namespace game {

class UICrossHair : public engine::Component {
  NF_COMPONENT(UICrossHair)
 public:
  engine::Ref<kit::CameraLook> smoothLook;
  engine::Transform* m_Transform = nullptr;
  engine::LayerMask IgnoreMask = engine::LayerBit(engine::kLayerIgnoreRaycast);
  engine::LayerMask SceneMask = engine::LayerBit(kit::kLayerScene);
  glm::vec4 EnemyColor{1.0f, 0.0f, 0.0f, 1.0f};
  float ColorChangeDuration = 0.25f;
  engine::LayerMask EnemyMask = 13;
  float InteractIconSize = 2.0f;
  bool ScaleOnRun = true;
  float ScaleMultiplier = 1.25f;
  bool AssistedTargeting = true;
  float AssistedTargetingSpeed = 20.0f;
  float AssistedTargetingRadius = 1.0f;
  float AssistedTargetingTrackingRadius = 2.0f;
  bool AssistedTargetingFoldout = false;
  engine::Ref<engine::Image> m_Renderer;
  engine::Ref<engine::GameObject> m_SceneObject;
  glm::vec4 m_DefaultColor{1.0f};
  engine::Ref<engine::Camera> m_PlayerCamera;
  glm::vec3 m_ScreenCenter{0.0f};
  glm::vec3 m_CachedScale{1.0f};
  std::string m_CachedTextureName;
  // Collider -> its object. Keys are only compared, never followed.
  std::map<const engine::Collider*, engine::Ref<engine::GameObject>> m_Enemies;
  glm::vec3 m_CrosshairNextPosition{0.0f};
  engine::Ref<engine::GameObject> m_CurrentTrackedEnemy;
  bool m_Tracking = false;
  bool m_ShowCrosshair = true;
  bool m_Interacting = false;
  kit::TweenHandle m_ColorHandle, m_ScaleCrosshairHandle;
  engine::RectData* m_RectTransform = nullptr;
  engine::Ref<kit::PlayerController> player;
  engine::Ref<engine::Camera> hairCrossCamera;

  void Read(engine::FieldReader& r) override;
  void Awake() override;
  void Start() override;
  void Update() override;

  virtual bool TrackingEnemy() const { return m_Tracking; }
  virtual glm::vec4 m_CrosshairColor() const;
  virtual void HandleCrosshairColor();
  virtual void TrackEnemy();
  virtual void OnStart_Climb() { DisplayCrosshair(false); }
  virtual void OnStop_Climb() { DisplayCrosshair(true); }
  virtual void OnStart_Zoom() { DisplayCrosshair(false); }
  virtual void OnStop_Zoom() { DisplayCrosshair(true); }
  virtual void OnStart_Run();
  virtual void OnStop_Run();
  virtual void DisplayCrosshair(bool val) { m_ShowCrosshair = val; }

 private:
  engine::GameObject* EnemyOf(const engine::Collider* collider);
  engine::Camera* PlayerCamera();
  float PlayerHealth() const;
};

}  // namespace game
