#pragma once
// The body of a soldier or zombie, built from boxes as child objects of its root: hips, torso,
// head, two-part arms and legs, a gun in hand. Coloured by faction and posed every frame from
// the NpcAI's pose: idle, walking and running with swinging legs, shooting with the gun raised
// and a small kick, and falling over when it dies. Without an NpcAI it stands idle.
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/res/ComponentRegistry.h"
#include "kit/npc/NpcAI.h"
#include "kit/visual/GunModels.h"

namespace engine {
class Transform;
}

namespace kit {

class SoldierFigure : public engine::Component {
  NF_COMPONENT(SoldierFigure)
 public:
  int faction = 0;            // 0: the NpcAI's factionNum (3 without one)
  bool zombie = false;        // also when the NpcAI is a zombie
  glm::vec4 bodyColor{0.0f};  // alpha 0: the faction's camouflage
  glm::vec4 skinColor{0.0f};  // alpha 0: by faction
  std::string gun;            // model name; empty: a rifle (zombies: none); "none": unarmed
  float height = 1.85f;       // the figure is scaled to this
  // Shown always when set (menus, the shop, tests); else the NpcAI's pose.
  std::optional<NpcPose> pose;

  void Read(engine::FieldReader& r) override;
  void Start() override;
  void LateUpdate() override;
  // Builds the parts again (after changing the fields above).
  void Rebuild();

  NpcPose shownPose() const { return _pose; }
  bool isZombie() const;
  int shownFaction() const;
  // A part by name: Figure, Hips, Torso, Head, Helmet, ArmL/R, ForearmL/R, LegL/R, ShinL/R, Gun.
  engine::GameObject* Part(std::string_view name) const;
  // How far over the body has fallen, 0 standing to 1 lying.
  float fallen() const { return _fall; }

 private:
  struct Rig {
    engine::Transform *figure = nullptr, *hips = nullptr, *torso = nullptr, *head = nullptr,
                      *armL = nullptr, *foreL = nullptr, *armR = nullptr, *foreR = nullptr,
                      *legL = nullptr, *shinL = nullptr, *legR = nullptr, *shinR = nullptr,
                      *gun = nullptr;
  };
  void Build();
  void Pose(float dt);
  void ReachArm(engine::Transform* arm, engine::Transform* fore, glm::vec3 shoulder,
                glm::vec3 target, glm::vec3 pole);
  NpcPose ReadPose() const;
  float MeasuredSpeed(float dt);

  Rig _rig;
  engine::Ref<engine::GameObject> _root;
  GunFamily _family = GunFamily::Rifle;
  bool _armed = true;
  NpcPose _pose = NpcPose::Idle;
  float _phase = 0.0f;  // walk cycle, radians
  float _fall = 0.0f;
  float _aim = 0.0f;        // 0 gun at the ready, 1 raised to the shoulder
  float _moveBlend = 0.0f;  // 0 standing, 1 full stride
  float _speed = 0.0f;
  float _clock = 0.0f;
  glm::vec3 _lastPos{0.0f};
  bool _havePos = false;
};

}  // namespace kit
