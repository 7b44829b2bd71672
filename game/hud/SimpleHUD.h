#pragma once
// The overlay of a running level: ammunition, health, enemies and allies left, level number and
// the mission clock; the low-time pulse, the headshot banner, the revival offer and the buttons
// for the in-level shop, the weapon panel and the settings (which double as the pause menu).
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "game/data/WeaponItem.h"
#include "game/frame/GameTypes.h"
#include "kit/tween/TweenHandle.h"

namespace kit {
class PlayerController;
}

namespace game {

class GameController;
class GameControllerBigMap;
class PurchasePanel;

class SimpleHUD : public engine::Component {
  NF_COMPONENT(SimpleHUD)
 public:
  // The newest HUD; null when none is alive.
  static SimpleHUD* Instance();
  static constexpr float kHeadShootShowTime = 2.5f;
  static constexpr float kRevivalTick = 0.01f;

  engine::Ref<GameController> gameController;
  engine::Ref<GameControllerBigMap> gameBigController;
  engine::Ref<kit::PlayerController> player;
  engine::Ref<engine::Text> enemyText, playerText, hpText, clipText, clockText, lvText;
  glm::vec4 timeWarnColor{1.0f, 0.0f, 0.0f, 1.0f};
  float timeWarnDuration = 1.0f;
  int timeWarnThreshold = 15;
  kit::TweenHandle timeWarningEvent;
  engine::Ref<engine::GameObject> settingObj;
  engine::Ref<engine::Button> settingBtn;
  engine::Ref<engine::Button> _butBtn;
  engine::Ref<engine::GameObject> _headShoot;
  engine::Ref<engine::Image> _moreGameIcon;
  engine::Ref<engine::GameObject> revivalPlane;
  engine::Ref<engine::Image> fillAmountImage;
  engine::Ref<engine::Button> _showRevivalVideoBtn;
  engine::Ref<PurchasePanel> _purchasePanel;
  float waitForRevivalTime = 8.0f;
  std::function<void(bool)> revivalCallBack;
  // The in-level shop and the weapon panel, handed to the game manager when it has none.
  engine::Ref<engine::GameObject> shopObj;
  engine::Ref<engine::GameObject> weaponPanelObj;
  engine::Ref<engine::Button> weaponBtn;

  void Read(engine::FieldReader& r) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void ShowRevivalPlane(std::function<void(bool)> callback);
  void OnClickShowRevivalVideo();
  void HeadShootEvent();
  void InitPurchasePanel(const WeaponItem& item, engine::GameObject* weapon);

  // The settings window as the pause menu: GAMEPAUSE / Button_Set, GAMECONTINUE / closing it.
  void OnGamePause();
  void OnGameContinue();
  bool IsPaused() const { return _paused; }
  // True while the mission runs and no window of the HUD is up (the mouse then turns the view).
  bool WantsRelativeMouse() const;

  // The texts the refresh writes, for a player that may be missing.
  static std::string AmmoText(const kit::PlayerController* player);
  static std::string HealthText(float hitPoints);

 private:
  void Refresh();
  void RefreshClock(int timeLeft);
  void RevivalTick();
  void HideHeadShoot();
  void OpenShop();
  void OpenWeaponPanel();
  // A window that stops the level (shop, weapon panel, offer, revival, results) is up.
  bool AnyWindowUp(bool countSettings) const;
  void ApplyMouseMode();

  engine::TimerId _revivalTimer = 0;
  engine::TimerId _headShootHide = 0;
  float _revivalFill = 1.0f;
  bool _paused = false;
  GameStatu _statusBeforePause = GameStatu::InGame;
  std::vector<std::pair<int, std::uint64_t>> _tokens;
};

}  // namespace game
