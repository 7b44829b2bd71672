#pragma once
// Routes pointers, the wheel and typed text to the UI. The window front end feeds it
// (positions in window pixels, origin top-left, y down); the game asks it whether a
// pointer is over the UI so mouse look and touch controls leave the menus alone.
#include <glm/glm.hpp>
#include <map>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class GameObject;

class EventSystem {
 public:
  static constexpr int kMouse = -1;
  // Pixels a press must travel before it becomes a drag of something other than what
  // was pressed (a list scrolls, its buttons stay unclicked).
  static constexpr float kDragThreshold = 10.0f;

  static EventSystem& Instance();

  // id: kMouse for the mouse, the finger otherwise.
  void PointerDown(int id, glm::vec2 pos);
  void PointerMove(int id, glm::vec2 pos);
  void PointerUp(int id, glm::vec2 pos);
  // Wheel steps (y > 0 away from the user) at the mouse's position.
  void Scroll(glm::vec2 delta);
  // For the focused input field.
  void TextInput(std::string_view utf8);
  void TextEditing(std::string_view composition, int cursor);
  void Key(std::string_view name, bool down);

  // A UI graphic that takes pointers covers this window pixel.
  bool IsPointerOverUI(glm::vec2 pos) const;
  // The pointer's last position is over the UI, or it is held after pressing on the UI.
  bool IsPointerOverUI(int id = kMouse) const;
  // The object of the top graphic at a pixel, or null.
  GameObject* Raycast(glm::vec2 pos) const;

  // Forgets every pointer (tests, a new world).
  void Reset();

 private:
  struct Pointer {
    PointerEvent event;
    bool down = false;
    bool pressedOnUI = false;
    bool dragging = false;
    bool eligibleForClick = false;
    Ref<GameObject> press;  // gets up and click
    Ref<GameObject> drag;
    std::vector<Ref<GameObject>> hovered;  // the hit object and its ancestors
  };
  EventSystem() = default;
  void UpdateHover(Pointer& p, GameObject* hit);

  std::map<int, Pointer> _pointers;
};

}  // namespace engine
