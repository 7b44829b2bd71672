#pragma once
// One day of the daily reward's calendar: its label, the prize's picture and amount (or gun
// name), the taken mark, and whether it is ready or how long until it opens.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/Graphic.h"

namespace game {

class DailyRewardDay : public engine::Component {
  NF_COMPONENT(DailyRewardDay)
 public:
  enum class State { Waiting, Ready, Taken };

  static std::vector<std::string> RequiredChildren();

  void Awake() override;

  // The prize: its picture and what the text under it says ("5000", a gun's name).
  void ShowPrize(const std::string& label, const std::string& picture, const std::string& prize);
  // `status` is the time left, "Ready!" or "Taken" in the game's language.
  void ShowState(State state, const std::string& status);
  // The taken mark (Image_Done); the window shows and hides it with the day's flag.
  engine::GameObject* Done() const { return _done.get(); }
  State ShownState() const { return _state; }
  const std::string& StatusText() const;

 private:
  engine::Ref<engine::Text> _dayTxt, _prizeTxt, _statusTxt;
  engine::Ref<engine::Image> _prizeImg;
  engine::Ref<engine::GameObject> _done, _readyFrame;
  State _state = State::Waiting;
};

}  // namespace game
