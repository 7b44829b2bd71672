/*
 * Passes a slider's value on to three places: the controls through an event, the label, and the
 * archive. Both a drag by the player and the panel being shown end in OnSliderValueChanged, so the
 * three are updated by the same steps.
 */
#include "game/menus/SensivitySlider.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/data/ArchiveData.h"
#include "game/frame/EventDispatcher.h"
#include "game/frame/EventStringEnum.h"
#include "game/ui/GameUtility.h"

namespace game {

void SensivitySlider::Awake() {
  _sliderSensivity = GameUtility::FindDeepChild<engine::Slider>(gameObject(), "Slider");
  _textSensitivity = GameUtility::FindDeepChild<engine::Text>(gameObject(), "Text_SetValue");
  if (auto* slider = _sliderSensivity.get())
    slider->onValueChanged.Add([this](float v) { OnSliderValueChanged(v); });
  else
    engine::Log::Warning("SensivitySlider: no Slider under " + gameObject()->name());
}

void SensivitySlider::OnEnable() {
  auto* slider = _sliderSensivity.get();
  if (!slider) return;
  // Always through the handler, so the label and the controls match the stored value.
  slider->SetValueWithoutNotify(ArchiveData::GetInstance().GetSensivityValue());
  // Called by hand because the value was set without notifying the listeners.
  OnSliderValueChanged(slider->value());
}

// Only the event gets the raised value. With the slider at 0 the controls receive 0.05, while the
// label shows 0 and the archive keeps 0.
void SensivitySlider::OnSliderValueChanged(float value) {
  // An exception from a listener is logged here, so the label and the stored value are still
  // updated.
  try {
    EventDispatcher::GetInstance().GetEventManagerInstance().TriggerEvent<float>(
        EventStringEnum::OnSensitivityValueChanged, std::max(value, kMinSensivity));
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("SensivitySlider: ") + e.what());
  }
  if (auto* text = _textSensitivity.get())
    text->text = std::to_string(static_cast<int>(value * 100.0f));
  ArchiveData::GetInstance().SetSensivityValue(value);
}

}  // namespace game
