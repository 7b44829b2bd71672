#pragma once
// Keys and mouse as the game reads them: held, went down this frame, went up
// this frame. The app feeds it from the window or from a script.
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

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
  // While set, the window keeps the pointer captured and hidden (mouse look); mouseDelta
  // still reports the motion.
  static void SetRelativeMouse(bool on);
  static bool relativeMouse();

  // Touches as the screen reports them (pixels, origin bottom-left).
  enum class TouchPhase { Began, Moved, Stationary, Ended };
  struct Touch {
    int fingerId;
    glm::vec2 position;
    glm::vec2 deltaPosition;
    TouchPhase phase;
  };
  static const std::vector<Touch>& touches();
  static int touchCount() { return static_cast<int>(touches().size()); }
  // True once any touch arrived: on-screen controls are drawn from then on.
  static bool touchSeen();

  // Game pads: axes "leftx", "lefty", "rightx", "righty", "lefttrigger",
  // "righttrigger" in -1..1; buttons "a", "b", "x", "y", "start", "back",
  // "leftshoulder", "rightshoulder", "dpup", ...
  static float GetPadAxis(std::string_view axis);
  static bool GetPadButton(std::string_view button);
  static bool GetPadButtonDown(std::string_view button);
  static bool GetPadButtonUp(std::string_view button);
  static bool padConnected();

  // Feeding.
  static void TouchDown(int fingerId, glm::vec2 pos);
  static void TouchMove(int fingerId, glm::vec2 pos);
  static void TouchUp(int fingerId, glm::vec2 pos);
  static void SetPadAxis(std::string_view axis, float value);
  static void SetPadButton(std::string_view button, bool down);
  static void SetPadConnected(bool connected);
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
