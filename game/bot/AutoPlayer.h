#pragma once
// The bot on the player's object. Each frame it reads the level (soldiers from the registry,
// the bomb zone, waypoints, sight lines), lets BotBrain decide, and writes the decision into
// the same input values the player's controls write; the look turns only through look input,
// as a mouse would turn it. Medical kits are used by tapping them in the weapon panel, and a
// pickup's gun offer is turned down with its close button.
#include <cstdint>
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/res/ComponentRegistry.h"
#include "game/bot/BotBrain.h"
#include "game/bot/LookCalibrator.h"

namespace kit {
class InputSource;
class PlayerController;
}  // namespace kit

namespace game {

class AutoPlayer : public engine::Component {
  NF_COMPONENT(AutoPlayer)
 public:
  // For BotSwitch: takes the player now (true), and every level's player while the bot is
  // wanted; false takes every bot off.
  static void Apply(bool on);
  // Stops watching for new levels' players.
  static void StopWatching();
  // The level's player, or null.
  static kit::PlayerController* FindPlayer();
  static AutoPlayer* AttachTo(kit::PlayerController& player);
  // Takes every bot off and gives the controls back.
  static void RemoveAll();

  const BotBrain& brain() const { return _brain; }
  const BotSenses& lastSenses() const { return _senses; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  kit::PlayerController* Player() const;
  kit::InputSource* Input() const;
  void Bind();
  void Sense();
  void RefreshLevel();
  void Write(const BotCommand& cmd);
  void TapMedicalKit();
  void DeclineGunOffer();
  void ReleaseInput();

  BotBrain _brain;
  LookCalibrator _calibrator;
  BotSenses _senses;
  engine::Ref<kit::InputSource> _input;
  // The level's static parts, looked at now and then rather than every frame.
  double _nextLevelScan = -1.0;
  std::size_t _waypointCount = static_cast<std::size_t>(-1);
  bool _haveBomb = false;
  glm::vec3 _bomb{0.0f};
  float _bombRadius = 1.0f;
  // Look calibration: what was asked last frame and where the camera pointed.
  float _askedYaw = 0.0f, _askedPitch = 0.0f;
  glm::vec3 _lastForward{0.0f}, _lastRight{0.0f};
  int _healStep = 0;
  double _nextOfferTap = -1.0;
};

}  // namespace game
