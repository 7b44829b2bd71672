/*
 * Drives the profile window, which shows one of three panels at a time: the player's info, the
 * head picker or the weapon list. Awake finds the parts and connects the buttons and the name
 * field, while OnPlaneEnable must be called at each opening to load the stored name, restart the
 * blinking hint and return to the info panel. While the window is enabled, an event refreshes the
 * head and the totals. Update watches for focus on the name field and for the sign-in state, and
 * OnValueChanged keeps the length counter and the warning in step with the text.
 */
#include "game/menus/SelfProfile.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/text/Utf8.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/TextMetrics.h"
#include "game/data/ArchiveData.h"
#include "game/frame/EventDispatcher.h"
#include "game/frame/EventStringEnum.h"
#include "game/menus/ChangeHeadPlane.h"
#include "game/menus/ChangeWeaponPlane.h"
#include "game/services/PlayGamesServicesManager.h"
#include "game/ui/EventTriggerListener.h"
#include "game/ui/GameUtility.h"
#include "game/ui/ResourceManager.h"
#include "game/ui/UIMainController.h"

namespace game {
namespace {

engine::Ref<SelfProfile> g_selfProfile;

// Counted in characters, not bytes; a shorter name is marked as wrong.
constexpr int kShortestName = 3;
const glm::vec4 kWrongColor{1, 0, 0, 1};
const glm::vec4 kRightColor{1, 1, 1, 1};

// A missing child is logged and gives an empty reference, which the methods below test before use.
template <class T>
engine::Ref<T> ProfileChild(engine::GameObject* root, const char* name) {
  auto* c = GameUtility::FindDeepChild<T>(root, name);
  if (!c) engine::Log::Warning(std::string("profile: no ") + name + " in the layout");
  return engine::Ref<T>(c);
}

template <class T>
void ShowProfilePart(const engine::Ref<T>& c, bool shown) {
  if (auto* p = c.get()) p->gameObject()->SetActive(shown);
}
// The plain object needs its own overload because it is switched directly, while a component is
// switched through the object that holds it.
void ShowProfilePart(const engine::Ref<engine::GameObject>& obj, bool shown) {
  if (auto* p = obj.get()) p->SetActive(shown);
}

// Zero and negative totals appear as "---".
std::string TotalText(int total) { return total >= 1 ? std::to_string(total) : "---"; }

}  // namespace

SelfProfile* SelfProfile::Instance() { return g_selfProfile.get(); }

std::vector<std::string> SelfProfile::RequiredChildren() {
  return {"Image_SelfHead",
          "Button_ChangeSelfHead",
          "InputField_SelfNameInputField",
          "Button_Close",
          "Text_GlobalKillNum",
          "Text_GlobalHeadShotNum",
          "Text_InputTips",
          "Image_Tips",
          "Text_LengthTips",
          "Text_WrongTips",
          "SelfInfoPlane",
          "ChangeHeadPlane",
          "ChangeWeaponPlane",
          "btn_signin",
          "btn_signout",
          "Button_Weapons"};
}

void SelfProfile::Awake() {
  g_selfProfile = engine::Ref<SelfProfile>(this);
  auto* root = gameObject();
  _selfHeadImg = ProfileChild<engine::Image>(root, "Image_SelfHead");
  _changeHeadImgBtn = ProfileChild<engine::Button>(root, "Button_ChangeSelfHead");
  _nameInputField = ProfileChild<engine::InputField>(root, "InputField_SelfNameInputField");
  _closeBtn = ProfileChild<engine::Button>(root, "Button_Close");
  _globalKillNumTxt = ProfileChild<engine::Text>(root, "Text_GlobalKillNum");
  _globalHeadShotTxt = ProfileChild<engine::Text>(root, "Text_GlobalHeadShotNum");
  _inputFieldContentTip = ProfileChild<engine::Text>(root, "Text_InputTips");
  _inputFieldContentImgTip = ProfileChild<engine::Image>(root, "Image_Tips");
  _lengthTipsTxt = ProfileChild<engine::Text>(root, "Text_LengthTips");
  _wrongTips = ProfileChild<engine::Text>(root, "Text_WrongTips");
  if (auto* panel = GameUtility::FindDeepChild(root, "SelfInfoPlane"))
    _selfInfoPlane = engine::Ref<engine::GameObject>(panel);
  _changeHeadPlane = ProfileChild<ChangeHeadPlane>(root, "ChangeHeadPlane");
  _changeWeaponPlane = ProfileChild<ChangeWeaponPlane>(root, "ChangeWeaponPlane");
  _googleSignInBtn = ProfileChild<engine::Button>(root, "btn_signin");
  _googleSignOutBtn = ProfileChild<engine::Button>(root, "btn_signout");
  _weaponsBtn = ProfileChild<engine::Button>(root, "Button_Weapons");

  // The field and the buttons are children of the window and go with it.
  if (auto* field = _nameInputField.get())
    field->onValueChanged.Add([this](const std::string& text) { OnValueChanged(text); });
  using L = EventTriggerListener;
  L::OnClickAddListener(_changeHeadImgBtn.get(), [this] { OnClickChangeHeadBtn(); });
  L::OnClickAddListener(_closeBtn.get(), [this] { OnClickCloseBtn(); });
  L::OnClickAddListener(_googleSignInBtn.get(), [this] { OnClickGoogleSignIn(); });
  L::OnClickAddListener(_googleSignOutBtn.get(), [this] { OnClickGoogleSignOut(); });
  L::OnClickAddListener(_weaponsBtn.get(), [this] { OnClickWeaponsBtn(); });
}

// Listens only while enabled, so a hidden window is not refreshed; OnPlaneEnable catches up at the
// next opening.
void SelfProfile::OnEnable() {
  EventDispatcher::GetInstance().GetEventManagerInstance().AddEventListener(
      EventStringEnum::OnSelfInfoChanged, Listener<>::Bind(this, &SelfProfile::UpdateSelfInfo));
}

void SelfProfile::OnDisable() {
  // Binds the same object and method as OnEnable, which identifies the listener to take off.
  EventDispatcher::GetInstance().GetEventManagerInstance().RemoveEventListener(
      EventStringEnum::OnSelfInfoChanged, Listener<>::Bind(this, &SelfProfile::UpdateSelfInfo));
  // Routines stop with the object; the handle must not outlive them.
  _blinkRoutine = 0;
}

void SelfProfile::OnDestroy() {
  // A newer window may have taken the place already, and then it keeps it.
  if (g_selfProfile.get() == this) g_selfProfile.reset();
}

// The order matters: OnValueChanged clears the tip, so the tip gets the name after that call, and
// its width is measured once the text is in.
void SelfProfile::OnPlaneEnable() {
  UpdateSelfInfo();
  // Lets the next focus on the field stop the hint again in this opening.
  isForced = false;
  if (auto* field = _nameInputField.get()) {
    // Set without notifying, so the handler is run by hand just below, once and in every case.
    field->SetTextWithoutNotify(ArchiveData::GetInstance().GetSelfName());
    // The counter follows the stored name even when the field already held it.
    OnValueChanged(field->text());
    if (auto* tip = _inputFieldContentTip.get()) tip->text = field->text();
  }
  if (auto* tip = _inputFieldContentTip.get()) {
    if (auto* fitter = tip->gameObject()->GetComponent<engine::ContentSizeFitter>())
      fitter->horizontalFit = engine::FitMode::PreferredSize;
    StartCoroutine(AdjustTipWidth());
  }
  // A blink left from an earlier opening is stopped first. Two routines would both flip the image
  // and upset each other's rhythm.
  StopBlink();
  _blinkRoutine = StartCoroutine(ShingTipsImg());
  ShowSelfInfoPlane();
}

// Runs after OnPlaneEnable has set the fitter to the preferred width, and turns that fitting off
// again if the name already fits.
engine::Routine SelfProfile::AdjustTipWidth() {
  co_await engine::WaitForSecondsRealtime{0.1f};
  // Looked up after the wait, since the tip may be gone by then.
  auto* tip = _inputFieldContentTip.get();
  if (!tip) co_return;
  auto* fitter = tip->gameObject()->GetComponent<engine::ContentSizeFitter>();
  if (!fitter) co_return;
  const float preferred = engine::TextMetrics::PreferredSize(*tip, 0.0f).x;
  // A name wider than the tip keeps growing it; otherwise the tip keeps the size it has.
  if (preferred <= tip->transform()->RectSize().x)
    fitter->horizontalFit = engine::FitMode::Unconstrained;
}

// Flips the image at once and then every 0.8 s, so a full on-and-off cycle takes 1.6 s. It has no
// end of its own: StopBlink or disabling the object ends it.
engine::Routine SelfProfile::ShingTipsImg() {
  while (true) {
    if (auto* img = _inputFieldContentImgTip.get())
      img->gameObject()->SetActive(!img->gameObject()->activeSelf());
    co_await engine::WaitForSecondsRealtime{0.8f};
  }
}

// An id of 0 means that no blink is running, which is also what TipBlinking reports, so calling
// this twice does no harm.
void SelfProfile::StopBlink() {
  if (_blinkRoutine != 0) StopCoroutine(_blinkRoutine);
  _blinkRoutine = 0;
}

// Reads everything anew from the archive, so it serves both the opening and the change event. The
// name field is left alone, and text being typed is not overwritten.
void SelfProfile::UpdateSelfInfo() {
  auto& archive = ArchiveData::GetInstance();
  if (auto* head = _selfHeadImg.get())
    head->sprite = ResourceManager::GetInstance().GetHeadSprite(archive.GetSelfHeadSpriteIndex());
  if (auto* t = _globalHeadShotTxt.get()) t->text = TotalText(archive.GetHeadshotNum());
  if (auto* t = _globalKillNumTxt.get()) t->text = TotalText(archive.GetKillNum());
}

// The way back from the head picker or the weapon list: both are hidden, whichever was open.
void SelfProfile::ShowSelfInfoPlane() {
  ShowProfilePart(_selfInfoPlane, true);
  ShowProfilePart(_changeHeadPlane, false);
  ShowProfilePart(_changeWeaponPlane, false);
}

void SelfProfile::Update() {
  auto* field = _nameInputField.get();
  // Focus alone is enough, before any typing. isForced makes this run once per opening.
  if (field && field->isFocused() && !isForced) {
    isForced = true;
    StopBlink();
    // The blink may have stopped with the image visible, so it is hidden explicitly.
    ShowProfilePart(_inputFieldContentImgTip, false);
  }
  // Checked each frame, so the buttons follow a sign-in that ends at any time. Without the manager
  // both stay as they are.
  if (auto* services = PlayGamesServicesManager::Instance()) {
    const bool signedIn = services->Authenticated();
    ShowProfilePart(_googleSignInBtn, !signedIn);
    ShowProfilePart(_googleSignOutBtn, signedIn);
  }
}

void SelfProfile::OnValueChanged(const std::string& text) {
  if (auto* tip = _inputFieldContentTip.get()) tip->text.clear();
  // Decoding first counts characters: "é" takes two bytes in UTF-8 but counts as one.
  const int length = static_cast<int>(engine::DecodeUtf8(text).size());
  const int limit = _nameInputField ? _nameInputField->characterLimit : 0;
  // A limit of 0 means no upper bound. With a limit of 12, "ab" shows "2/12" in red and "abc"
  // shows "3/12" in white.
  const bool wrong = length < kShortestName || (limit > 0 && length > limit);
  if (auto* t = _lengthTipsTxt.get()) {
    t->text = std::to_string(length) + "/" + std::to_string(limit);
    t->color = wrong ? kWrongColor : kRightColor;
    t->effectColor = wrong ? kWrongColor : kRightColor;
  }
  ShowProfilePart(_wrongTips, wrong);
}

void SelfProfile::OnClickCloseBtn() {
  auto* ui = UIMainController::Instance();
  // Pops only if the profile is the current window, so the click cannot close another one.
  if (ui && ui->GetCurrentUIType() == UIType::SelfProfile) ui->Pop();
}

void SelfProfile::OnClickChangeHeadBtn() {
  ShowProfilePart(_selfInfoPlane, false);
  ShowProfilePart(_changeHeadPlane, true);
  // Filled after the panel has been shown.
  if (auto* picker = _changeHeadPlane.get()) picker->UpdateHeadImageContainer();
}

void SelfProfile::OnClickWeaponsBtn() {
  ShowProfilePart(_selfInfoPlane, false);
  // The list fills itself as it becomes active.
  ShowProfilePart(_changeWeaponPlane, true);
}

void SelfProfile::OnClickGoogleSignIn() {
  auto* services = PlayGamesServicesManager::Instance();
  // A second request is not started while one is still running.
  if (!services || services->Authenticating()) return;
  // The callback captures nothing from this window, so the profile may be closed before the
  // sign-in ends.
  services->Authenticate(
      [] {
        // Looked up again: the manager may be gone by the time the sign-in ends.
        if (auto* s = PlayGamesServicesManager::Instance()) s->LoadFromCloud();
      },
      false);
}

void SelfProfile::OnClickGoogleSignOut() {
  auto* services = PlayGamesServicesManager::Instance();
  // Signing out is refused while a sign-in is still under way.
  if (services && !services->Authenticating()) services->SignOut();
}

}  // namespace game
