/*
 * Wraps callbacks in handlers and adds them to a button's or toggle's signal. The audio manager is
 * looked up at each click, not when wiring, so buttons may be wired before it wakes.
 */
#include "game/ui/EventTriggerListener.h"

#include "engine/core/Log.h"
#include "game/ui/AudioManager.h"

namespace game {

void EventTriggerListener::PlayClickSound() {
  if (auto* audio = AudioManager::Instance()) {
    audio->PlayEffect(SoundType::Sound_Button);
    return;
  }
  engine::Log::Warning("button click sound skipped: no AudioManager in the scene");
}

engine::Signal<>::Id EventTriggerListener::OnClickAddListener(engine::Button* button,
                                                              std::function<void()> callback,
                                                              bool clickSound) {
  if (!button) return 0;
  return button->onClick.Add([callback = std::move(callback), clickSound] {
    if (clickSound) PlayClickSound();
    // Calling an empty std::function throws; with this test a button without a callback can still
    // click audibly.
    if (callback) callback();
  });
}

engine::Signal<bool>::Id EventTriggerListener::OnToggleValueChangedListener(
    engine::Toggle* toggle, std::function<void(bool)> callback, bool /*clickSound*/) {
  if (!toggle) return 0;
  return toggle->onValueChanged.Add([callback = std::move(callback)](bool on) {
    if (callback) callback(on);
  });
}

}  // namespace game
