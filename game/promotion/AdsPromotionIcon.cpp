/*
 * Rotates one button through the promotion catalogue. ShowGame stores the current game, fills the
 * widgets and sets a deadline; Update calls NextGame once the deadline passes. OnEnable asks for a
 * game at once and also listens for catalogue data, so a button that found no game is filled when
 * data arrives. OnDisable removes the listener and stops the tween.
 */
#include "game/promotion/AdsPromotionIcon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/frame/EventDispatcher.h"
#include "game/frame/EventStringEnum.h"
#include "game/promotion/MoreGamesControllerFull.h"
#include "game/promotion/PromotionGameManager.h"
#include "game/services/StorePage.h"
#include "game/ui/EventTriggerListener.h"
#include "game/ui/GameUtility.h"
#include "kit/tween/Tween.h"

namespace game {
namespace {

EventManager& PromotionBus() { return EventDispatcher::GetInstance().GetEventManagerInstance(); }

void ShowObject(engine::Component* c, bool shown) {
  if (c) c->gameObject()->SetActive(shown);
}

}  // namespace

void AdsPromotionIcon::Awake() {
  auto* root = gameObject();
  _iconImage =
      engine::Ref<engine::Image>(GameUtility::FindDeepChild<engine::Image>(root, "Image_Icon"));
  _image_Ads =
      engine::Ref<engine::Image>(GameUtility::FindDeepChild<engine::Image>(root, "Image_Ads"));
  _gameName =
      engine::Ref<engine::Text>(GameUtility::FindDeepChild<engine::Text>(root, "Text_GameName"));
  _iconBtn = engine::Ref<engine::Button>(root->GetComponent<engine::Button>());
  // The widgets stay hidden until ShowGame has content for them.
  ShowObject(_iconImage.get(), false);
  ShowObject(_image_Ads.get(), false);
  ShowObject(_gameName.get(), false);
  EventTriggerListener::OnClickAddListener(_iconBtn.get(), [this] { OnClickIconBtn(); });
}

void AdsPromotionIcon::OnEnable() {
  NextGame();
  PromotionBus().AddEventListener(
      EventStringEnum::OnHighlyRecommentedDataDownload,
      Listener<>::Bind(this, &AdsPromotionIcon::OnHighlyRecommentedDataDownload));
}

void AdsPromotionIcon::OnDisable() {
  PromotionBus().RemoveEventListener(
      EventStringEnum::OnHighlyRecommentedDataDownload,
      Listener<>::Bind(this, &AdsPromotionIcon::OnHighlyRecommentedDataDownload));
  _tween.Kill();
}

void AdsPromotionIcon::OnHighlyRecommentedDataDownload() {
  // The event can arrive once per catalogue entry, and each NextGame moves the shared index on, so
  // reacting while a game is already shown would skip games.
  if (!_adsMessageItem) NextGame();
}

void AdsPromotionIcon::Update() {
  if (_isStartTiming && engine::Time::time() >= _nextUpdateTime) {
    // Only ShowGame sets this flag again, so when NextGame gets no game the polling stops instead
    // of asking every frame.
    _isStartTiming = false;
    NextGame();
  }
}

void AdsPromotionIcon::NextGame() {
  auto* catalogue = PromotionGameManager::instance;
  if (!catalogue) return;
  if (std::optional<HighlyPromotionGameInfo> game = catalogue->GetIconAdsMessageItem())
    ShowGame(*game);
}

void AdsPromotionIcon::ShowGame(const HighlyPromotionGameInfo& game) {
  _adsMessageItem = game;
  // A game with an empty picture path leaves the icon's picture and visibility as they were.
  if (auto* icon = _iconImage.get(); icon && !game.highlyGameIconTexture.empty()) {
    icon->sprite = game.highlyGameIconTexture;
    ShowObject(icon, true);
  }
  if (auto* name = _gameName.get()) {
    name->text = game.gameName;
    ShowObject(name, true);
  }
  ShowObject(_image_Ads.get(), true);
  _isStartTiming = true;
  _nextUpdateTime = engine::Time::time() + _updateSpakeTime;
  // The old tween is stopped before the scale drops to 0.3, so it cannot overwrite the new
  // starting point; OutBack then overshoots 1.0 slightly before settling there.
  _tween.Kill();
  if (auto* icon = _iconImage.get()) {
    icon->transform()->localScale = glm::vec3(kAttentionFrom);
    _tween = kit::Tween::Scale(icon->gameObject(), 1.0f, kAttentionTime);
    _tween.SetEase(kit::Ease::OutBack);
  }
}

void AdsPromotionIcon::OnClickIconBtn() {
  if (MoreGamesControllerFull::ShowIfReady()) return;
  if (_adsMessageItem) StorePage::Open(_adsMessageItem->highlyGamePackageId);
}

}  // namespace game
