/*
 * Turns an SDL event into at most one engine event, appended to the caller's list, with pointer
 * positions in drawable pixels. SetSizes has to be called first and again whenever the window
 * changes, because mouse scaling, touch positions and Resized events use the sizes it stores.
 * Controller arrivals and removals also open or close the device through the controller set.
 * Events of other kinds are dropped.
 */
#include "platform/sdl/SdlEventTranslator.h"

#include <algorithm>

namespace platform {
namespace {

using engine::InputEvent;
using engine::InputEventType;

// The raw range is -32768 to 32767, so the lowest value would come out just below -1 without the
// clamp; 16384 gives about 0.5.
float AxisValue(Sint16 raw) { return std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f); }

}  // namespace

// Mouse events come in window points, which can differ from pixels on high-density screens. An 800
// by 600 window with a 1600 by 1200 drawable gives a scale of 2, so a mouse x of 100 becomes 200.
// Sizes are held to at least 1 to avoid dividing by zero.
void SdlEventTranslator::SetSizes(glm::ivec2 windowPoints, glm::ivec2 drawablePixels) {
  _drawable = glm::max(drawablePixels, glm::ivec2(1));
  const glm::ivec2 points = glm::max(windowPoints, glm::ivec2(1));
  _scale = glm::vec2(_drawable) / glm::vec2(points);
}

void SdlEventTranslator::TranslateWindow(const SDL_WindowEvent& e, std::vector<InputEvent>& out) {
  switch (e.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      out.push_back(InputEvent::Of(InputEventType::FocusGained));
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      out.push_back(InputEvent::Of(InputEventType::FocusLost));
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
      InputEvent r = InputEvent::Of(InputEventType::Resized);
      // The event's own numbers are in window points, so the stored pixel size is reported;
      // SetSizes must have run with the new size before this event is translated.
      r.width = _drawable.x;
      r.height = _drawable.y;
      out.push_back(r);
      break;
    }
    default:
      break;
  }
}

void SdlEventTranslator::Translate(const SDL_Event& e, std::vector<InputEvent>& out) {
  switch (e.type) {
    case SDL_QUIT:
      out.push_back(InputEvent::Of(InputEventType::Quit));
      break;
    case SDL_WINDOWEVENT:
      TranslateWindow(e.window, out);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // The name follows the keyboard layout; a key without one falls back to the name of its
      // physical position.
      const char* name = SDL_GetKeyName(e.key.keysym.sym);
      if (name == nullptr || name[0] == '\0') name = SDL_GetScancodeName(e.key.keysym.scancode);
      // A key with no name cannot be bound to anything.
      if (name == nullptr || name[0] == '\0') break;
      out.push_back(
          InputEvent::Key(e.type == SDL_KEYDOWN ? InputEventType::KeyDown : InputEventType::KeyUp,
                          name, e.key.repeat != 0));
      break;
    }
    case SDL_TEXTINPUT:
      out.push_back(InputEvent::Text(e.text.text));
      break;
    // Text still being composed in an input method; the finished text comes as SDL_TEXTINPUT.
    case SDL_TEXTEDITING: {
      InputEvent t = InputEvent::Of(InputEventType::TextEditing);
      t.text = e.edit.text;
      t.cursor = e.edit.start;
      t.selectionLength = e.edit.length;
      out.push_back(t);
      break;
    }
    case SDL_MOUSEMOTION: {
      // Touches also arrive as a pretend mouse; the touch events already cover them.
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      InputEvent m = InputEvent::Mouse(InputEventType::MouseMove, e.motion.x * _scale.x,
                                       e.motion.y * _scale.y);
      m.dx = e.motion.xrel * _scale.x;
      m.dy = e.motion.yrel * _scale.y;
      out.push_back(m);
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      // SDL numbers left, middle, right as 1, 2, 3 already.
      out.push_back(
          InputEvent::Mouse(e.type == SDL_MOUSEBUTTONDOWN ? InputEventType::MouseButtonDown
                                                          : InputEventType::MouseButtonUp,
                            e.button.x * _scale.x, e.button.y * _scale.y, e.button.button));
      break;
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
      InputEvent w = InputEvent::Of(InputEventType::MouseWheel);
      // With a flipped direction SDL reports the values with opposite sign, so -1 is turned back
      // into 1.
      const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      w.dx = e.wheel.preciseX * flip;
      w.dy = e.wheel.preciseY * flip;
      out.push_back(w);
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const InputEventType type = e.type == SDL_FINGERDOWN ? InputEventType::TouchDown
                                  : e.type == SDL_FINGERUP ? InputEventType::TouchUp
                                                           : InputEventType::TouchMove;
      // Finger positions and movements are fractions of the window, so they are multiplied by the
      // pixel size and not by the scale: 0.25 across 1600 pixels is 400.
      const glm::vec2 size(_drawable);
      InputEvent t =
          InputEvent::Touch(type, e.tfinger.fingerId, e.tfinger.x * size.x, e.tfinger.y * size.y);
      t.dx = e.tfinger.dx * size.x;
      t.dy = e.tfinger.dy * size.y;
      out.push_back(t);
      break;
    }
    case SDL_CONTROLLERAXISMOTION: {
      const char* name =
          SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(e.caxis.axis));
      // SDL returns null for an axis it does not know, and the event is dropped.
      if (name == nullptr) break;
      InputEvent a = InputEvent::Of(InputEventType::ControllerAxis);
      a.name = name;
      a.controller = e.caxis.which;
      a.value = AxisValue(e.caxis.value);
      out.push_back(a);
      break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const char* name = SDL_GameControllerGetStringForButton(
          static_cast<SDL_GameControllerButton>(e.cbutton.button));
      if (name == nullptr) break;
      InputEvent b =
          InputEvent::Of(e.type == SDL_CONTROLLERBUTTONDOWN ? InputEventType::ControllerButtonDown
                                                            : InputEventType::ControllerButtonUp);
      b.name = name;
      b.controller = e.cbutton.which;
      out.push_back(b);
      break;
    }
    case SDL_CONTROLLERDEVICEADDED: {
      SDL_JoystickID id = -1;
      // Here SDL gives a device index, and Open supplies the instance id that later events carry.
      // A controller that is already open, such as one found by OpenAll, produces no second event.
      if (!_controllers.Open(e.cdevice.which, &id)) break;
      InputEvent c = InputEvent::Of(InputEventType::ControllerAdded);
      c.controller = id;
      out.push_back(c);
      break;
    }
    case SDL_CONTROLLERDEVICEREMOVED: {
      // For a removal the same field holds the instance id. Controllers that were never opened are
      // not reported.
      if (!_controllers.Close(e.cdevice.which)) break;
      InputEvent c = InputEvent::Of(InputEventType::ControllerRemoved);
      c.controller = e.cdevice.which;
      out.push_back(c);
      break;
    }
    default:
      break;
  }
}

}  // namespace platform
