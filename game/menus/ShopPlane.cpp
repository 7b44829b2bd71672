/*
 * Drives a shop panel that shows one catalogue item at a time. Awake finds the child widgets and
 * hooks up the buttons and tabs, then Start takes the weapon store, fills in missing models and
 * draws the first item. The arrows move currentIndex, and UpdateItemDisplay redraws name, price,
 * model, description and badges from whatever CurrentItem returns. A purchase writes through that
 * same pointer into the store's list, and into the archive, then redraws and tells the player's
 * weapon holder if a level is running.
 */
#include "game/menus/ShopPlane.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefs/Preferences.h"
#include "engine/res/FieldReader.h"
#include "game/data/ArchiveData.h"
#include "game/data/SaturatingAdd.h"
#include "game/data/WeaponManager.h"
#include "game/frame/GameConst.h"
#include "game/frame/LoadingOnces.h"
#include "game/menus/IWeaponHolder.h"
#include "game/ui/EventTriggerListener.h"
#include "game/ui/GameUtility.h"
#include "game/ui/UIMainController.h"

namespace game {
namespace {

// A missing child is logged and gives an empty Ref, so code that uses the field later has to test
// it first.
template <class T>
engine::Ref<T> Child(engine::GameObject* root, const char* name) {
  auto* c = GameUtility::FindDeepChild<T>(root, name);
  if (!c) engine::Log::Warning(std::string("shop window: no ") + name + " in the layout");
  return engine::Ref<T>(c);
}

engine::Ref<engine::GameObject> ChildObject(engine::GameObject* root, const char* name) {
  auto* c = GameUtility::FindDeepChild(root, name);
  if (!c) engine::Log::Warning(std::string("shop window: no ") + name + " in the layout");
  return engine::Ref<engine::GameObject>(c);
}

void SetShown(const engine::Ref<engine::GameObject>& obj, bool shown) {
  if (obj) obj->SetActive(shown);
}

// The badge's count sits in a text child (or on the badge itself).
void SetBadgeText(const engine::Ref<engine::GameObject>& badge, int count) {
  if (!badge) return;
  if (auto* text = badge->GetComponentInChildren<engine::Text>(true))
    text->text = "X" + std::to_string(count);
}

}  // namespace

// These are the same names that Awake looks up, so a child renamed in one place must be renamed in
// the other.
std::vector<std::string> ShopPlane::RequiredChildren() {
  return {"Button_Back",    "Button_Buy",          "Button_Next",       "Button_Up",
          "Button_Video",   "Button_Video2",       "WeaponShopContent", "CoinShopContent",
          "Text_GunName",   "Text_Price",          "ShopToggle1",       "ShopToggle2",
          "Text_WeaponDes", "Text_CostCoinAddNum", "Image_Grenade",     "Image_Health"};
}

void ShopPlane::Read(engine::FieldReader& r) {
  UIBaseWindow::Read(r);
  NF_FIELDS(r, _3dWeaponList);
  r.Ref("modelRoot", _modelRoot);
}

void ShopPlane::Awake() {
  auto* root = gameObject();
  _backBtn = Child<engine::Button>(root, "Button_Back");
  _buyBtn = Child<engine::Button>(root, "Button_Buy");
  _nextBtn = Child<engine::Button>(root, "Button_Next");
  _upBtn = Child<engine::Button>(root, "Button_Up");
  _videoBtn = Child<engine::Button>(root, "Button_Video");
  _videoBtn2 = Child<engine::Button>(root, "Button_Video2");
  _weaponShopContent = ChildObject(root, "WeaponShopContent");
  _coinShopContent = ChildObject(root, "CoinShopContent");
  _gunName = Child<engine::Text>(root, "Text_GunName");
  _gunPrice = Child<engine::Text>(root, "Text_Price");
  _weaponToggle = Child<engine::Toggle>(root, "ShopToggle1");
  _coinToggle = Child<engine::Toggle>(root, "ShopToggle2");
  _weaponDes = Child<engine::Text>(root, "Text_WeaponDes");
  _costCoinAddNumTxt = Child<engine::Text>(root, "Text_CostCoinAddNum");
  _grenadeNumImg = ChildObject(root, "Image_Grenade");
  _healthNumImg = ChildObject(root, "Image_Health");

  // The buttons are children of the window and go with it, so capturing this is safe.
  EventTriggerListener::OnClickAddListener(_backBtn.get(), [this] { OnClickBackBtn(); });
  EventTriggerListener::OnClickAddListener(_buyBtn.get(), [this] { OnClickBuyGunBtn(); });
  EventTriggerListener::OnClickAddListener(_nextBtn.get(), [this] { OnNextClicked(); });
  EventTriggerListener::OnClickAddListener(_upBtn.get(), [this] { OnPrevClicked(); });
  EventTriggerListener::OnClickAddListener(_videoBtn.get(), [this] { OnClickVideoRewardBtn(); });
  EventTriggerListener::OnClickAddListener(_videoBtn2.get(), [this] { OnClickVideoRewardBtn2(); });
  EventTriggerListener::OnToggleValueChangedListener(_weaponToggle.get(),
                                                     [this](bool on) { ShopToggleOn(on); });
  EventTriggerListener::OnToggleValueChangedListener(_coinToggle.get(),
                                                     [this](bool on) { ShopToggleOn(on); });
}

// Models are added before the first draw because Show3DModel can only reveal what is already in
// _3dWeaponList. Without a store Items gives null and UpdateItemDisplay returns early, leaving the
// layout's own texts.
void ShopPlane::Start() {
  _weaponItemsList = engine::Ref<WeaponManager>(WeaponManager::Instance());
  if (!_weaponItemsList) engine::Log::Warning("shop window: no weapon store, nothing to sell");
  if (auto* items = Items()) WeaponModels::AddMissing(_modelRoot.get(), _3dWeaponList, *items);
  UpdateItemDisplay();
}

void ShopPlane::OnEnable() { ShopToggleOn(); }

std::vector<WeaponItem>* ShopPlane::Items() const {
  auto* store = _weaponItemsList.get();
  return store ? &store->weapons : nullptr;
}

// Gives a pointer into the store's own vector, so writing through it changes the catalogue, and it
// must not be kept across anything that may resize that vector. A missing store, an empty list or
// an index out of range gives null: with 5 items, 0 to 4 are valid.
WeaponItem* ShopPlane::CurrentItem() const {
  auto* items = Items();
  if (!items || currentIndex < 0 || currentIndex >= static_cast<int>(items->size())) return nullptr;
  return &(*items)[static_cast<std::size_t>(currentIndex)];
}

GameLanguage ShopPlane::Language() {
  auto* once = LoadingOnces::Instance();
  return once ? once->currentGameLanguage : GameLanguage::English;
}

// The argument is ignored because either tab may be the caller. Without a weapon tab in the layout
// the weapon page is shown.
void ShopPlane::ShopToggleOn(bool /*on*/) {
  // Both tabs report here; the weapon tab's state alone decides the page.
  const bool weaponPage = !_weaponToggle || _weaponToggle->isOn();
  SetShown(_weaponShopContent, weaponPage);
  SetShown(_coinShopContent, !weaponPage);
}

void ShopPlane::UpdateItemDisplay() {
  const WeaponItem* item = CurrentItem();
  if (!item) return;
  UpdateWeponDes();
  if (_gunName) _gunName->text = item->displayName;
  Show3DModel(item->displayName);
  const bool consumable = item->isGrenade || item->isHealth;
  // A gun is bought once, so its button goes when it is owned. Grenades and health keep theirs
  // even though their first purchase sets owned too.
  if (_buyBtn) _buyBtn->gameObject()->SetActive(consumable || !item->owned);
  if (_gunPrice) _gunPrice->text = std::to_string(item->price);
  if (_costCoinAddNumTxt) {
    _costCoinAddNumTxt->gameObject()->SetActive(consumable);
    // grenadeBeSoldNum_Money is the pack size for health as well as grenades: a value of 3 shows
    // "+ 3", and a purchase adds the same 3.
    _costCoinAddNumTxt->text = "+ " + std::to_string(item->grenadeBeSoldNum_Money);
  }
  auto& archive = ArchiveData::GetInstance();
  SetShown(_grenadeNumImg, item->isGrenade);
  if (item->isGrenade) SetBadgeText(_grenadeNumImg, archive.GetGrenadeNum());
  SetShown(_healthNumImg, item->isHealth);
  if (item->isHealth) SetBadgeText(_healthNumImg, archive.GetHealthNum());
}

std::string ShopPlane::DescriptionFor(const std::string& displayName, GameLanguage language) {
  const auto& all = GameConst::GetInstance().WeaponMessageDeci();
  auto it = all.find(displayName);
  return it == all.end() ? std::string() : it->second.Description(language);
}

void ShopPlane::UpdateWeponDes() {
  if (!_weaponDes) return;
  const WeaponItem* item = CurrentItem();
  _weaponDes->text = item ? DescriptionFor(item->displayName, Language()) : std::string();
}

void ShopPlane::Show3DModel(const std::string& displayName) {
  WeaponModels::Show(_3dWeaponList, displayName);
}

// With 6 items the index goes 0, 2, 3, 4, 5 and back to 0. The skip comes before the range test,
// so with only 2 items 1 becomes 2 and then wraps to 0.
void ShopPlane::OnNextClicked() {
  const int count = Items() ? static_cast<int>(Items()->size()) : 0;
  ++currentIndex;
  // Position 1 is the second starting gun, which is never sold.
  if (currentIndex == 1) currentIndex = 2;
  if (currentIndex >= count) currentIndex = 0;
  UpdateItemDisplay();
}

// The mirror of OnNextClicked: with 6 items, 0 wraps to 5, and 2 steps to 0 over the skipped gun.
void ShopPlane::OnPrevClicked() {
  const int count = Items() ? static_cast<int>(Items()->size()) : 0;
  --currentIndex;
  if (currentIndex < 0) currentIndex = count - 1;
  if (currentIndex == 1) currentIndex = 0;
  // An empty catalogue makes count - 1 equal to -1, which is brought back to 0 here.
  if (currentIndex < 0) currentIndex = 0;
  UpdateItemDisplay();
}

// The returned reference stays valid because the strings are function statics. Languages without a
// case get the English text.
const std::string& ShopPlane::NotEnoughMoneyText(GameLanguage language) {
  static const std::string kSimplified = "金币不足", kTraditional = "金幣不足",
                           kJapanese = "金貨がない", kPortuguese = "Dinheiro Insuficiente",
                           kEnglish = "Not Enough Money";
  switch (language) {
    case GameLanguage::ChineseSimplified:
      return kSimplified;
    case GameLanguage::ChineseTraditional:
      return kTraditional;
    case GameLanguage::Japanese:
      return kJapanese;
    case GameLanguage::Portuguese:
      return kPortuguese;
    default:
      return kEnglish;
  }
}

void ShopPlane::OnClickBuyGunBtn() {
  WeaponItem* item = CurrentItem();
  if (!item) return;
  const bool consumable = item->isGrenade || item->isHealth;
  // Tested here as well as by hiding the button, so a direct call cannot charge again for an owned
  // gun.
  if (item->owned && !consumable) return;
  auto& archive = ArchiveData::GetInstance();
  // Coins equal to the price are enough: 100 coins buy an item priced 100, while 99 only bring up
  // the tip.
  if (archive.GetPlayerMoney() < item->price) {
    ShowTips(NotEnoughMoneyText(Language()));
    return;
  }
  // Goods, coins, version and the ownership record are saved together or not at all.
  engine::PrefsTransaction purchase;
  if (item->isGrenade)
    archive.SetGrenadeNum(SaturatingAdd(archive.GetGrenadeNum(), item->grenadeBeSoldNum_Money));
  archive.UseMoney(item->price);
  if (item->isHealth)
    archive.SetHealthNum(SaturatingAdd(archive.GetHealthNum(), item->grenadeBeSoldNum_Money));
  // item points into the store's list, so the flag has to be set before Save2File for the store to
  // hold it when it saves.
  item->owned = true;
  if (auto* store = _weaponItemsList.get()) store->Save2File(true);
  purchase.Commit();
  UpdateItemDisplay();
  if (GameUtility::LevelAlive()) ChangeWeaponOwenedInGame();
}

void ShopPlane::ChangeWeaponOwenedInGame() {
  // Looked up again on each purchase, so a holder remembered from an earlier level is not called.
  weaponHolderComponent = IWeaponHolder::FindPlayerHolder();
  if (weaponHolderComponent) weaponHolderComponent->RefreshOwnedWeapons();
}

void ShopPlane::OnClickBackBtn() {
  if (auto* ui = UIMainController::Instance()) {
    ui->Pop();
    return;
  }
  // In a level or on the results window the shop is a plain object that froze the game.
  engine::Time::SetTimeScale(1.0f);
  gameObject()->SetActive(false);
}

void ShopPlane::ShowTips(const std::string& text) { GameUtility::CreateDoMoveTips(text); }

}  // namespace game
