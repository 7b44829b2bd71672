#include "engine/core/Input.h"

#include <set>

namespace engine {
namespace {
struct State {
  std::set<std::string, std::less<>> held, down, up;
  bool mouse[3] = {}, mouseDown[3] = {}, mouseUp[3] = {};
  glm::vec2 pos{0}, delta{0}, scroll{0};
};
State& S() {
  static State s;
  return s;
}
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

void Input::SetKey(std::string_view key, bool isDown) {
  auto& s = S();
  std::string k(key);
  if (isDown) {
    if (!s.held.count(k)) s.down.insert(k);
    s.held.insert(k);
  } else {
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
void Input::AddMouseDelta(glm::vec2 d) { S().delta += d; }
void Input::AddScroll(glm::vec2 d) { S().scroll += d; }

void Input::NewFrame() {
  auto& s = S();
  s.down.clear();
  s.up.clear();
  for (int i = 0; i < 3; ++i) s.mouseDown[i] = s.mouseUp[i] = false;
  s.delta = {0, 0};
  s.scroll = {0, 0};
}

void Input::Reset() { S() = State{}; }

}  // namespace engine
