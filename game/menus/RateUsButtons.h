#pragma once
// The rate-us prompt's small buttons, each wired to the button on its own object: close, close in
// a mission ("later", or "no" for good), and write to us.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/Graphic.h"

namespace game {

// Wires the button on the component's object to OnClick, and unwires it when the component goes.
class RateUsButtonBase : public engine::Component {
 public:
  void Awake() override;
  void OnDestroy() override;

 protected:
  virtual void OnClick() = 0;

 private:
  engine::Ref<engine::Button> _button;
  engine::Signal<>::Id _click = 0;
};

class ButtonClose : public RateUsButtonBase {
  NF_COMPONENT(ButtonClose)
 public:
  // Hides the dialog.
  static void OnClickedClose();

 protected:
  void OnClick() override { OnClickedClose(); }
};

class ButtonCloseInGame : public RateUsButtonBase {
  NF_COMPONENT(ButtonCloseInGame)
 public:
  bool isNo = false;  // set with the button: "no" stops every later prompt

  void Read(engine::FieldReader& r) override;
  // With isNo the player is never asked again; the dialog hides either way.
  static void OnClickedClose(bool isNo);

 protected:
  void OnClick() override { OnClickedClose(isNo); }
};

class ButtonSendEmail : public RateUsButtonBase {
  NF_COMPONENT(ButtonSendEmail)
 public:
  static void OnClikedSendEmail();

 protected:
  void OnClick() override { OnClikedSendEmail(); }
};

}  // namespace game
