/*
 * Turns raw pointer, scroll and key input into handler calls on UI objects. Each pointer id has a
 * state holding its last event, hovered chain, pressed object and drag target; PointerDown fills
 * it, PointerMove updates it and PointerUp settles it. A raycast finds the object hit, and the
 * nearest ancestor with a suitable live handler receives the call. Text and keys skip the raycast
 * and go to the focused input field.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIRaycast.h"

namespace engine {
namespace {

GameObject* ParentOf(GameObject* g) {
  Transform* p = g->transform()->parent();
  return p ? p->gameObject() : nullptr;
}

template <class I>
bool Handles(GameObject* g) {
  for (auto& c : g->Components())
    if (dynamic_cast<I*>(c.get()) && c->isActiveAndEnabled() && !c->IsDestroyPending()) return true;
  return false;
}

// The nearest ancestor-or-self with a live component implementing I.
template <class I>
GameObject* FindHandler(GameObject* from) {
  for (GameObject* g = from; g; g = ParentOf(g))
    if (Handles<I>(g)) return g;
  return nullptr;
}

// Every live component of the object implementing I gets the call. A snapshot, since
// handlers may add or remove components.
template <class I, class F>
void Send(GameObject* g, F&& call) {
  if (!g) return;
  std::vector<Ref<Component>> targets;
  for (auto& c : g->Components())
    if (dynamic_cast<I*>(c.get())) targets.emplace_back(c);
  // State is checked again per target, since an earlier handler may have disabled or destroyed a
  // later one.
  for (auto& ref : targets) {
    Component* c = ref.get();
    if (!c || !c->isActiveAndEnabled() || c->IsDestroyPending()) continue;
    call(*dynamic_cast<I*>(c));
  }
}

}  // namespace

EventSystem& EventSystem::Instance() {
  static EventSystem system;
  return system;
}

// Forgets all pointers without sending up, exit or end-drag calls.
void EventSystem::Reset() { _pointers.clear(); }

GameObject* EventSystem::Raycast(glm::vec2 pos) const {
  Graphic* g = UIRaycast::Hit(pos);
  return g ? g->gameObject() : nullptr;
}

bool EventSystem::IsPointerOverUI(glm::vec2 pos) const { return Raycast(pos) != nullptr; }

bool EventSystem::IsPointerOverUI(int id) const {
  auto it = _pointers.find(id);
  if (it == _pointers.end()) return false;
  // A press that began on UI keeps counting as UI after the pointer slides off, until it is
  // released.
  if (it->second.down && it->second.pressedOnUI) return true;
  return IsPointerOverUI(it->second.event.position);
}

// Compares the old and new chains from hit object to root. Moving between two buttons of one panel
// sends exit to the first and enter to the second, and the panel hears nothing.
void EventSystem::UpdateHover(Pointer& p, GameObject* hit) {
  std::vector<GameObject*> now;
  for (GameObject* g = hit; g; g = ParentOf(g)) now.push_back(g);
  std::vector<GameObject*> before;
  for (auto& r : p.hovered)
    if (GameObject* g = r.get()) before.push_back(g);
  const auto has = [](const std::vector<GameObject*>& v, GameObject* g) {
    return std::find(v.begin(), v.end(), g) != v.end();
  };
  // The new chain is stored before any handler runs.
  p.hovered.clear();
  for (GameObject* g : now) p.hovered.emplace_back(g);
  const PointerEvent e = p.event;
  for (GameObject* g : before)
    if (!has(now, g)) Send<IPointerExitHandler>(g, [&](auto& h) { h.OnPointerExit(e); });
  // Walks backwards so parents are entered before their children; exits above run from the child
  // outwards.
  for (auto it = now.rbegin(); it != now.rend(); ++it)
    if (!has(before, *it)) Send<IPointerEnterHandler>(*it, [&](auto& h) { h.OnPointerEnter(e); });
}

void EventSystem::PointerDown(int id, glm::vec2 pos) {
  Pointer& p = _pointers[id];
  if (p.down) {
    // The release got lost (the window lost focus mid-press): let go without a click.
    const PointerEvent e = p.event;
    Send<IPointerUpHandler>(p.press.get(), [&](auto& h) { h.OnPointerUp(e); });
    if (p.dragging) Send<IEndDragHandler>(p.drag.get(), [&](auto& h) { h.OnEndDrag(e); });
  }
  p.event.pointerId = id;
  // Must come before position is overwritten, or the delta would always be zero.
  p.event.delta = pos - p.event.position;
  p.event.position = p.event.pressPosition = pos;
  GameObject* hit = Raycast(pos);
  UpdateHover(p, hit);
  p.down = true;
  p.pressedOnUI = hit != nullptr;
  p.dragging = false;

  // A press anywhere else ends the edit of the focused field.
  if (InputField* f = InputField::Focused())
    if (!hit || !hit->transform()->IsChildOf(f->transform())) f->DeactivateInputField();

  GameObject* down = FindHandler<IPointerDownHandler>(hit);
  // An object that handles just the press wins over a clickable parent. PointerUp then finds the
  // parent as click handler, which differs from press, so no click is sent.
  GameObject* press = down ? down : FindHandler<IPointerClickHandler>(hit);
  p.press = Ref<GameObject>(press);
  p.eligibleForClick = press != nullptr;
  // Looked up separately from press, so a button inside a draggable list can take the press while
  // the list takes the drag.
  p.drag = Ref<GameObject>(FindHandler<IDragHandler>(hit));
  const PointerEvent e = p.event;
  Send<IPointerDownHandler>(down, [&](auto& h) { h.OnPointerDown(e); });
}

void EventSystem::PointerMove(int id, glm::vec2 pos) {
  // Fingers exist only while down; the mouse is always there.
  if (id != kMouse && !_pointers.count(id)) return;
  Pointer& p = _pointers[id];
  p.event.pointerId = id;
  p.event.delta = pos - p.event.position;
  p.event.position = pos;
  UpdateHover(p, Raycast(pos));
  GameObject* drag = p.drag.get();
  // Hover has been updated by now, so it follows the pointer with or without a press.
  if (!p.down || !drag) return;
  const PointerEvent e = p.event;
  if (!p.dragging) {
    // Dragging what was pressed (a slider) follows at once; anything else waits for a
    // real movement.
    const bool same = drag == p.press.get();
    if (!same && glm::length(pos - p.event.pressPosition) < kDragThreshold) return;
    p.dragging = true;
    Send<IBeginDragHandler>(drag, [&](auto& h) { h.OnBeginDrag(e); });
    if (!same) {
      // The drag takes the pointer over: what was pressed is let go without a click.
      GameObject* press = p.press.get();
      // Cleared before the up call so PointerUp does not send a second one.
      p.press.reset();
      p.eligibleForClick = false;
      Send<IPointerUpHandler>(press, [&](auto& h) { h.OnPointerUp(e); });
    }
  }
  // Fetched again because the handlers called above may have destroyed the drag target.
  Send<IDragHandler>(p.drag.get(), [&](auto& h) { h.OnDrag(e); });
}

void EventSystem::PointerUp(int id, glm::vec2 pos) {
  auto it = _pointers.find(id);
  // Ignores a release without a matching press.
  if (it == _pointers.end() || !it->second.down) return;
  Pointer& p = it->second;
  p.event.delta = pos - p.event.position;
  p.event.position = pos;
  GameObject* hit = Raycast(pos);
  const PointerEvent e = p.event;
  // Null when a drag has taken over or the object is gone; Send then does nothing.
  GameObject* press = p.press.get();
  Send<IPointerUpHandler>(press, [&](auto& h) { h.OnPointerUp(e); });
  // A click needs the release over the same thing that took the press.
  if (press && p.eligibleForClick && FindHandler<IPointerClickHandler>(hit) == press)
    Send<IPointerClickHandler>(press, [&](auto& h) { h.OnPointerClick(e); });
  if (p.dragging) Send<IEndDragHandler>(p.drag.get(), [&](auto& h) { h.OnEndDrag(e); });
  // Cleared after the handlers have run, so during up, click and end-drag calls the pointer still
  // counts as down.
  p.down = p.dragging = p.eligibleForClick = p.pressedOnUI = false;
  p.press.reset();
  p.drag.reset();
  if (id == kMouse) {
    UpdateHover(p, hit);
  } else {
    // A lifted finger hovers nothing.
    UpdateHover(p, nullptr);
    // Comes last, since p refers into the map and is invalid afterwards.
    _pointers.erase(id);
  }
}

void EventSystem::Scroll(glm::vec2 delta) {
  auto it = _pointers.find(kMouse);
  if (it == _pointers.end()) return;
  // Works on a copy, so scrollDelta does not linger in later mouse events.
  PointerEvent e = it->second.event;
  e.scrollDelta = delta;
  GameObject* target = FindHandler<IScrollHandler>(Raycast(e.position));
  Send<IScrollHandler>(target, [&](auto& h) { h.OnScroll(e); });
}

void EventSystem::TextInput(std::string_view utf8) {
  if (InputField* f = InputField::Focused()) f->OnTextInput(utf8);
}

void EventSystem::TextEditing(std::string_view composition, int cursor) {
  if (InputField* f = InputField::Focused()) f->OnTextEditing(composition, cursor);
}

void EventSystem::Key(std::string_view name, bool down) {
  // Key releases are dropped; input fields hear key presses only.
  if (!down) return;
  if (InputField* f = InputField::Focused()) f->OnKey(name);
}

}  // namespace engine
