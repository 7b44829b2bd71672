#pragma once
// The settings window: music and sound switches, blood colour, the sensitivity slider, the
// "Share usage data" switch (analytics), and buttons to close, reload the scene, go back to the
// start scene, leave the game and open the more-games page. Without a window controller (inside a
// level) it is a plain panel.
#include <array>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "game/ui/UIBaseWindow.h"

namespace game {

class Setting : public UIBaseWindow {
  NF_COMPONENT(Setting)
 public:
  static constexpr float kQuitDelay = 0.1f;
  enum BloodColor : int { Green = 0, Blue = 1, Red = 2 };

  void Awake() override;
  void OnEnable() override;
  void OnWindowEnable() override;

  void OnToggleBloodColor(int id);
  void OnMusicToggleChanged(bool on);
  void OnSoundToggleChanged(bool on);
  void OnAnalyticsToggleChanged(bool on);
  void OnClickCloseBtn();
  void OnClickReloadBtn();
  void OnClickMainInterFaceBtn();
  void OnClickLeaveGame();

 private:
  // Shows the stored switches; toggles that change run their handlers.
  void Refresh();
  std::array<std::pair<engine::Toggle*, int>, 3> BloodToggles() const;

  engine::Ref<engine::Button> _btnClose;
  engine::Ref<engine::Button> _btnReloadGame;
  engine::Ref<engine::Button> _btnMainInterFace;
  engine::Ref<engine::Toggle> _musicToggle;
  engine::Ref<engine::Toggle> _soundToggle;
  engine::Ref<engine::Button> _moreGameBtn;
  engine::Ref<engine::Button> _leaveGameBtn;
  engine::Ref<engine::Toggle> _bloodGreenToggle;
  engine::Ref<engine::Toggle> _bloodBlueToggle;
  engine::Ref<engine::Toggle> _bloodRedToggle;
  engine::Ref<engine::Toggle> _analyticsToggle;
};

}  // namespace game
