/*
 * Drives the results window while it is active. OnEnable picks a weapon trial and starts two
 * repeating checks that show the double-reward button and the trial panel while a rewarded video
 * is loaded; OnDisable stops both. SetGameEndValue fills in the outcome and adds the level's
 * counts to the saved totals, guarded by isUploadNum; OnEnable clears that flag, so the window has
 * to be active before the call. SetReward starts the count-up coroutine, and currentReward carries
 * the figure on screen from one count to the next.
 */
#include "game/hud/UIFinish.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/Preferences.h"
#include "engine/res/FieldReader.h"
#include "game/data/ArchiveData.h"
#include "game/data/GamePlayData.h"
#include "game/data/SaturatingAdd.h"
#include "game/data/WeaponManager.h"
#include "game/frame/GameConst.h"
#include "game/frame/GameManager.h"
#include "game/frame/LoadingOnces.h"
#include "game/menus/ShopAds.h"
#include "game/menus/ShopPlane.h"
#include "game/menus/TryWeaponPlane.h"
#include "game/services/AdIronSourcesManager.h"
#include "game/ui/AudioManager.h"
#include "game/ui/AudioPlayer.h"
#include "game/ui/EventTriggerListener.h"
#include "game/ui/GameUtility.h"
#include "kit/tween/TweenEventDispatcher.h"

namespace game {
namespace {

engine::Ref<UIFinish> g_instance;
// Beyond these positions the catalogue holds the guns that may be lent.
constexpr std::size_t kFirstTryable = 2;
constexpr std::size_t kFallbackTrial = 3;

// An unset reference is skipped, so a layout that lacks one part still works with the rest.
template <class T>
void Show(const engine::Ref<T>& c, bool shown) {
  if (auto* p = c.get()) p->gameObject()->SetActive(shown);
}

// Keeps a reference that is already set; an empty one is looked up by name under root.
template <class T>
void FindIfMissing(engine::Ref<T>& ref, engine::GameObject* root, const char* name) {
  if (!ref) ref = engine::Ref<T>(GameUtility::FindDeepChild<T>(root, name));
}

GameLanguage Language() {
  auto* once = LoadingOnces::Instance();
  return once ? once->currentGameLanguage : GameLanguage::English;
}

}  // namespace

UIFinish* UIFinish::Instance() { return g_instance.get(); }

// The two titles are not in this list; Awake finds them by name.
void UIFinish::Read(engine::FieldReader& r) {
  NF_FIELDS(r, tryWeaponPlane, txtReward, btnDoubleReward, gameTimeTxt, killNum, headShotsNum,
            textPlayContinue, textRestart, buyBtn, _nextBtn, _replyBtn, shopplane, rt_NativeDisplay,
            nativeOriginPoint);
}

void UIFinish::Awake() {
  g_instance = engine::Ref<UIFinish>(this);
  auto* root = gameObject();
  FindIfMissing(_title_Win, root, "Title_Win");
  FindIfMissing(_title_Lose, root, "Title_Lose");
  FindIfMissing(_nextBtn, root, "Button_Next");
  FindIfMissing(_replyBtn, root, "Button_Replay");
  FindIfMissing(btnDoubleReward, root, "Button_DoubleReward");
  FindIfMissing(buyBtn, root, "Button_Shop");
  EventTriggerListener::OnClickAddListener(
      buyBtn.get(), [this] { OnClickBuyBtn(); }, true);
  // The callback holds a Ref and tests it on use, because the panel may call it at a later time.
  if (auto* plane = tryWeaponPlane.get())
    plane->onRewardGranted = [self = engine::Ref<UIFinish>(this)] {
      if (auto* w = self.get()) w->isHasReward = true;
    };
}

void UIFinish::OnDestroy() {
  // Clears the instance only if it is still this window: a newer one that has registered itself in
  // Awake stays reachable.
  if (g_instance.get() == this) g_instance.reset();
}

void UIFinish::OnEnable() {
  isUploadNum = false;
  GameConst::GetInstance().isGameEnd = true;
  Show(tryWeaponPlane, false);
  // The handle is kept for OnDisable; without the removal there, each reopening would add a
  // handler and one tap would dispatch the event several times.
  if (auto* b = btnDoubleReward.get())
    _doubleSubscription = b->onClick.Add([this] { OnDoubleClicked(); });
  ChooseTrialOffer();
  _doubleCheck = InvokeRepeating([this] { DoubleRewardCheck(); }, kCheckDelay, kCheckRate);
  _trialCheck = InvokeRepeating([this] { TrialCheck(); }, kCheckDelay, kCheckRate);
}

void UIFinish::OnDisable() {
  if (auto* b = btnDoubleReward.get()) b->onClick.Remove(_doubleSubscription);
  _doubleSubscription = 0;
  // With the flag left set, the first DoubleRewardCheck of the next showing would cancel its own
  // timer and the button would not be offered.
  isDoubleReward = false;
  CancelInvoke(_doubleCheck);
  CancelInvoke(_trialCheck);
}

// Collects the guns that can be lent and draws one at random; a candidate whose name the archive
// holds as the trial weapon takes precedence over the draw. With no catalogue, no panel or no
// candidate it returns early with _hasTrialOffer false, which keeps TrialCheck from showing the
// panel.
void UIFinish::ChooseTrialOffer() {
  _hasTrialOffer = false;
  auto* store = WeaponManager::Instance();
  auto* plane = tryWeaponPlane.get();
  if (!store || !plane) return;
  const auto& list = store->weapons;
  std::vector<const WeaponItem*> candidates;
  for (std::size_t i = kFirstTryable; i < list.size(); ++i)
    if (!list[i].owned && list[i].isCanTryWeapon) candidates.push_back(&list[i]);
  // The fallback looks at neither owned nor isCanTryWeapon, and needs at least four entries for
  // position 3 to exist.
  if (candidates.empty() && list.size() > kFallbackTrial)
    candidates.push_back(&list[kFallbackTrial]);
  if (candidates.empty()) return;
  const int n = engine::Random::Range(0, static_cast<int>(candidates.size()));
  const std::string pendingName = ArchiveData::GetInstance().GetPlayerTryWeaponName();
  const WeaponItem* pick = nullptr;
  const WeaponItem* pending = nullptr;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    // The drawn number is compared, not used as an index, so a value outside the list would pick
    // nothing.
    if (static_cast<int>(i) == n) pick = candidates[i];
    if (candidates[i]->displayName == pendingName) pending = candidates[i];
  }
  // Shown first so a panel that was never active wakes and finds its children.
  plane->gameObject()->SetActive(true);
  if (pending)
    plane->SetTryWeaponIndex(*pending, true);
  else if (pick)
    plane->SetTryWeaponIndex(*pick, false);
  _hasTrialOffer = pending || pick;
  Show(tryWeaponPlane, _hasTrialOffer);
}

void UIFinish::DoubleRewardCheck() {
  if (isDoubleReward) {
    CancelInvoke(_doubleCheck);
    return;
  }
  // Evaluated again on each tick, so the button comes and goes with the video.
  Show(btnDoubleReward, ShopAds::RewardedVideoLoaded());
}

void UIFinish::TrialCheck() {
  // Set by the panel's onRewardGranted callback; from then on the poll ends and no longer changes
  // the panel's visibility.
  if (isHasReward) {
    CancelInvoke(_trialCheck);
    return;
  }
  // Without an offer there is nothing in the panel to show.
  Show(tryWeaponPlane, _hasTrialOffer && ShopAds::RewardedVideoLoaded());
}

// Languages without a case get English. The results are string literals, so the pointers stay
// valid and are not to be freed.
const char* UIFinish::NextLabel(GameLanguage language) {
  switch (language) {
    case GameLanguage::ChineseSimplified:
      return "下一关";
    case GameLanguage::ChineseTraditional:
      return "下一關";
    case GameLanguage::Japanese:
      return "次のレベル";
    case GameLanguage::Portuguese:
      return "Próximo";
    default:
      return "Next";
  }
}

const char* UIFinish::ReplayLabel(GameLanguage language) {
  switch (language) {
    case GameLanguage::ChineseSimplified:
      return "重新开始";
    case GameLanguage::ChineseTraditional:
      return "重新開始";
    case GameLanguage::Japanese:
      return "リプレイ";
    case GameLanguage::Portuguese:
      return "Repetir";
    default:
      return "Replay";
  }
}

void UIFinish::SetGameEndValue(bool isSuccess, int gameTime) {
  if (auto* audio = gameObject()->GetComponent<AudioPlayer>()) {
    auto* manager = AudioManager::Instance();
    // With sound off, or no AudioManager, the clip is still played, at volume 0.
    audio->SetVolume(manager && manager->isSoundVolumeOn() ? 1.0f : 0.0f);
    audio->Play();
  }
  Show(_replyBtn, !isSuccess);
  Show(_nextBtn, isSuccess);
  Show(_title_Win, isSuccess);
  Show(_title_Lose, !isSuccess);
  if (isSuccess) {
    if (auto* t = textPlayContinue.get()) t->text = NextLabel(Language());
  } else if (auto* t = textRestart.get()) {
    t->text = ReplayLabel(Language());
  }
  if (auto* t = gameTimeTxt.get()) t->text = GameUtility::SecondToMinute(gameTime);
  auto* gm = GameManager::Instance();
  const int kills = gm ? gm->killEnemyNum : 0;
  const int heads = gm ? gm->headShotNum : 0;
  if (auto* t = killNum.get()) t->text = std::to_string(kills);
  if (auto* t = headShotsNum.get()) t->text = std::to_string(heads);
  // A second call during the same showing refreshes the texts but leaves the totals alone: 12
  // kills raise the saved count by 12 once, not by 24.
  if (!isUploadNum) {
    // Both totals and the version are one change (and join the controller's level end).
    engine::PrefsTransaction totals;
    auto& archive = ArchiveData::GetInstance();
    if (heads > 0) archive.SetHeadshotNum(SaturatingAdd(archive.GetHeadshotNum(), heads));
    if (kills > 0) archive.SetKillNum(SaturatingAdd(archive.GetKillNum(), kills));
    isUploadNum = true;
    GamePlayData::AddLocalDataVersion();
    totals.Commit();
  }
  if (auto* once = LoadingOnces::Instance()) ++once->alreadyPlayTimes;
}

// Divides the distance by 50 and rounds towards plus infinity: 0 to 120 gives 2.4, so 3 per frame;
// 120 to 0 gives -2.4, so -2. The subtraction is done in double because two ints far apart could
// overflow.
int UIFinish::CountStep(int from, int to) {
  const double diff = static_cast<double>(to) - static_cast<double>(from);
  int step = static_cast<int>(std::ceil(diff / kCountSteps));
  // Counting down by less than 50 rounds the step to 0, which would never arrive.
  if (step == 0 && diff != 0.0) step = diff > 0.0 ? 1 : -1;
  return step;
}

void UIFinish::SetReward(int rw, bool isDouble) {
  if (isDouble) {
    isDoubleReward = true;
    CancelInvoke(_doubleCheck);
    Show(btnDoubleReward, false);
  }
  rewardCount = rw;
  // The earlier count is stopped first, as two would write the same text in turn. The new one
  // starts from the last figure written: if a count to 100 stands at 60 when 200 comes in, it goes
  // on from 60.
  if (dynamicMoneyDisplay) StopCoroutine(dynamicMoneyDisplay);
  dynamicMoneyDisplay = 0;
  dynamicMoneyDisplay = StartCoroutine(CountUp(currentReward, rewardCount));
}

engine::Routine UIFinish::CountUp(int from, int to) {
  if (!txtReward) co_return;
  const int step = CountStep(from, to);
  const std::int64_t stepSize = std::llabs(step);
  while (from != to) {
    const std::int64_t left = std::llabs(static_cast<std::int64_t>(to) - from);
    // Less than a full step from the target it jumps there: 0 to 130 moves by 3 up to 129, then to
    // 130. Stepping past the target would keep the loop from ending.
    from = left >= stepSize ? from + step : to;
    if (auto* t = txtReward.get()) t->text = std::to_string(from);
    currentReward = from;
    co_await engine::NextFrame{};
  }
}

void UIFinish::ShowHideBanner(bool isShow) {
  auto* ads = AdIronSourcesManager::Instance();
  if (!ads) return;
  if (isShow)
    ads->ShowBanner();
  else
    ads->HideBanner();
}

void UIFinish::OnClickBuyBtn() {
  if (auto* shop = shopplane.get()) shop->gameObject()->SetActive(true);
}

void UIFinish::OnDoubleClicked() {
  // No amount changes here; that takes a call to SetReward, whose isDouble flag also ends the
  // poll.
  kit::TweenEventDispatcher::Instance().Dispatch(static_cast<int>(Events::DOUBLEREWARD));
  Show(btnDoubleReward, false);
}

}  // namespace game
