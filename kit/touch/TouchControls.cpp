/*
 * Owns the named controls and brings their state up to date before answering questions about them.
 * Lookups by name go through Get, which calls Refresh, and that runs Update when this frame has
 * not been read yet. Update opens the frame on every control, routes the touches, feeds in
 * keyboard, mouse and game pad, then closes the frame. Pointers and references handed out point at
 * objects owned by _controls, so they last until the control is removed, replaced or cleared.
 */
#include "kit/touch/TouchControls.h"

#include <algorithm>
#include <utility>

#include "engine/core/FrameHookSlot.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "kit/touch/TouchRouter.h"

namespace kit {

TouchControls& TouchControls::Instance() {
  // Never destroyed: the world may still hold the hook at exit.
  static TouchControls* instance = new TouchControls();
  instance->_hook->Ensure();
  return *instance;
}

TouchControls::TouchControls()
    : _hook(std::make_unique<engine::FrameHookSlot>([this] { Refresh(); })) {
  AddStandardLayout();
}

template <class T>
T& TouchControls::Add(std::string name, ScreenRect rect) {
  // Runs before name is moved from. The old control is destroyed here, and its replacement goes to
  // the end of the list, so it also becomes the topmost one for touches.
  if (Remove(name)) engine::Log::Warning("touch controls: \"" + name + "\" replaced");
  auto control = std::make_unique<T>(std::move(name), rect);
  // Refers to the control on the heap, so it stays valid when the vector grows.
  T& ref = *control;
  _controls.push_back(std::move(control));
  return ref;
}

Joystick& TouchControls::AddJoystick(std::string name, ScreenRect rect) {
  auto& c = Add<Joystick>(std::move(name), rect);
  c.SetSwipeOut(true);  // a thumb drifts off a stick while steering
  return c;
}

TouchPad& TouchControls::AddTouchPad(std::string name, ScreenRect rect) {
  auto& c = Add<TouchPad>(std::move(name), rect);
  c.SetSwipeOut(true);
  return c;
}

Button& TouchControls::AddButton(std::string name, ScreenRect rect) {
  return Add<Button>(std::move(name), rect);
}

bool TouchControls::Remove(std::string_view name) {
  return std::erase_if(_controls, [name](const auto& c) { return c->Name() == name; }) > 0;
}

void TouchControls::Clear() { _controls.clear(); }

void TouchControls::AddStandardLayout() {
  // Added first so that it lies beneath the buttons. It spans x 0.4 to 1 over the full height, and
  // Fire spans x 0.82 to 0.95 and y 0.2 to 0.4 inside it; a touch there reaches Fire because
  // TouchRouter searches from the end of the list.
  AddTouchPad(std::string(DesktopFeed::kRotatePad), {{0.4f, 0.0f}, {0.6f, 1.0f}});
  AddJoystick(std::string(DesktopFeed::kMoveJoystick), {{0.0f, 0.0f}, {0.4f, 0.6f}});
  AddButton("Fire", {{0.82f, 0.2f}, {0.13f, 0.2f}});
  AddButton("Zoom", {{0.86f, 0.45f}, {0.1f, 0.15f}});
  AddButton("Reload", {{0.7f, 0.04f}, {0.1f, 0.14f}});
  AddButton("Jump", {{0.88f, 0.02f}, {0.1f, 0.15f}});
  AddButton("Grenade", {{0.7f, 0.24f}, {0.09f, 0.13f}});
  for (const char* key : {"Forward", "Left", "Back", "Right"}) AddButton(key, {});
}

template <class T>
T* TouchControls::GetAs(std::string_view name) {
  // Gives null both for a missing name and for a control of another kind.
  return dynamic_cast<T*>(Get(name));
}

Control* TouchControls::Get(std::string_view name) {
  Refresh();
  for (auto& c : _controls)
    if (c->Name() == name) return c.get();
  return nullptr;
}

Joystick* TouchControls::GetJoystick(std::string_view name) { return GetAs<Joystick>(name); }
TouchPad* TouchControls::GetTouchPad(std::string_view name) { return GetAs<TouchPad>(name); }

float TouchControls::GetAxis(std::string_view name, Axis axis) {
  auto* c = Get(name);
  return c ? c->GetAxis(axis) : 0.0f;
}

bool TouchControls::GetButton(std::string_view name) {
  auto* c = Get(name);
  return c && c->Held();
}

bool TouchControls::GetButtonDown(std::string_view name) {
  auto* c = Get(name);
  return c && c->Pressed();
}

bool TouchControls::GetButtonUp(std::string_view name) {
  auto* c = Get(name);
  return c && c->Released();
}

bool TouchControls::SetEnabled(std::string_view name, bool enabled) {
  auto* c = Get(name);
  if (c) c->SetEnabled(enabled);
  return c != nullptr;
}

bool TouchControls::SetSwipeIn(std::string_view name, bool on) {
  auto* c = Get(name);
  if (c) c->SetSwipeIn(on);
  return c != nullptr;
}

bool TouchControls::SetSwipeOut(std::string_view name, bool on) {
  auto* c = Get(name);
  if (c) c->SetSwipeOut(on);
  return c != nullptr;
}

const KeyBindings& TouchControls::Bindings() {
  // Load falls back to the defaults on a bad file, so the optional holds a value after this.
  if (!_bindings) LoadBindings();
  return *_bindings;
}

void TouchControls::SetBindings(KeyBindings bindings) { _bindings = std::move(bindings); }

void TouchControls::LoadBindings() { _bindings = KeyBindings::Load(KeyBindings::DefaultPath()); }

void TouchControls::Refresh() {
  _hook->Ensure();
  // An empty _updatedFrame equals no frame number, so the first call goes on to update.
  if (_updatedFrame == engine::Time::frameCount()) return;
  Update();
}

void TouchControls::Update() {
  // Stamped before the work, so a Refresh reached during the update returns at once instead of
  // starting another.
  _updatedFrame = engine::Time::frameCount();
  const KeyBindings& bindings = Bindings();
  for (auto& c : _controls) c->BeginFrame();
  const glm::vec2 screen(engine::Canvas::ScreenWidth(), engine::Canvas::ScreenHeight());
  TouchRouter::Route(_controls, engine::Input::touches(), screen);
  DesktopFeed::Apply(
      [this](std::string_view name) -> Control* {
        // Searches the list directly, since Get would call Refresh in the middle of the update.
        for (auto& c : _controls)
          if (c->Name() == name) return c.get();
        return nullptr;
      },
      bindings, _desktop);
  for (auto& c : _controls) c->EndFrame();
}

TouchControlsView TouchControls::View() {
  Refresh();
  TouchControlsView view;
  for (auto& c : _controls) {
    if (!c->Enabled() || c->Rect().Empty()) continue;
    // Copies the name and state, so the view does not depend on the controls living on.
    view.controls.push_back({c->Name(), c->Kind(), c->Rect(), c->Knob(), c->Held()});
  }
  return view;
}

bool TouchControls::ShouldDraw() { return engine::Input::touchSeen(); }

void TouchControls::ResetForTests() {
  Clear();
  AddStandardLayout();
  _desktop = DesktopSettings{};
  _bindings.reset();
  // Without this, a question asked later in the same frame would skip Update and find the new
  // controls without any input.
  _updatedFrame.reset();
}

}  // namespace kit
