#pragma once
// A one-line text entry. While focused it takes typed text and IME composition from the
// event system; the window turns text input on while Focused() is set. The composition
// shows at the caret but joins the value only when the IME commits it.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/TextEditBuffer.h"

namespace engine {

class Text;

class InputField : public Component, public IPointerDownHandler {
  NF_COMPONENT(InputField)
 public:
  Ref<Text> textComponent;      // shows the value
  Ref<GameObject> placeholder;  // shown while the value and composition are empty
  int characterLimit = 0;       // code points; 0 no limit
  bool interactable = true;
  Signal<std::string> onValueChanged;
  Signal<std::string> onEndEdit;

  void Read(FieldReader& r) override;
  void Awake() override;
  void OnDisable() override;

  const std::string& text() const;
  void SetText(std::string_view utf8);
  void SetTextWithoutNotify(std::string_view utf8);

  // The field taking text input, or null.
  static InputField* Focused();
  bool isFocused() const { return Focused() == this; }
  void ActivateInputField();
  // Ends the edit: drops the composition and reports the value through onEndEdit.
  void DeactivateInputField();

  // Fed while focused.
  void OnTextInput(std::string_view utf8);
  void OnTextEditing(std::string_view composition, int cursor);
  void OnKey(std::string_view key);

  int caretPosition() const { return _buffer.Caret(); }
  const std::string& composition() const { return _composition; }
  int compositionCursor() const { return _compositionCursor; }
  std::string TextBeforeCaret() const { return _buffer.BeforeCaret(); }

  void OnPointerDown(const PointerEvent& e) override;

 private:
  void Refresh();

  TextEditBuffer _buffer;
  std::string _composition;
  int _compositionCursor = 0;
};

}  // namespace engine
