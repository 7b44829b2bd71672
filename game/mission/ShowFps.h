#pragma once
// A frame-rate readout "FPS:60.00", refreshed every UpdateInterval of real time, on a label
// the layout provides (white, size 20, in the top-left 200x200 corner).
#include <string>

#include "engine/core/Component.h"
#include "engine/res/ComponentRegistry.h"

namespace engine {
class Text;
}

namespace game {

class ShowFps : public engine::Component {
  NF_COMPONENT(ShowFps)
 public:
  bool Show = false;
  float UpdateInterval = 0.1f;
  engine::Ref<engine::Text> label;

  float fps() const { return _fps; }
  // The readout as drawn, "FPS:" and two decimals.
  std::string Readout() const;

  void Read(engine::FieldReader& r) override;
  void OnEnable() override;
  void Update() override;

 private:
  double _lastInterval = 0.0;
  int _frames = 0;
  float _fps = 0.0f;
};

}  // namespace game
