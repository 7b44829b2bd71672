/*
 * Runs a panel that offers one game drawn by weight. Awake finds the widgets, wires the clicks and
 * hides the object; CheckIsShowAdHighlyRecommented then compares the play counter shared through
 * LoadingOnces with the configured interval and shows or hides it. Showing keeps the drawn game in
 * _shownGame and starts a looping tween, and deactivating the object ends that tween through
 * OnDisable.
 */
#include "game/promotion/AdHighlyRecommented.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/frame/LoadingOnces.h"
#include "game/promotion/MoreGamesControllerFull.h"
#include "game/promotion/PromotionGameManager.h"
#include "game/services/RemoteConfigManager.h"
#include "game/services/StorePage.h"
#include "game/ui/EventTriggerListener.h"
#include "game/ui/GameUtility.h"
#include "kit/tween/Tween.h"

namespace game {

void AdHighlyRecommented::Awake() {
  auto* root = gameObject();
  _animLayer = engine::Ref<engine::GameObject>(GameUtility::FindDeepChild(root, "Plane"));
  _gameImage =
      engine::Ref<engine::Image>(GameUtility::FindDeepChild<engine::Image>(root, "Image_Game"));
  _imageBtn =
      engine::Ref<engine::Button>(GameUtility::FindDeepChild<engine::Button>(root, "Image_Game"));
  _gameName =
      engine::Ref<engine::Text>(GameUtility::FindDeepChild<engine::Text>(root, "Text_GameName"));
  _downloadBtn = engine::Ref<engine::Button>(
      GameUtility::FindDeepChild<engine::Button>(root, "Button_Download"));
  _closeBtn =
      engine::Ref<engine::Button>(GameUtility::FindDeepChild<engine::Button>(root, "Button_Close"));
  EventTriggerListener::OnClickAddListener(_downloadBtn.get(), [this] { OnClickOpenBtn(); });
  EventTriggerListener::OnClickAddListener(_imageBtn.get(), [this] { OnClickOpenBtn(); });
  EventTriggerListener::OnClickAddListener(_closeBtn.get(), [this] { HideAdHighlyRecommented(); });
  root->SetActive(false);
}

void AdHighlyRecommented::OnDisable() {
  // The tween loops without end, so it is stopped here, and the scale returns to 1 because the
  // pulse may have been caught partway.
  _pulse.Kill();
  if (auto* layer = _animLayer.get()) layer->transform()->localScale = glm::vec3(1.0f);
}

bool AdHighlyRecommented::IsShown() const { return gameObject()->activeSelf(); }

// With an interval of 3, counts 0 to 2 hide the panel, while 3 shows it and restarts the count at
// 0. A forced show before that leaves the count as it is. With no catalogue or an empty one,
// neither the panel nor the counter is touched.
void AdHighlyRecommented::CheckIsShowAdHighlyRecommented(bool force) {
  auto* catalogue = PromotionGameManager::instance;
  const std::size_t count = catalogue ? catalogue->HighlyPromotionGameInfoList().size() : 0;
  engine::Log::Info("highlyRecommended count " + std::to_string(count));
  if (!catalogue || count == 0) return;
  bool due = false;
  auto* once = LoadingOnces::Instance();
  const int interval =
      RemoteConfigManager::Instance ? RemoteConfigManager::Instance->showInterval : 1;
  if (once && once->alreadyPlayTimes >= interval) {
    due = true;
    once->alreadyPlayTimes = 0;
  }
  if (due || force)
    ShowAdHighlyRecommented();
  else
    HideAdHighlyRecommented();
}

// Returns the first entry whose running sum of weights reaches the drawn number. With weights 2,
// 0, 3, a draw of 1 or 2 gives index 0 and 3 to 5 gives index 2; index 1 adds nothing to the sum
// and cannot win.
int AdHighlyRecommented::ChooseWeighted(const std::vector<HighlyPromotionGameInfo>& list) {
  long long total = 0;
  for (const auto& info : list) total += info.showWeight > 0 ? info.showWeight : 0;
  if (total <= 0) return -1;
  const int r = engine::Random::Range(1, static_cast<int>(total) + 1);
  engine::Log::Info("random   " + std::to_string(r) + "     totalNum  " + std::to_string(total));
  long long sum = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    sum += list[i].showWeight > 0 ? list[i].showWeight : 0;
    if (r <= sum) return static_cast<int>(i);
  }
  return 0;
}

void AdHighlyRecommented::ShowAdHighlyRecommented() {
  auto* catalogue = PromotionGameManager::instance;
  if (!catalogue) return;
  const auto& list = catalogue->HighlyPromotionGameInfoList();
  const int index = ChooseWeighted(list);
  if (index < 0) {
    engine::Log::Info("promotion: every game has weight 0; no panel");
    return;
  }
  const HighlyPromotionGameInfo& game = list[static_cast<std::size_t>(index)];
  // A copy, so a catalogue rebuild while the panel is up cannot change what the click opens.
  _shownGame = game;
  gameObject()->SetActive(true);
  engine::Log::Info("last show ShowAdHighlyRecommented    " + std::to_string(index));
  if (auto* image = _gameImage.get()) image->sprite = game.highlyGameIconTexture;
  if (auto* name = _gameName.get()) name->text = game.gameName;
  // A panel that is already up has not passed through OnDisable, so the old pulse must end here
  // before another drives the same scale.
  _pulse.Kill();
  if (auto* layer = _animLayer.get()) {
    layer->transform()->localScale = glm::vec3(1.0f);
    _pulse = kit::Tween::Scale(layer, kPulseScale, kPulseTime);
    _pulse.SetEase(kit::Ease::Linear).SetLoops(-1, kit::LoopType::Yoyo);
  }
}

void AdHighlyRecommented::HideAdHighlyRecommented() { gameObject()->SetActive(false); }

void AdHighlyRecommented::OnClickOpenBtn() {
  HideAdHighlyRecommented();
  if (MoreGamesControllerFull::ShowIfReady()) return;
  // _shownGame outlives the hiding above, so the store page can still be chosen from it.
  if (_shownGame) StorePage::Open(_shownGame->highlyGamePackageId);
}

}  // namespace game
