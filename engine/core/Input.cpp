/*
 * Keeps the current input state in one shared record that the feeding calls write and the getters
 * read. Held state lasts until a release arrives, while the down and up marks, motion and scroll
 * gather over one frame. NewFrame clears those, so it has to run before the new frame's events are
 * fed; called after them, it would wipe them unread.
 */
#include "engine/core/Input.h"

#include <algorithm>
#include <map>
#include <set>

namespace engine {
namespace {
struct State {
  // The transparent comparator lets the getters look up a string_view without building a string.
  std::set<std::string, std::less<>> held, down, up;
  bool mouse[3] = {}, mouseDown[3] = {}, mouseUp[3] = {};
  glm::vec2 pos{0}, delta{0}, scroll{0};
  std::vector<Input::Touch> touches;
  // Not cleared by NewFrame, only by Reset.
  bool touchSeen = false;
  std::map<std::string, float, std::less<>> axes;
  std::set<std::string, std::less<>> padHeld, padDown, padUp;
  bool padConnected = false;
  bool relativeMouse = false;
};
State& S() {
  static State s;
  return s;
}
// Guards the three-element mouse arrays against an index out of range.
bool ValidButton(int b) { return b >= 0 && b < 3; }
}  // namespace

bool Input::GetKey(std::string_view key) { return S().held.count(key) > 0; }
bool Input::GetKeyDown(std::string_view key) { return S().down.count(key) > 0; }
bool Input::GetKeyUp(std::string_view key) { return S().up.count(key) > 0; }

bool Input::GetMouseButton(int b) { return ValidButton(b) && S().mouse[b]; }
bool Input::GetMouseButtonDown(int b) { return ValidButton(b) && S().mouseDown[b]; }
bool Input::GetMouseButtonUp(int b) { return ValidButton(b) && S().mouseUp[b]; }
glm::vec2 Input::mousePosition() { return S().pos; }
glm::vec2 Input::mouseDelta() { return S().delta; }
glm::vec2 Input::mouseScrollDelta() { return S().scroll; }
void Input::SetRelativeMouse(bool on) { S().relativeMouse = on; }
bool Input::relativeMouse() { return S().relativeMouse; }

void Input::SetKey(std::string_view key, bool isDown) {
  auto& s = S();
  std::string k(key);
  if (isDown) {
    // Key repeat sends further downs while the key is held; only the first one counts as going
    // down.
    if (!s.held.count(k)) s.down.insert(k);
    s.held.insert(k);
  } else {
    // A release without a press leaves no mark. A press and release within one frame leaves the
    // key in both down and up, though no longer held.
    if (s.held.erase(k)) s.up.insert(k);
  }
}

void Input::SetMouseButton(int b, bool isDown) {
  if (!ValidButton(b)) return;
  auto& s = S();
  if (isDown && !s.mouse[b]) s.mouseDown[b] = true;
  if (!isDown && s.mouse[b]) s.mouseUp[b] = true;
  s.mouse[b] = isDown;
}

void Input::SetMousePosition(glm::vec2 pos) { S().pos = pos; }
// Adds up, as several motion events can arrive in a frame: (3, 0) and (2, 1) give (5, 1).
void Input::AddMouseDelta(glm::vec2 d) { S().delta += d; }
void Input::AddScroll(glm::vec2 d) { S().scroll += d; }

const std::vector<Input::Touch>& Input::touches() { return S().touches; }
bool Input::touchSeen() { return S().touchSeen; }

float Input::GetPadAxis(std::string_view axis) {
  auto& a = S().axes;
  auto it = a.find(axis);
  // An axis that was never fed reads as centred.
  return it == a.end() ? 0.0f : it->second;
}
bool Input::GetPadButton(std::string_view b) { return S().padHeld.count(b) > 0; }
bool Input::GetPadButtonDown(std::string_view b) { return S().padDown.count(b) > 0; }
bool Input::GetPadButtonUp(std::string_view b) { return S().padUp.count(b) > 0; }
bool Input::padConnected() { return S().padConnected; }

namespace {
Input::Touch* FindTouch(int id) {
  for (auto& t : S().touches)
    if (t.fingerId == id) return &t;
  return nullptr;
}
}  // namespace

void Input::TouchDown(int id, glm::vec2 pos) {
  auto& s = S();
  s.touchSeen = true;
  // A finger id already in the list restarts its entry, so each id appears at most once.
  if (auto* t = FindTouch(id)) {
    t->position = pos;
    t->phase = TouchPhase::Began;
    return;
  }
  s.touches.push_back({id, pos, {0, 0}, TouchPhase::Began});
}

void Input::TouchMove(int id, glm::vec2 pos) {
  if (auto* t = FindTouch(id)) {
    // The delta covers the whole frame: from (10, 10), moves to (14, 10) and (15, 12) add up to
    // (5, 2).
    t->deltaPosition += pos - t->position;
    t->position = pos;
    // Began is kept for the rest of the frame, so a finger that lands and moves at once is still
    // seen to land.
    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
  }
}

void Input::TouchUp(int id, glm::vec2 pos) {
  if (auto* t = FindTouch(id)) {
    t->deltaPosition += pos - t->position;
    t->position = pos;
    t->phase = TouchPhase::Ended;
  }
}

void Input::SetPadAxis(std::string_view axis, float value) {
  S().axes[std::string(axis)] = std::clamp(value, -1.0f, 1.0f);
}

void Input::SetPadButton(std::string_view b, bool isDown) {
  auto& s = S();
  std::string k(b);
  if (isDown) {
    if (!s.padHeld.count(k)) s.padDown.insert(k);
    s.padHeld.insert(k);
  } else if (s.padHeld.erase(k)) {
    s.padUp.insert(k);
  }
}

void Input::SetPadConnected(bool connected) { S().padConnected = connected; }

void Input::NewFrame() {
  auto& s = S();
  // Ended touches are seen for one frame, then dropped; the others rest.
  std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
  // Runs after the ended touches are removed; otherwise they would turn Stationary and stay in the
  // list.
  for (auto& t : s.touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {0, 0};
  }
  s.padDown.clear();
  s.padUp.clear();
  s.down.clear();
  s.up.clear();
  for (int i = 0; i < 3; ++i) s.mouseDown[i] = s.mouseUp[i] = false;
  s.delta = {0, 0};
  s.scroll = {0, 0};
}

void Input::Reset() { S() = State{}; }

}  // namespace engine
