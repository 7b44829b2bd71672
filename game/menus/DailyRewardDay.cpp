/*
 * Shows one calendar day from values handed to it and decides nothing about dates or prizes
 * itself. Awake finds the parts by name; ShowPrize fills the label, picture and text, and
 * ShowState sets the status, the ready frame and the fade. A part that was not found is skipped
 * when it would be filled. The taken mark is only looked up here and handed out through Done().
 */
#include "game/menus/DailyRewardDay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/ui/GameUtility.h"

namespace game {
namespace {

template <class T>
engine::Ref<T> DayChild(engine::GameObject* root, const char* name) {
  auto* c = GameUtility::FindDeepChild<T>(root, name);
  if (!c) engine::Log::Warning("daily reward: no " + std::string(name) + " in " + root->name());
  return engine::Ref<T>(c);
}

// The prize fades a little once it is taken, under the mark.
constexpr float kTakenAlpha = 0.45f;

}  // namespace

std::vector<std::string> DailyRewardDay::RequiredChildren() {
  return {"Text_Day", "Image_Prize", "Text_Prize", "Text_Time", "Image_Done", "Image_Ready"};
}

void DailyRewardDay::Awake() {
  auto* root = gameObject();
  _dayTxt = DayChild<engine::Text>(root, "Text_Day");
  _prizeImg = DayChild<engine::Image>(root, "Image_Prize");
  _prizeTxt = DayChild<engine::Text>(root, "Text_Prize");
  _statusTxt = DayChild<engine::Text>(root, "Text_Time");
  _done = engine::Ref<engine::GameObject>(GameUtility::FindDeepChild(root, "Image_Done"));
  _readyFrame = engine::Ref<engine::GameObject>(GameUtility::FindDeepChild(root, "Image_Ready"));
}

void DailyRewardDay::ShowPrize(const std::string& label, const std::string& picture,
                               const std::string& prize) {
  if (auto* day = _dayTxt.get()) day->text = label;
  // An empty picture leaves the sprite as it was, as for a day whose gun is missing.
  if (auto* image = _prizeImg.get(); image && !picture.empty()) image->sprite = picture;
  if (auto* text = _prizeTxt.get()) text->text = prize;
}

void DailyRewardDay::ShowState(State state, const std::string& status) {
  _state = state;
  if (auto* text = _statusTxt.get()) text->text = status;
  if (auto* frame = _readyFrame.get()) frame->SetActive(state == State::Ready);
  // Set on each call, so a faded cell returns to full strength when it leaves the taken state.
  if (auto* image = _prizeImg.get()) image->color.a = state == State::Taken ? kTakenAlpha : 1.0f;
}

const std::string& DailyRewardDay::StatusText() const {
  // Must outlive the call, since a reference is returned even without a text.
  static const std::string kNone;
  auto* text = _statusTxt.get();
  return text ? text->text : kNone;
}

}  // namespace game
