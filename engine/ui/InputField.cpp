/*
 * Keeps track of the focused input field and turns typed text, IME composition and key names into
 * edits. A single static reference names the focused field, so activating one ends editing in
 * another. An edit changes the buffer first, then Refresh updates the widgets, and only then do
 * listeners hear of it. The composition stays outside the buffer, so text() does not include it
 * while it is still being composed.
 */
#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/res/FieldReader.h"
#include "engine/text/Utf8.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {
Ref<InputField>& FocusRef() {
  static Ref<InputField> focused;
  return focused;
}
}  // namespace

void InputField::Read(FieldReader& r) {
  std::string initial;
  // The text is set before characterLimit is read; Awake passes the limit to the buffer
  // afterwards.
  if (r.Get("text", initial)) _buffer.Set(initial);
  NF_FIELDS(r, characterLimit, interactable, textComponent, placeholder);
}

void InputField::Awake() {
  _buffer.SetLimit(characterLimit);
  Refresh();
}

void InputField::OnDisable() {
  // Focus is dropped here without onEndEdit, unlike in DeactivateInputField.
  if (FocusRef().get() == this) FocusRef().reset();
  _composition.clear();
  _compositionCursor = 0;
}

const std::string& InputField::text() const { return _buffer.Utf8(); }

void InputField::SetTextWithoutNotify(std::string_view utf8) {
  // characterLimit is a plain field that can change at any time, so it is handed to the buffer
  // again before text goes in.
  _buffer.SetLimit(characterLimit);
  _buffer.Set(utf8);
  Refresh();
}

void InputField::SetText(std::string_view utf8) {
  // A copy, because text() returns a reference and the buffer is about to change.
  const std::string before = text();
  SetTextWithoutNotify(utf8);
  if (text() != before) onValueChanged.Invoke(text());
}

InputField* InputField::Focused() {
  InputField* f = FocusRef().get();
  return f && f->isActiveAndEnabled() ? f : nullptr;
}

void InputField::ActivateInputField() {
  if (!interactable || !isActiveAndEnabled() || !CanvasGroup::AllowsInteraction(gameObject()))
    return;
  if (isFocused()) return;
  // The other field's onEndEdit runs here, before this one takes the focus.
  if (InputField* other = Focused()) other->DeactivateInputField();
  FocusRef() = Ref<InputField>(this);
  _buffer.SetLimit(characterLimit);
  _buffer.End();
  Refresh();
}

void InputField::DeactivateInputField() {
  if (FocusRef().get() != this) return;
  FocusRef().reset();
  _composition.clear();
  _compositionCursor = 0;
  Refresh();
  onEndEdit.Invoke(text());
}

void InputField::OnTextInput(std::string_view utf8) {
  // The IME hands over its composition as typed text when it commits.
  _composition.clear();
  _compositionCursor = 0;
  _buffer.SetLimit(characterLimit);
  const int added = _buffer.Insert(utf8);
  Refresh();
  if (added > 0) onValueChanged.Invoke(text());
}

void InputField::OnTextEditing(std::string_view composition, int cursor) {
  std::vector<char32_t> cps = DecodeUtf8(composition);
  // Control characters are dropped and the length is capped at 256 code points. The cursor is
  // clamped to what remains: 5 with 3 code points left becomes 3.
  std::erase_if(cps, [](char32_t c) { return c < 0x20 || c == 0x7F; });
  if (cps.size() > 256) cps.resize(256);
  _composition.clear();
  for (char32_t c : cps) TextEditBuffer::AppendUtf8(c, _composition);
  _compositionCursor = std::clamp(cursor, 0, static_cast<int>(cps.size()));
  Refresh();
}

void InputField::OnKey(std::string_view key) {
  // While composing, the IME owns the editing keys.
  if (!_composition.empty()) return;
  bool changed = false;
  if (key == "Backspace") {
    changed = _buffer.Backspace();
  } else if (key == "Delete") {
    changed = _buffer.Delete();
  } else if (key == "Left") {
    _buffer.Left();
  } else if (key == "Right") {
    _buffer.Right();
  } else if (key == "Home") {
    _buffer.Home();
  } else if (key == "End") {
    _buffer.End();
  } else if (key == "Return" || key == "Keypad Enter") {
    // Returns at once because deactivating has already refreshed the widgets and raised onEndEdit.
    DeactivateInputField();
    return;
  } else {
    return;
  }
  Refresh();
  if (changed) onValueChanged.Invoke(text());
}

void InputField::OnPointerDown(const PointerEvent&) { ActivateInputField(); }

void InputField::Refresh() {
  if (Text* t = textComponent.get()) {
    if (_composition.empty()) {
      t->text = text();
    } else {
      // Shows the composition at the caret: "abcd" with the caret after b and X being composed
      // reads "abXcd". The size is in bytes, as substr on UTF-8 text needs.
      std::string before = _buffer.BeforeCaret();
      t->text = before + _composition + text().substr(before.size());
    }
  }
  if (GameObject* p = placeholder.get()) p->SetActive(text().empty() && _composition.empty());
}

}  // namespace engine
