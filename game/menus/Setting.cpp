/*
 * Runs the settings window both in the menu and inside a level, telling them apart by whether a
 * UIMainController exists. Awake finds the controls and connects them, and Refresh copies the
 * stored values into the toggles each time the window is shown. A change goes the other way at
 * once: the music and sound handlers store the value, apply it to the audio manager and then
 * announce it by an event. The remaining buttons close the window, load a scene or quit.
 */
#include "game/menus/Setting.h"

#include <array>
#include <utility>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/data/ArchiveData.h"
#include "game/frame/EventDispatcher.h"
#include "game/frame/EventStringEnum.h"
#include "game/frame/LoadingOnces.h"
#include "game/frame/LoadingScenesManager.h"
#include "game/services/RemoteConfigManager.h"
#include "game/ui/AudioManager.h"
#include "game/ui/EventTriggerListener.h"
#include "game/ui/GameUtility.h"
#include "game/ui/UIMainController.h"

namespace game {
namespace {

// A control missing from the window is logged and left as an empty reference. Refresh tests for
// that, so one layout may leave out controls that another has.
template <class T>
engine::Ref<T> Find(engine::GameObject* root, const char* name) {
  T* found = GameUtility::FindDeepChild<T>(root, name);
  if (!found) engine::Log::Warning(std::string("Setting: no ") + name + " in the window");
  return engine::Ref<T>(found);
}

// An exception from the event is logged here and does not reach the toggle that caused it. By then
// the handlers have already stored and applied the new value.
void Trigger(const char* event) {
  try {
    EventDispatcher::GetInstance().GetEventManagerInstance().TriggerEvent(event);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("Setting: ") + e.what());
  }
}

// Does nothing for a button the layout does not have.
void SetShown(const engine::Ref<engine::Button>& button, bool shown) {
  if (auto* b = button.get()) b->gameObject()->SetActive(shown);
}

}  // namespace

void Setting::Awake() {
  engine::GameObject* root = gameObject();
  _btnClose = Find<engine::Button>(root, "Button_Close");
  _btnReloadGame = Find<engine::Button>(root, "Button_Reload");
  _btnMainInterFace = Find<engine::Button>(root, "Button_BackMainIn");
  _musicToggle = Find<engine::Toggle>(root, "Toggle_Music");
  _soundToggle = Find<engine::Toggle>(root, "Toggle_Sound");
  _moreGameBtn = Find<engine::Button>(root, "Button_MoreGame");
  _leaveGameBtn = Find<engine::Button>(root, "Button_QuitGame");
  _bloodGreenToggle = Find<engine::Toggle>(root, "Toggle_Blood1");
  _bloodBlueToggle = Find<engine::Toggle>(root, "Toggle_Blood2");
  _bloodRedToggle = Find<engine::Toggle>(root, "Toggle_Blood3");
  _analyticsToggle = Find<engine::Toggle>(root, "Toggle_Analytics");

  EventTriggerListener::OnClickAddListener(_btnClose.get(), [this] { OnClickCloseBtn(); });
  EventTriggerListener::OnClickAddListener(_btnReloadGame.get(), [this] { OnClickReloadBtn(); });
  EventTriggerListener::OnClickAddListener(_btnMainInterFace.get(),
                                           [this] { OnClickMainInterFaceBtn(); });
  EventTriggerListener::OnClickAddListener(_leaveGameBtn.get(), [this] { OnClickLeaveGame(); });
  EventTriggerListener::OnToggleValueChangedListener(_musicToggle.get(),
                                                     [this](bool on) { OnMusicToggleChanged(on); });
  EventTriggerListener::OnToggleValueChangedListener(_soundToggle.get(),
                                                     [this](bool on) { OnSoundToggleChanged(on); });
  EventTriggerListener::OnToggleValueChangedListener(
      _analyticsToggle.get(), [this](bool on) { OnAnalyticsToggleChanged(on); });
  // A blood toggle stores its colour when it is switched on; the group switches the others off.
  for (auto [toggle, id] : BloodToggles())
    EventTriggerListener::OnToggleValueChangedListener(toggle, [this, id = id](bool on) {
      // Switching off is ignored. Otherwise the toggle that loses its place could store its own
      // colour over the new one.
      if (on) OnToggleBloodColor(id);
    });
}

// Pairs each toggle with the colour id the archive stores, so that connecting and refreshing use
// the same table. A pointer is null if the layout has no such toggle.
std::array<std::pair<engine::Toggle*, int>, 3> Setting::BloodToggles() const {
  return {{{_bloodGreenToggle.get(), Green},
           {_bloodBlueToggle.get(), Blue},
           {_bloodRedToggle.get(), Red}}};
}

void Setting::OnEnable() {
  // In a level nobody calls OnWindowEnable: showing the panel is the cue.
  if (!UIMainController::Instance()) Refresh();
}

// The menu's cue to refresh; OnEnable leaves it to this call when a controller exists.
void Setting::OnWindowEnable() { Refresh(); }

// With the controller present, the reload and back-to-menu buttons give way to the more-games and
// quit buttons. In a level the four keep the state the layout gave them.
void Setting::Refresh() {
  if (UIMainController::Instance()) {
    SetShown(_btnReloadGame, false);
    SetShown(_btnMainInterFace, false);
    SetShown(_moreGameBtn, true);
    SetShown(_leaveGameBtn, true);
  }
  auto& archive = ArchiveData::GetInstance();
  if (auto* t = _musicToggle.get()) t->SetIsOn(archive.GetMusicIsOn());
  if (auto* t = _soundToggle.get()) t->SetIsOn(archive.GetSoundIsOn());
  // This choice is kept by RemoteConfigManager, not in the archive like the others.
  if (auto* t = _analyticsToggle.get()) t->SetIsOn(RemoteConfigManager::GetShareUsageData());
  const int blood = archive.GetBloodColor();
  // Off first, so a group never sees two on at once; an unknown id leaves all three off.
  for (auto [toggle, id] : BloodToggles())
    if (toggle && id != blood) toggle->SetIsOn(false);
  // A separate pass, so the stored colour goes on after the other two are off. With Blue stored,
  // Green and Red are switched off first and then Blue is switched on.
  for (auto [toggle, id] : BloodToggles())
    if (toggle && id == blood) toggle->SetIsOn(true);
}

void Setting::OnToggleBloodColor(int id) { ArchiveData::GetInstance().SetBloodColor(id); }

// The event comes last, so a listener that reads the archive or the audio manager finds the new
// value there.
void Setting::OnMusicToggleChanged(bool on) {
  ArchiveData::GetInstance().SetMusicIsOn(on);
  if (auto* audio = AudioManager::Instance()) audio->SetIsMusicVolumeOn(on);
  Trigger(EventStringEnum::OnMusicChanged);
}

// The same order as for music: store, apply, announce. Without an audio manager the value is still
// stored and announced.
void Setting::OnSoundToggleChanged(bool on) {
  ArchiveData::GetInstance().SetSoundIsOn(on);
  if (auto* audio = AudioManager::Instance()) audio->SetIsSoundVolumeOn(on);
  Trigger(EventStringEnum::OnVolumeChanged);
}

void Setting::OnAnalyticsToggleChanged(bool on) { RemoteConfigManager::SetShareUsageData(on); }

// In the menu the controller owns the window stack, so the window is popped from it; in a level
// the panel just hides itself.
void Setting::OnClickCloseBtn() {
  if (auto* ui = UIMainController::Instance())
    ui->Pop();
  else
    gameObject()->SetActive(false);
}

void Setting::OnClickReloadBtn() { LoadingScenesManager::GetInstance().ReloadNowScene(); }

void Setting::OnClickMainInterFaceBtn() {
  // Set before the load begins, so the flag is already in place when the start scene comes up.
  if (auto* once = LoadingOnces::Instance()) once->isShowAdsFromSettlement = true;
  LoadingScenesManager::GetInstance().LoadStartScene();
}

void Setting::OnClickLeaveGame() {
  // Quitting waits for kQuitDelay. The delayed call captures nothing and looks the manager up when
  // it runs.
  Invoke([] { LoadingScenesManager::GetInstance().QuitGame(); }, kQuitDelay);
}

}  // namespace game
