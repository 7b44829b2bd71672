/*
 * Plays in the player's place by writing into the InputSource that the controls otherwise fill.
 * Apply attaches the component and installs a frame hook that attaches it again to later players.
 * Each Update refreshes the level data, senses the world, lets the brain think and writes its
 * command; the calibrator compares the turn asked for with the turn seen a frame later. A heal
 * request or a stopped clock replaces that path with taps on the game's own panels. Disabling or
 * removing the bot gives the input back.
 */
#include "game/bot/AutoPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Graphic.h"
#include "game/bot/BotSwitch.h"
#include "game/data/ArchiveData.h"
#include "game/frame/GameManager.h"
#include "game/hud/WeaponChooseInGame.h"
#include "game/hud/WeaponChooseItemInGame.h"
#include "game/menus/PurchasePanel.h"
#include "game/ui/GameUtility.h"
#include "kit/npc/LocationDamage.h"
#include "kit/npc/NpcAI.h"
#include "kit/npc/NpcRegistry.h"
#include "kit/npc/WaypointGroup.h"
#include "kit/shooter/CameraControl.h"
#include "kit/shooter/CameraLook.h"
#include "kit/shooter/InputSource.h"
#include "kit/shooter/PlayerController.h"
#include "kit/shooter/ShooterLayers.h"
#include "kit/shooter/WeaponBehavior.h"
#include "kit/shooter/WeaponHolder.h"

namespace game {
namespace {

// Level geometry only: the player's own volumes, soldiers and their hit boxes do not block.
constexpr engine::LayerMask kSolid =
    engine::kAllLayers & ~engine::LayerBit(engine::kLayerIgnoreRaycast) &
    ~engine::LayerBit(kit::kLayerPlayer) & ~engine::LayerBit(kit::kLayerSoldier) &
    ~engine::LayerBit(kit::kLayerEnemyHit) & ~engine::LayerBit(kit::kLayerPlayerHit);
// These intervals are measured in unscaled time, so they run on while the game is paused.
constexpr double kLevelScanEvery = 0.5;
constexpr double kAttachEvery = 0.25;
constexpr double kOfferTapEvery = 0.5;  // real seconds: the tap comes a moment after the panel

// The brain's only view of the level: it asks through BotWorld and never touches the physics
// engine itself.
class PhysicsBotWorld : public BotWorld {
 public:
  bool Clear(const glm::vec3& from, const glm::vec3& to) const override {
    return !engine::Physics::Instance().Linecast(from, to, nullptr, kSolid,
                                                 engine::QueryTriggerInteraction::Ignore);
  }
  float Probe(const glm::vec3& origin, const glm::vec3& dir, float maxDistance) const override {
    engine::RaycastHit hit;
    if (engine::Physics::Instance().Raycast(origin, dir, &hit, maxDistance, kSolid,
                                            engine::QueryTriggerInteraction::Ignore))
      return hit.distance;
    // A free ray reports the full distance, so callers can compare lengths without a separate miss
    // case.
    return maxDistance;
  }
};

const PhysicsBotWorld& LevelGeometry() {
  static const PhysicsBotWorld w;
  return w;
}

// Horizontal unit direction: {3, 5, 4} gives {0.6, 0, 0.8}. A vertical vector gives zero instead
// of a division by zero.
glm::vec3 Flat(const glm::vec3& v) {
  glm::vec3 f{v.x, 0.0f, v.z};
  const float len = glm::length(f);
  return len > 1e-5f ? f / len : glm::vec3(0.0f);
}

float PitchOf(const glm::vec3& forward) {
  const float len = glm::length(forward);
  // Rounding can push the ratio just past 1, where asin would return NaN.
  return len > 1e-5f ? glm::degrees(std::asin(std::clamp(forward.y / len, -1.0f, 1.0f))) : 0.0f;
}

// Where to shoot a soldier: the middle of its largest plain hit box (the chest of a man, the
// hull of a gunship); without hit boxes, a little below the eyes.
glm::vec3 AimPointOf(const kit::NpcAI& npc) {
  glm::vec3 best = npc.eyePosition() - glm::vec3(0.0f, 0.35f, 0.0f);
  float bestVolume = 0.0f;
  for (auto* part : npc.gameObject()->GetComponentsInChildren<kit::LocationDamage>()) {
    // Only multipliers from 1 up to, but not including, 2 count as plain parts.
    if (part->damageMultiplier < 1.0f || part->damageMultiplier >= 2.0f) continue;
    auto* collider = part->gameObject()->GetComponent<engine::Collider>();
    if (!collider || !collider->enabled()) continue;
    const auto b = collider->bounds();
    // Used only for comparing boxes. A flat box has volume 0 and never replaces the fallback
    // point.
    const float volume = b.extents.x * b.extents.y * b.extents.z;
    if (volume > bestVolume) {
      bestVolume = volume;
      best = b.center;
    }
  }
  return best;
}

// 0 means no hook is installed.
std::uint64_t g_attachHook = 0;
double g_nextAttach = -1.0;

// Picks up a player that appears after the bot was switched on, at the latest about a quarter of a
// second later.
void AttachWhileWanted() {
  const double now = engine::Time::unscaledTime();
  if (!BotSwitch::Wanted() || now < g_nextAttach) return;
  g_nextAttach = now + kAttachEvery;
  if (auto* player = AutoPlayer::FindPlayer();
      player && !player->gameObject()->GetComponent<AutoPlayer>())
    AutoPlayer::AttachTo(*player);
}

}  // namespace

// Switching off removes the bots but leaves the hook, which does nothing until BotSwitch::Wanted()
// is true again; StopWatching takes it out.
void AutoPlayer::Apply(bool on) {
  if (!on) {
    RemoveAll();
    return;
  }
  if (!g_attachHook) g_attachHook = engine::World::Instance().AddFrameHook(AttachWhileWanted);
  g_nextAttach = -1.0;
  if (auto* player = FindPlayer(); player && !player->gameObject()->GetComponent<AutoPlayer>())
    AttachTo(*player);
}

void AutoPlayer::StopWatching() {
  if (g_attachHook) engine::World::Instance().RemoveFrameHook(g_attachHook);
  g_attachHook = 0;
  g_nextAttach = -1.0;
}

// The main camera's player wins; otherwise the first active object with a PlayerController, or
// null.
kit::PlayerController* AutoPlayer::FindPlayer() {
  if (auto* cam = kit::CameraControl::Main())
    if (auto* p = cam->player()) return p;
  kit::PlayerController* found = nullptr;
  engine::World::Instance().ForEachObject([&](engine::GameObject& g) {
    if (!found && g.activeInHierarchy())
      if (auto* p = g.GetComponent<kit::PlayerController>()) found = p;
  });
  return found;
}

AutoPlayer* AutoPlayer::AttachTo(kit::PlayerController& player) {
  if (auto* have = player.gameObject()->GetComponent<AutoPlayer>()) return have;
  engine::Log::Info("autoplay: the bot takes the player");
  return player.gameObject()->AddComponent<AutoPlayer>();
}

void AutoPlayer::RemoveAll() {
  // Collected first, so the world is not changed during its own walk.
  std::vector<AutoPlayer*> bots;
  engine::World::Instance().ForEachObject([&](engine::GameObject& g) {
    for (auto* b : g.GetComponents<AutoPlayer>()) bots.push_back(b);
  });
  for (auto* b : bots) {
    // Hands the controls back now, whenever the component itself goes.
    b->ReleaseInput();
    engine::Destroy(b);
  }
}

kit::PlayerController* AutoPlayer::Player() const {
  return gameObject()->GetComponent<kit::PlayerController>();
}

// Prefers the source already bound, then the player's, then one on the same object; the result may
// be null.
kit::InputSource* AutoPlayer::Input() const {
  if (auto* in = _input.get()) return in;
  if (auto* p = Player())
    if (auto* in = p->input()) return in;
  return gameObject()->GetComponent<kit::InputSource>();
}

void AutoPlayer::OnEnable() { Bind(); }

void AutoPlayer::Bind() {
  _input = engine::Ref<kit::InputSource>(Input());
  if (auto* in = _input.get()) in->externallyDriven = true;
  // Forces a level scan on the next Update; the zero vector below marks that there is no earlier
  // view to calibrate against.
  _nextLevelScan = -1.0;
  _lastForward = glm::vec3(0.0f);
}

void AutoPlayer::OnDisable() { ReleaseInput(); }

void AutoPlayer::ReleaseInput() {
  auto* in = _input.get();
  if (!in) return;
  // A held move or trigger would otherwise still be set when the controls take over.
  in->moveX = in->moveY = in->lookX = in->lookY = 0.0f;
  in->fireHold = in->firePress = in->reloadPress = in->jumpPress = in->grenadeHold = false;
  in->zoomHold = false;
  // The player's controls write again from the next frame.
  in->externallyDriven = false;
}

void AutoPlayer::RefreshLevel() {
  const double now = engine::Time::unscaledTime();
  if (now < _nextLevelScan) return;
  _nextLevelScan = now + kLevelScanEvery;
  std::vector<std::vector<glm::vec3>> groups;
  // Cleared on each scan, so a bomb that is gone or inactive is forgotten within half a second.
  _haveBomb = false;
  engine::World::Instance().ForEachObject([&](engine::GameObject& g) {
    if (!g.activeInHierarchy()) return;
    if (auto* wg = g.GetComponent<kit::WaypointGroup>()) groups.push_back(wg->Points());
    if (!_haveBomb && g.CompareTag("C4")) {
      _haveBomb = true;
      _bomb = g.transform()->position();
      _bombRadius = 1.0f;
      if (auto* c = g.GetComponent<engine::Collider>()) {
        const auto b = c->bounds();
        _bomb = b.center;
        // The smaller horizontal extent, but at least 0.5: extents 2 and 1.5 give 1.5, while 0.2
        // and 0.9 give 0.5.
        _bombRadius = std::max(0.5f, std::min(b.extents.x, b.extents.z));
      }
    }
  });
  std::size_t points = 0;
  for (auto& grp : groups) points += grp.size();
  // The total point count is the sign of change: the graph is built again when 12 points become
  // 20, not on every scan.
  if (points != _waypointCount) {
    _waypointCount = points;
    _brain.Graph().Build(groups, LevelGeometry());
  }
}

void AutoPlayer::Sense() {
  BotSenses& s = _senses;
  // Starts from defaults, so nothing from the last frame survives an early return.
  s = BotSenses{};
  s.dt = engine::Time::deltaTime();
  auto* player = Player();
  if (!player) {
    s.alive = false;
    return;
  }
  s.position = player->transform()->position();
  engine::Transform* cam = player->cameraObj ? player->cameraObj->transform() : player->transform();
  s.eye = cam->position();
  s.forward = cam->forward();
  // Right is flattened for steering, while forward keeps its pitch for aiming and calibration.
  s.right = Flat(cam->right());
  s.health = player->hitPoints;
  s.maxHealth = player->maximumHitPoints;
  s.alive = !player->dead && !player->restarting;
  // Stays false while a grenade is pulled or in hand, and the gun fields then keep their defaults.
  s.haveGun = false;
  if (auto* holder = player->weaponHolder(); holder && !holder->pullGrenadeState) {
    if (auto* gun = holder->CurrentWeaponBehavior(); gun && gun->kind != kit::WeaponKind::Grenade) {
      s.haveGun = true;
      s.magazine = gun->bulletsLeft;
      s.clipSize = gun->bulletsPerClip;
      s.reserve = gun->ammo;
      s.reloading = gun->reloading();
      s.semiAuto = gun->semiAuto;
      s.canZoom = gun->canZoom;
      s.scoped = gun->scoped;
    }
  }
  auto& archive = ArchiveData::GetInstance();
  s.grenades = archive.GetGrenadeNum();
  s.medkits = archive.GetHealthNum();
  for (kit::NpcAI* npc : kit::NpcRegistry::Instance().Alive()) {
    BotContact c;
    // The address serves as an identity for telling contacts apart between frames.
    c.id = reinterpret_cast<std::uintptr_t>(npc);
    c.position = npc->transform()->position();
    c.chest = AimPointOf(*npc);
    // factionNum 1 is an ally; any other value counts as an enemy.
    c.zombie = npc->zombie;
    (npc->factionNum == 1 ? s.allies : s.enemies).push_back(c);
  }
  if (_haveBomb) {
    s.bomb = _bomb;
    s.bombRadius = _bombRadius;
  }
}

void AutoPlayer::Write(const BotCommand& cmd) {
  auto* in = _input.get();
  if (!in) return;
  in->externallyDriven = true;
  // Look sensitivity goes to the calibrator, which turns degrees into look input; 1 stands in when
  // there is no look component.
  float unit = 1.0f;
  if (auto* p = Player())
    if (auto* look = p->look()) unit = look->sensitivity;
  in->moveX = cmd.moveX;
  in->moveY = cmd.moveY;
  in->lookX = _calibrator.YawInput(cmd.yawDegrees, unit);
  in->lookY = _calibrator.PitchInput(cmd.pitchDegrees, unit);
  in->fireHold = cmd.fireHold;
  in->firePress = cmd.firePress;
  in->fireUp = cmd.fireUp;
  in->reloadPress = cmd.reloadPress;
  in->jumpPress = cmd.jumpPress;
  in->grenadeHold = cmd.grenadeHold;
  in->zoomHold = cmd.zoomHold;
  // Kept for the next Update, which compares them with the turn that really happened.
  _askedYaw = cmd.yawDegrees;
  _askedPitch = cmd.pitchDegrees;
}

// Runs over two frames: step 1 opens the panel, step 2 clicks the first active health entry and
// closes the panel if it is still up. Without a GameManager the attempt is dropped.
void AutoPlayer::TapMedicalKit() {
  auto* manager = GameManager::Instance();
  if (!manager) {
    _healStep = 0;
    return;
  }
  if (_healStep == 1) {
    manager->ShowWeaponChooseInGame(true);
    _healStep = 2;
    return;
  }
  // The panel is up: tap the kit's entry as the player would.
  _healStep = 0;
  if (auto* panel = WeaponChooseInGame::Instance()) {
    for (auto& ref : panel->_inGameWeaponItemList) {
      auto* entry = ref.get();
      if (!entry || !entry->gameObject()->activeInHierarchy() || !entry->Item().isHealth) continue;
      if (auto* button = entry->_equipBtn.get()) button->Click();
      break;
    }
  }
  if (manager->isShowWeaponChoosePlane) manager->ShowWeaponChooseInGame(false);
}

// Called only while game time stands still, and limited by real time because deltaTime is zero
// then.
void AutoPlayer::DeclineGunOffer() {
  // A pickup's gun offer freezes the level until it is answered: tap its close button, as a
  // player who does not want to watch the video would.
  const double now = engine::Time::unscaledTime();
  if (now < _nextOfferTap) return;
  _nextOfferTap = now + kOfferTapEvery;
  engine::Button* close = nullptr;
  engine::World::Instance().ForEachObject([&](engine::GameObject& g) {
    if (close || !g.activeInHierarchy() || !g.GetComponent<PurchasePanel>()) return;
    close = GameUtility::FindDeepChild<engine::Button>(&g, "Button_Close");
  });
  if (close && close->gameObject()->activeInHierarchy()) {
    engine::Log::Info("autoplay: declining the gun offer");
    close->Click();
  }
}

void AutoPlayer::Update() {
  // The bound source can vanish while the bot lives, so it is looked up again.
  if (!_input) Bind();
  // Comes before the clock check, so healing finishes even if the open panel stops game time. The
  // empty command keeps the player still meanwhile.
  if (_healStep > 0) {
    Write(BotCommand{});
    TapMedicalKit();
    return;
  }
  // Must precede Sense, which copies the bomb found by the scan.
  RefreshLevel();
  Sense();
  // How far the camera really turned for last frame's ask.
  if (_lastForward != glm::vec3(0.0f) && _senses.alive) {
    const glm::vec3 before = Flat(_lastForward), now = Flat(_senses.forward);
    // Signed yaw, positive to the right: from {0, 0, 1} with right {1, 0, 0}, a new view of {0.5,
    // 0, 0.87} gives about 30 degrees.
    const float seenYaw =
        glm::degrees(std::atan2(glm::dot(now, _lastRight), glm::dot(now, before)));
    _calibrator.Observe(_askedYaw, _askedPitch, seenYaw,
                        PitchOf(_senses.forward) - PitchOf(_lastForward));
  }
  // Stored only after the comparison above has used the old values.
  _lastForward = _senses.forward;
  _lastRight = _senses.right;
  // Game time stands still (a window is open): nothing to decide.
  if (_senses.dt <= 0.0f) {
    Write(BotCommand{});
    // No turn was asked for, so the next frame must not be measured against an old request.
    _askedYaw = _askedPitch = 0.0f;
    DeclineGunOffer();
    return;
  }
  const BotCommand cmd = _brain.Think(_senses, LevelGeometry());
  Write(cmd);
  // Set after Write, so this frame's command still goes out and the panel opens on the next
  // Update.
  if (cmd.heal) _healStep = 1;
}

}  // namespace game
