/*
 * Builds a jointed body of child objects once, then turns its joints every frame to show the
 * current pose. Build picks colours, textures and the gun, creates the parts and stores raw
 * transform pointers in _rig. LateUpdate passes the frame time to Pose, which reads the pose,
 * measures ground speed, and sets legs, hips, torso, head, gun and arms in that order. The arms
 * come last because an armed figure's hands are worked out from where the gun was just placed.
 * Looks are read only while building, so a changed colour, gun or height needs Rebuild.
 */
#include "kit/visual/SoldierFigure.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/MeshBuilders.h"
#include "engine/res/ContentBuilder.h"
#include "engine/res/FieldReader.h"
#include "engine/scene3d/MeshRenderer.h"

namespace kit {
namespace {

using engine::MeshPart;

// Body sizes, metres, for a 1.85 m figure. Bones hang down -Y from their joints.
constexpr float kHipsY = 0.97f;
// The lengths add up to soles on the ground: hips at 0.97, less 0.05 to the leg joint, 0.44 of
// thigh and 0.48 down to the bottom of the boot, gives 0. The arm lengths also feed ReachArm, so
// changing one means changing its mesh too.
constexpr float kThigh = 0.44f, kUpperArm = 0.3f, kForearm = 0.29f;
// In the torso's space. Build places the arm joints here and Pose solves the arms from the same
// points, so the two must stay equal.
const glm::vec3 kShoulderL{-0.25f, 0.45f, 0.0f}, kShoulderR{0.25f, 0.45f, 0.0f};
constexpr float kStandHeight = 1.85f;

glm::mat4 At(glm::vec3 p, glm::vec3 scale = glm::vec3(1.0f)) {
  return glm::scale(glm::translate(glm::mat4(1.0f), p), scale);
}

MeshPart Box(glm::vec3 size, glm::vec3 at, float shade = 1.0f) {
  return {engine::MakeBox(size), At(at), glm::vec4(glm::vec3(shade), 1.0f)};
}

// Shared by every figure; vertex shades give vests, boots and gloves their darker tone while
// the material carries the faction's colour.
void RegisterPartMeshes() {
  // The meshes are registered under fixed names, so one pass serves every later figure. Each limb
  // is modelled with its joint at the origin, which is why turning the object bends the body
  // there.
  static bool done = false;
  if (done) return;
  done = true;
  using engine::MeshRenderer;
  MeshRenderer::RegisterMesh("figure_pelvis",
                             engine::Combine({Box({0.34f, 0.2f, 0.22f}, {0, -0.03f, 0}),
                                              Box({0.36f, 0.05f, 0.24f}, {0, 0.06f, 0}, 0.45f)}));
  MeshRenderer::RegisterMesh(
      "figure_torso",
      engine::Combine({Box({0.4f, 0.5f, 0.24f}, {0, 0.25f, 0}),
                       Box({0.43f, 0.3f, 0.28f}, {0, 0.3f, 0}, 0.7f),            // vest
                       Box({0.09f, 0.1f, 0.05f}, {-0.11f, 0.2f, 0.155f}, 0.6f),  // pouches
                       Box({0.09f, 0.1f, 0.05f}, {0.0f, 0.2f, 0.155f}, 0.6f),
                       Box({0.09f, 0.1f, 0.05f}, {0.11f, 0.2f, 0.155f}, 0.6f),
                       Box({0.3f, 0.2f, 0.06f}, {0, 0.3f, -0.16f}, 0.6f)}));  // pack
  MeshRenderer::RegisterMesh(
      "figure_head",
      engine::Combine(
          {{engine::MakeCylinder(0.055f, 0.12f, 10), At({0, 0.05f, 0}), glm::vec4(1)},
           {engine::MakeSphere(0.115f, 16), At({0, 0.17f, 0}, {0.92f, 1.05f, 1.0f}), glm::vec4(1)},
           Box({0.035f, 0.018f, 0.02f}, {-0.042f, 0.185f, 0.1f}, 0.15f),  // eyes
           Box({0.035f, 0.018f, 0.02f}, {0.042f, 0.185f, 0.1f}, 0.15f),
           Box({0.025f, 0.04f, 0.03f}, {0, 0.155f, 0.115f}, 0.85f)}));  // nose
  MeshRenderer::RegisterMesh(
      "figure_helmet",
      engine::Combine(
          {{engine::MakeSphere(0.135f, 16), At({0, 0.245f, -0.005f}, {1.0f, 0.68f, 1.06f}),
            glm::vec4(1)},
           {engine::MakeCylinder(0.148f, 0.02f, 16), At({0, 0.205f, -0.005f}), glm::vec4(0.8f)}}));
  MeshRenderer::RegisterMesh(
      "figure_upperarm",
      engine::Combine({Box({0.11f, 0.3f, 0.12f}, {0, -0.14f, 0}),
                       {engine::MakeSphere(0.075f, 10), At({0, -0.02f, 0}), glm::vec4(1)}}));
  MeshRenderer::RegisterMesh(
      "figure_forearm", engine::Combine({Box({0.095f, 0.25f, 0.1f}, {0, -0.125f, 0}),
                                         Box({0.08f, 0.09f, 0.09f}, {0, -0.29f, 0.0f}, 0.3f)}));
  MeshRenderer::RegisterMesh("figure_thigh",
                             engine::Combine({Box({0.15f, 0.44f, 0.16f}, {0, -0.22f, 0})}));
  MeshRenderer::RegisterMesh(
      "figure_shin", engine::Combine({Box({0.13f, 0.36f, 0.14f}, {0, -0.18f, 0}),
                                      Box({0.14f, 0.12f, 0.27f}, {0, -0.42f, 0.04f}, 0.22f)}));
}

struct Look {
  std::string texture;
  glm::vec4 body{1.0f};
  glm::vec4 skin{0.86f, 0.67f, 0.53f, 1.0f};
};

// Covers a share of the remaining distance each frame. The cap at 1 prevents overshoot on long
// frames: at rate 8, any step of 0.125 s or more lands exactly on the target.
float Approach(float from, float to, float rate, float dt) {
  return from + (to - from) * std::min(1.0f, rate * dt);
}

// The negated test also catches NaN, so a direction without usable length gives no rotation
// instead of a division by zero. Only the second vector is checked; the first must have length.
glm::quat FromTo(glm::vec3 from, glm::vec3 to) {
  const float len = glm::length(to);
  if (!(len > 1e-6f)) return glm::quat(1, 0, 0, 0);
  return glm::rotation(glm::normalize(from), to / len);
}

// With +Z ahead, a positive X angle tips an upright part forward, swings a hanging bone backward
// and points a barrel down. The signs in Pose follow from this.
glm::quat Euler(float xDeg, float yDeg = 0.0f, float zDeg = 0.0f) {
  return glm::quat(glm::radians(glm::vec3(xDeg, yDeg, zDeg)));
}

// Where each hand holds a gun of this family, in the gun's space.
void Grips(GunFamily f, glm::vec3& right, glm::vec3& left) {
  // The right hand holds the same spot on every family; only the left hand's place varies, and
  // families without a case share the rifle's.
  right = {0.0f, -0.05f, -0.03f};
  switch (f) {
    case GunFamily::Pistol:
      left = {-0.03f, -0.06f, -0.01f};
      break;
    case GunFamily::Smg:
      left = {0.0f, -0.06f, 0.12f};
      break;
    case GunFamily::Shotgun:
      left = {0.0f, -0.01f, 0.3f};
      break;
    case GunFamily::Sniper:
      left = {0.0f, -0.03f, 0.26f};
      break;
    case GunFamily::MachineGun:
      left = {0.0f, -0.02f, 0.34f};
      break;
    case GunFamily::GrenadeLauncher:
      left = {0.0f, -0.03f, 0.2f};
      break;
    default:
      left = {0.0f, -0.02f, 0.3f};
      break;
  }
}

}  // namespace

void SoldierFigure::Read(engine::FieldReader& r) {
  NF_FIELDS(r, faction, zombie, bodyColor, skinColor, gun, height);
  int p = -1;
  // An absent or unknown name leaves the pose unset, so the NpcAI keeps control. The numbers are
  // cast straight to NpcPose and must match its enumerators.
  if (r.GetNamed("pose", p, {{"Idle", 0}, {"Walk", 1}, {"Run", 2}, {"Shoot", 3}, {"Die", 4}}) &&
      p >= 0 && p <= 4)
    pose = static_cast<NpcPose>(p);
}

bool SoldierFigure::isZombie() const {
  if (zombie) return true;
  const NpcAI* ai = gameObject() ? gameObject()->GetComponent<NpcAI>() : nullptr;
  return ai && ai->zombie;
}

int SoldierFigure::shownFaction() const {
  if (faction != 0) return faction;
  const NpcAI* ai = gameObject() ? gameObject()->GetComponent<NpcAI>() : nullptr;
  return ai ? ai->factionNum : 3;
}

void SoldierFigure::Start() {
  if (!_root) Build();
}

void SoldierFigure::Rebuild() {
  if (auto* g = _root.get()) {
    // Gone at once, so the new parts do not draw beside the old for a frame.
    g->SetActive(false);
    engine::Destroy(g);
  }
  _root.reset();
  // _rig holds raw pointers into the tree just destroyed, so they are cleared before Build fills
  // them again.
  _rig = {};
  Build();
}

// Gives null before the first build. An undead figure is built without a Helmet and an unarmed one
// without a Gun.
engine::GameObject* SoldierFigure::Part(std::string_view name) const {
  engine::GameObject* root = _root.get();
  if (!root) return nullptr;
  if (name == "Figure") return root;
  return engine::FindDeepChild(root, std::string(name));
}

void SoldierFigure::Build() {
  RegisterPartMeshes();
  const bool undead = isZombie();
  Look look;
  if (undead) {
    look.texture = "rags";
    look.skin = {0.55f, 0.68f, 0.42f, 1.0f};
  } else if (shownFaction() == 1) {
    look.texture = "camo";
  } else {
    look.texture = "camo_red";
    look.skin = {0.8f, 0.6f, 0.47f, 1.0f};
  }
  // An explicit body colour replaces the camouflage or rags entirely, because the texture name is
  // cleared with it. The skin colour is overridden separately, for zombies too.
  if (bodyColor.a > 0.0f) {
    look.texture.clear();
    look.body = bodyColor;
  }
  if (skinColor.a > 0.0f) look.skin = skinColor;

  auto* root = engine::GameObject::Create("Figure", transform());
  _root = engine::Ref<engine::GameObject>(root);
  // Everything below is laid out at the standard size and scaled here: a height of 0.925 gives
  // 0.5. The floor of 0.2 keeps a zero or negative height from collapsing or mirroring the body.
  const float s = std::max(0.2f, height / kStandHeight);
  root->transform()->localScale = glm::vec3(s);

  auto joint = [](engine::GameObject* parent, const char* name, glm::vec3 at) {
    auto* g = engine::GameObject::Create(name, parent->transform());
    g->transform()->localPosition = at;
    return g;
  };
  auto dress = [&](engine::GameObject* g, const char* mesh, bool skin) {
    auto* mr = g->AddComponent<engine::MeshRenderer>();
    mr->mesh = mesh;
    mr->color = skin ? look.skin : look.body;
    if (!skin) mr->texture = look.texture;
    return mr;
  };

  auto* hips = joint(root, "Hips", {0, kHipsY, 0});
  dress(hips, "figure_pelvis", false);
  auto* torso = joint(hips, "Torso", {0, 0.08f, 0});
  dress(torso, "figure_torso", false);
  auto* head = joint(torso, "Head", {0, 0.5f, 0});
  dress(head, "figure_head", true);
  if (!undead) {
    auto* helmet = joint(head, "Helmet", {0, 0, 0});
    auto* mr = dress(helmet, "figure_helmet", false);
    mr->color = glm::vec4(glm::vec3(mr->color) * 0.8f, mr->color.a);
  }
  auto* armL = joint(torso, "ArmL", kShoulderL);
  dress(armL, "figure_upperarm", false);
  auto* foreL = joint(armL, "ForearmL", {0, -kUpperArm, 0});
  dress(foreL, "figure_forearm", false);
  auto* armR = joint(torso, "ArmR", kShoulderR);
  dress(armR, "figure_upperarm", false);
  auto* foreR = joint(armR, "ForearmR", {0, -kUpperArm, 0});
  dress(foreR, "figure_forearm", false);
  auto* legL = joint(hips, "LegL", {-0.1f, -0.05f, 0});
  dress(legL, "figure_thigh", false);
  auto* shinL = joint(legL, "ShinL", {0, -kThigh, 0});
  dress(shinL, "figure_shin", false);
  auto* legR = joint(hips, "LegR", {0.1f, -0.05f, 0});
  dress(legR, "figure_thigh", false);
  auto* shinR = joint(legR, "ShinR", {0, -kThigh, 0});
  dress(shinR, "figure_shin", false);

  // "none" disarms anyone, while an empty name disarms only the undead; the living then get a
  // rifle.
  _armed = !(gun == "none" || (undead && gun.empty()));
  _family = GunFamily::Rifle;
  if (_armed) {
    auto* g = joint(torso, "Gun", {0.13f, 0.18f, 0.28f});
    auto* mr = g->AddComponent<engine::MeshRenderer>();
    const std::string model = gun.empty() ? "rifle" : gun;
    // An unknown name leaves the family as Rifle, in step with the rifle mesh that MeshNameFor
    // gives for it, so the grips suit the gun shown.
    if (auto f = GunModels::FamilyByName(model)) _family = *f;
    mr->mesh = GunModels::MeshNameFor(model);
    _rig.gun = g->transform();
  }

  _rig.figure = root->transform();
  _rig.hips = hips->transform();
  _rig.torso = torso->transform();
  _rig.head = head->transform();
  _rig.armL = armL->transform();
  _rig.foreL = foreL->transform();
  _rig.armR = armR->transform();
  _rig.foreR = foreR->transform();
  _rig.legL = legL->transform();
  _rig.shinL = shinL->transform();
  _rig.legR = legR->transform();
  _rig.shinR = shinR->transform();
  _fall = 0.0f;
  // Dropping the remembered position keeps the first measurement after a build from counting as
  // movement. The zero-length Pose then sets the joints at once, so the figure does not first
  // appear with its limbs hanging straight.
  _havePos = false;
  Pose(0.0f);
}

NpcPose SoldierFigure::ReadPose() const {
  if (pose) return *pose;
  const NpcAI* ai = gameObject()->GetComponent<NpcAI>();
  return ai ? ai->pose() : NpcPose::Idle;
}

// Ground speed from the change in x and z, smoothed; 0.05 m in a 1/60 s frame reads as 3 m/s.
// Height is ignored, so falling does not drive the legs.
float SoldierFigure::MeasuredSpeed(float dt) {
  const glm::vec3 p = transform()->position();
  if (_havePos && dt > 1e-5f) {
    const glm::vec2 d(p.x - _lastPos.x, p.z - _lastPos.z);
    const float v = glm::length(d) / dt;
    // A teleport (pooled soldier placed again) is not a stride.
    if (v < 30.0f) _speed = Approach(_speed, v, 8.0f, dt);
  }
  // Stored even when the jump was rejected, so the next frame measures from the new place.
  _lastPos = p;
  _havePos = true;
  return _speed;
}

void SoldierFigure::LateUpdate() {
  if (!_root) Build();
  if (!_rig.figure) return;
  Pose(engine::Time::deltaTime());
}

// Shoulder, target and pole are all in the torso's space, the parent space of the upper arm. The
// law of cosines gives the angle at the shoulder, and the pole only chooses which way the elbow
// points.
void SoldierFigure::ReachArm(engine::Transform* arm, engine::Transform* fore, glm::vec3 shoulder,
                             glm::vec3 target, glm::vec3 pole) {
  // Two bones meet the target with the elbow bent towards the pole.
  const float a = kUpperArm, b = kForearm;
  glm::vec3 t = target - shoulder;
  float d = glm::length(t);
  // A target on the shoulder has no direction, so the arm hangs down instead.
  if (!(d > 1e-4f)) t = {0, -1, 0}, d = 1.0f;
  const glm::vec3 dir = t / d;
  // Keeps the three lengths a real triangle, here between 0.011 and 0.589 m. A hand target farther
  // away is pointed at with a nearly straight arm, not reached.
  d = std::clamp(d, std::abs(a - b) + 1e-3f, a + b - 1e-3f);
  // For a target 0.5 m away this is (0.09 + 0.25 - 0.0841) / 0.3 = 0.853, so the upper arm turns
  // about 31 degrees off the straight line to the hand.
  const float cosA = std::clamp((a * a + d * d - b * b) / (2.0f * a * d), -1.0f, 1.0f);
  // Only the part of the pole at right angles to the arm's line can bend the elbow. When the pole
  // lies along that line nothing is left, and straight down is used in its place.
  glm::vec3 side = pole - glm::dot(pole, dir) * dir;
  if (glm::length(side) < 1e-4f) side = glm::vec3(0, -1, 0) - dir.y * dir;
  side = glm::normalize(side);
  const float sinA = std::sqrt(1.0f - cosA * cosA);
  const glm::vec3 upper = dir * cosA + side * sinA;
  const glm::vec3 elbow = upper * a;
  const glm::vec3 lower = dir * d - elbow;
  const glm::quat upperRot = FromTo({0, -1, 0}, upper);
  arm->localRotation = upperRot;
  // The forearm is a child of the upper arm, so the parent's turn is taken out first; otherwise it
  // would be applied twice.
  fore->localRotation = glm::inverse(upperRot) * FromTo({0, -1, 0}, lower);
}

void SoldierFigure::Pose(float dt) {
  const NpcPose shown = ReadPose();
  _pose = shown;
  _clock += dt;
  const bool undead = isZombie();
  const float speed = MeasuredSpeed(dt);
  const bool moving = shown == NpcPose::Walk || shown == NpcPose::Run;
  const bool running = shown == NpcPose::Run;

  // Falling over: slow at first, then faster, as a body drops.
  if (shown == NpcPose::Die) {
    // The fall takes 0.6 s and is squared below: after 0.3 s it is half done in time, but the body
    // has tipped only 22 of its 88 degrees. Any other pose stands the figure up at once.
    _fall = std::min(1.0f, _fall + dt / 0.6f);
  } else {
    _fall = 0.0f;
  }
  const float drop = _fall * _fall;
  _rig.figure->localRotation = Euler(-88.0f * drop);
  // The body tips backward about its feet. The lift brings the pack, which would end about 0.14 m
  // under the ground, back to its surface.
  _rig.figure->localPosition = {0, 0.14f * drop, 0};

  // Stride: the cycle follows the ground covered so the feet do not slide.
  float stride = running ? 2.0f : 1.4f;
  float v = speed;
  // A figure told to walk or run without changing place, as with a fixed pose in a menu, steps on
  // the spot at a made-up speed.
  if (moving && v < 0.3f) v = running ? 4.0f : 1.8f;
  if (!moving) v = 0.0f;
  // One full cycle per stride length: walking at 2.8 m/s with a 1.4 m stride gives two cycles a
  // second. Wrapping keeps the phase small however long the figure lives.
  _phase = std::fmod(_phase + v / stride * glm::two_pi<float>() * dt, glm::two_pi<float>());
  _moveBlend = Approach(_moveBlend, moving && shown != NpcPose::Die ? 1.0f : 0.0f, 8.0f, dt);
  const float amp = (running ? 40.0f : 26.0f) * _moveBlend;
  const float sw = std::sin(_phase);
  // A knee bends only during the half cycle in which its leg swings forward, and stays straight
  // while the leg goes back. At a full run it reaches 52 degrees.
  const float kneeL = std::max(0.0f, std::cos(_phase)) * amp * 1.3f;
  const float kneeR = std::max(0.0f, -std::cos(_phase)) * amp * 1.3f;
  // Dying knees buckle.
  const float buckle = 25.0f * drop;
  _rig.legL->localRotation = Euler(-amp * sw - buckle);
  _rig.shinL->localRotation = Euler(kneeL + buckle * 1.5f);
  _rig.legR->localRotation = Euler(amp * sw - buckle);
  _rig.shinR->localRotation = Euler(kneeR + buckle * 1.5f);
  // The body is highest as the legs pass each other and lowest at full spread, so it rises twice
  // per cycle.
  _rig.hips->localPosition = {0, kHipsY + 0.035f * _moveBlend * std::abs(std::cos(_phase)), 0};

  const float breathe = std::sin(_clock * 1.7f) * 1.2f;
  const float lean = (running ? 12.0f : 3.0f) * _moveBlend + (undead ? 14.0f : 0.0f);
  _rig.torso->localRotation = Euler(lean + breathe * (1.0f - _moveBlend), 4.0f * sw * _moveBlend);

  const bool shooting = shown == NpcPose::Shoot;
  _aim = Approach(_aim, shooting ? 1.0f : 0.0f, 10.0f, dt);
  // The head takes back 60 percent of the torso's lean to keep looking ahead: a 12 degree running
  // lean is countered by 7.2.
  _rig.head->localRotation = Euler(-lean * 0.6f + 6.0f * _aim);

  if (undead || !_armed) {
    // Arms reach ahead; zombies claw when they strike.
    const float claw = shooting ? 0.12f * std::sin(_clock * 12.0f) : 0.0f;
    const float swing = 0.06f * sw * _moveBlend;
    const float reach = undead ? 1.0f : 0.0f;
    const glm::vec3 handL =
        glm::mix(glm::vec3(-0.3f, 0.05f, 0.05f), glm::vec3(-0.2f, 0.42f, 0.52f + claw), reach) +
        glm::vec3(0, 0, swing);
    const glm::vec3 handR =
        glm::mix(glm::vec3(0.3f, 0.05f, -0.05f), glm::vec3(0.2f, 0.4f, 0.5f - claw), reach) -
        glm::vec3(0, 0, swing);
    ReachArm(_rig.armL, _rig.foreL, kShoulderL, handL, {-1, -1, -0.5f});
    ReachArm(_rig.armR, _rig.foreR, kShoulderR, handR, {1, -1, -0.5f});
    // The gun steps below need _rig.gun, which is null for an unarmed figure.
    return;
  }

  // The gun: at the ready, or raised to the shoulder with a kick every few tenths.
  const bool pistol = _family == GunFamily::Pistol;
  // These positions are in the torso's space, so the gun follows the lean and sway set above.
  const glm::vec3 ready = pistol ? glm::vec3(0.1f, 0.12f, 0.32f) : glm::vec3(0.12f, 0.17f, 0.27f);
  const glm::vec3 raised = pistol ? glm::vec3(0.06f, 0.38f, 0.5f) : glm::vec3(0.1f, 0.37f, 0.2f);
  const float readyPitch = pistol ? 35.0f : 22.0f, readyYaw = -18.0f;
  const float period = _family == GunFamily::MachineGun ? 0.11f : 0.16f;
  // Jumps to 1 at the start of each period and dies away with the cube, to 0.125 halfway through.
  // It runs on the figure's own clock, not on shots actually fired.
  const float kick = shooting ? std::pow(1.0f - std::fmod(_clock, period) / period, 3.0f) : 0.0f;
  const float bob = 0.015f * _moveBlend * std::sin(_phase * 2.0f);
  glm::vec3 gunPos = glm::mix(ready, raised, _aim) + glm::vec3(0, bob, -0.035f * kick * _aim);
  _rig.gun->localPosition = gunPos;
  _rig.gun->localRotation = Euler(glm::mix(readyPitch, -2.0f, _aim) - 5.0f * kick * _aim,
                                  glm::mix(readyYaw, -3.0f, _aim));

  glm::vec3 gripR, gripL;
  Grips(_family, gripR, gripL);
  // The grips are turned and moved with the gun, which keeps both hands on it through bob, kick
  // and raising.
  const glm::vec3 handR = gunPos + _rig.gun->localRotation * gripR;
  const glm::vec3 handL = gunPos + _rig.gun->localRotation * gripL;
  ReachArm(_rig.armR, _rig.foreR, kShoulderR, handR, {1, -1, -0.6f});
  ReachArm(_rig.armL, _rig.foreL, kShoulderL, handL, {-1, -1.2f, -0.2f});
}

}  // namespace kit
