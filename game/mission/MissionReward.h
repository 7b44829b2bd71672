#pragma once
// The coins a mission's end earns: paid into the archive once (at the end, together with the
// level's progress, and settled again when the controller goes, whatever deactivates it), and
// doubled at most once by a rewarded video after the end.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game::mission {

class MissionReward {
 public:
  void Finish() { _finished = true; }
  bool finished() const { return _finished; }

  // Pays what `reward` adds over what was paid before.
  void Settle(int reward);

  // Shows the double-reward video when the mission is over, not yet doubled and a video is
  // ready; `onComplete` gets the video's answer, and only while `owner` still exists.
  void OfferDouble(engine::Ref<engine::Component> owner, std::function<void(bool)> onComplete);

  // Once, after the end: doubles `reward`, pays the difference at once and shows it doubled
  // on the results window under `finishRoot`.
  void Double(int& reward, engine::GameObject* finishRoot);

 private:
  bool _finished = false;
  bool _doubled = false;
  int _paid = 0;
};

}  // namespace game::mission
