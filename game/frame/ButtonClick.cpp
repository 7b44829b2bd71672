/*
 * Turns clicks on the button of the same object into an integer tween event and an optional sound.
 * Awake finds the button, and the click subscription lasts only from OnEnable to OnDisable.
 */
#include "game/frame/ButtonClick.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/WavFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/res/FieldReader.h"
#include "engine/res/Resources.h"
#include "kit/tween/TweenEventDispatcher.h"

namespace game {

void ButtonClick::Read(engine::FieldReader& r) {
  r.GetEnum<Events>("EventId", EventId, ParseEvents);
  NF_FIELDS(r, clickClip);
}

void ButtonClick::Awake() {
  btn = engine::Ref<engine::Button>(gameObject()->GetComponent<engine::Button>());
}

void ButtonClick::OnEnable() {
  if (auto* b = btn.get()) _subscription = b->onClick.Add([this] { OnButtonClick(); });
}

void ButtonClick::OnDisable() {
  // The click handler captures this, so it must not stay subscribed once the component is
  // disabled.
  if (auto* b = btn.get()) b->onClick.Remove(_subscription);
  _subscription = 0;
}

void ButtonClick::OnButtonClick() {
  if (EventId != Events::NONE)
    kit::TweenEventDispatcher::Instance().Dispatch(static_cast<int>(EventId));
  if (!clickClip.empty()) {
    // The clip is read from its file on each click; if it cannot be found or loaded, the click
    // stays silent.
    if (auto item = engine::Resources::Locate(clickClip, engine::ResourceKind::Clip))
      if (auto clip = engine::LoadWav(item->file))
        engine::AudioDevice::Current().Play(std::make_shared<engine::AudioClip>(std::move(*clip)),
                                            {});
  }
  engine::Log::Info("button Clicked");
}

}  // namespace game
