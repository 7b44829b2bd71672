#pragma once
// Keys and mouse as the game reads them: held, went down this frame, went up
// this frame. The app feeds it from the window or from a script.
#include <glm/glm.hpp>

#include <string>
#include <string_view>

namespace engine {

class Input {
 public:
  // Key names as the window reports them: "Escape", "W", "Space", "F11"...
  static bool GetKey(std::string_view key);
  static bool GetKeyDown(std::string_view key);
  static bool GetKeyUp(std::string_view key);
  // The back key of a phone is Escape on the desktop.
  static bool GetBackKeyDown() { return GetKeyDown("Escape"); }
  static bool GetBackKeyUp() { return GetKeyUp("Escape"); }

  static bool GetMouseButton(int button);  // 0 left, 1 right, 2 middle
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static glm::vec2 mousePosition();  // pixels, origin bottom-left
  static glm::vec2 mouseDelta();
  static glm::vec2 mouseScrollDelta();

  // Feeding.
  static void SetKey(std::string_view key, bool down);
  static void SetMouseButton(int button, bool down);
  static void SetMousePosition(glm::vec2 pos);
  static void AddMouseDelta(glm::vec2 delta);
  static void AddScroll(glm::vec2 delta);
  // Starts a new frame: this frame's downs and ups are forgotten.
  static void NewFrame();
  static void Reset();
};

}  // namespace engine
