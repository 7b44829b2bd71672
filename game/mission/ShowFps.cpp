/*
 * Counts frames in Update and, once UpdateInterval of real time has passed, turns the count into a
 * rate and writes it to the label.
 */
#include "game/mission/ShowFps.h"

#include <cstdio>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/res/FieldReader.h"
#include "engine/ui/Graphic.h"

namespace game {

void ShowFps::Read(engine::FieldReader& r) { NF_FIELDS(r, Show, UpdateInterval, label); }

std::string ShowFps::Readout() const {
  char buf[32];
  std::snprintf(buf, sizeof buf, "FPS:%.2f", static_cast<double>(_fps));
  return buf;
}

void ShowFps::OnEnable() {
  // Applies to the whole application, even while Show is off.
  engine::Application::SetTargetFrameRate(60);
  _lastInterval = engine::Time::realtimeSinceStartup();
  _frames = 0;
}

void ShowFps::Update() {
  if (!Show) return;
  ++_frames;
  const double now = engine::Time::realtimeSinceStartup();
  if (now > _lastInterval + UpdateInterval) {
    // Divides by the time really elapsed, not by UpdateInterval: 7 frames in 0.11 s give 63.64.
    _fps = static_cast<float>(_frames / (now - _lastInterval));
    _frames = 0;
    _lastInterval = now;
    if (label) label->text = Readout();
  }
}

}  // namespace game
