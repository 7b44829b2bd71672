/*
 * Runs the main screen of the menu: it looks up its children by name once, binds their clicks, and
 * then opens windows through UIMainController or shows the level panel it holds itself. A chosen
 * map arrives from a map button as OnChooseMap, and OnChooseMapEvent opens the panel and hands the
 * map over. The play button later loads the scene derived from the map name in GameConst. One-time
 * flags live in LoadingOnces rather than in the screen; they steer the automatic sign-in, the
 * direct return into the level panel and the promotion.
 */
#include "game/menus/MapChoosePlane.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "game/data/ArchiveData.h"
#include "game/frame/EventDispatcher.h"
#include "game/frame/EventStringEnum.h"
#include "game/frame/GameConfig.h"
#include "game/frame/GameConst.h"
#include "game/frame/LoadingGame.h"
#include "game/frame/LoadingOnces.h"
#include "game/menus/LeaderBoard.h"
#include "game/menus/MapLevelPlane.h"
#include "game/menus/RateUsManager.h"
#include "game/menus/SelfProfile.h"
#include "game/menus/ShopAds.h"
#include "game/promotion/AdHighlyRecommented.h"
#include "game/promotion/PromotionGameManager.h"
#include "game/services/PlayGamesServicesManager.h"
#include "game/services/RemoteConfigManager.h"
#include "game/ui/AudioManager.h"
#include "game/ui/EventTriggerListener.h"
#include "game/ui/GameUtility.h"
#include "game/ui/ResourceManager.h"
#include "game/ui/UIMainController.h"
#include "game/ui/UIWindowManager.h"

namespace game {
namespace {

engine::Ref<MapChoosePlane> g_instance;

EventManager& Bus() { return EventDispatcher::GetInstance().GetEventManagerInstance(); }

// A name missing from the layout is logged and gives an empty Ref instead of stopping Awake, so
// helpers such as SetShown test the pointer before they use it.
template <class T>
engine::Ref<T> Child(engine::GameObject* root, const char* name) {
  auto* c = GameUtility::FindDeepChild<T>(root, name);
  if (!c) engine::Log::Warning(std::string("map screen: no ") + name + " in the layout");
  return engine::Ref<T>(c);
}

engine::Ref<engine::GameObject> ChildObject(engine::GameObject* root, const char* name) {
  auto* c = GameUtility::FindDeepChild(root, name);
  if (!c) engine::Log::Warning(std::string("map screen: no ") + name + " in the layout");
  return engine::Ref<engine::GameObject>(c);
}

// Switches the whole object the component sits on, not just the component. A Ref to a GameObject
// goes to the plain overload below, because a non-template function wins over an equally good
// template.
template <class T>
void SetShown(const engine::Ref<T>& c, bool shown) {
  if (auto* p = c.get()) p->gameObject()->SetActive(shown);
}
void SetShown(const engine::Ref<engine::GameObject>& obj, bool shown) {
  if (auto* p = obj.get()) p->SetActive(shown);
}

// A missing services manager counts as signed out, so OnClickRankBtn then returns without opening
// the leader board.
bool SignedIn() {
  auto* services = PlayGamesServicesManager::Instance();
  return services && services->Authenticated();
}

std::function<void()> LoadFromCloud() {
  // Looked up again when the sign-in completes: the manager may be gone by then.
  return [] {
    if (auto* services = PlayGamesServicesManager::Instance()) services->LoadFromCloud();
  };
}

}  // namespace

MapChoosePlane* MapChoosePlane::Instance() { return g_instance.get(); }

// These are the names that Awake looks up; a child renamed in the layout has to be changed in both
// places.
std::vector<std::string> MapChoosePlane::RequiredChildren() {
  return {"Button_Back",        "Button_Map",     "Button_Play",        "Button_Shop",
          "Button_Rank",        "Button_Setting", "Button_VideoReward", "DailyBonus",
          "ButtonRate",         "Button_Lobby",   "Image_LevelBG",      "BottomGrid",
          "TopPlane",           "BottomPlane",    "Image_Head",         "Text_Name",
          "Button_SelfInfo",    "Image_Country",  "MapLevelChoose",     "Button_LuckDraw",
          "AdHighlyRecommented"};
}

void MapChoosePlane::Awake() {
  g_instance = engine::Ref<MapChoosePlane>(this);
  auto* root = gameObject();
  _backBtn = Child<engine::Button>(root, "Button_Back");
  _mapBtn = Child<engine::Button>(root, "Button_Map");
  _playBtn = Child<engine::Button>(root, "Button_Play");
  _shopBtn = Child<engine::Button>(root, "Button_Shop");
  _rankBtn = Child<engine::Button>(root, "Button_Rank");
  _settingBtn = Child<engine::Button>(root, "Button_Setting");
  _videoRewardBtn = Child<engine::Button>(root, "Button_VideoReward");
  _dailyBonusBtn = Child<engine::Button>(root, "DailyBonus");
  _rateBtn = Child<engine::Button>(root, "ButtonRate");
  _lobbyBtn = Child<engine::Button>(root, "Button_Lobby");
  _blurryImg = Child<engine::Image>(root, "Image_LevelBG");
  bottomGrid = Child<engine::GridLayoutGroup>(root, "BottomGrid");
  _topPlane = ChildObject(root, "TopPlane");
  _bottomPlane = ChildObject(root, "BottomPlane");
  _selfHeadImg = Child<engine::Image>(root, "Image_Head");
  _selfNameTxt = Child<engine::Text>(root, "Text_Name");
  _selfInfoBtn = Child<engine::Button>(root, "Button_SelfInfo");
  _countryBg = Child<engine::Image>(root, "Image_Country");
  _mapLevelScr = Child<MapLevelPlane>(root, "MapLevelChoose");
  _luckDrawBtn = Child<engine::Button>(root, "Button_LuckDraw");
  adHighlyRecommentedPlane = Child<AdHighlyRecommented>(root, "AdHighlyRecommented");

  // The level panel, its blurred background and its back button start hidden. From here on
  // SetPanelShown keeps the panel and the back button in step, while the blur is switched
  // separately.
  ChangeBlurryImgState(false);
  SetShown(_mapLevelScr, false);
  SetShown(_backBtn, false);

  // The buttons are children of the screen and go with it, so capturing this is safe.
  using L = EventTriggerListener;
  L::OnClickAddListener(_mapBtn.get(), [this] { OnClickMapBtn(); });
  L::OnClickAddListener(_playBtn.get(), [this] { OnClickPlayGameBtn(); });
  L::OnClickAddListener(_backBtn.get(), [this] { OnClickBcakBtn(); });
  L::OnClickAddListener(_shopBtn.get(), [this] { OnClickShopBtn(); });
  L::OnClickAddListener(_rankBtn.get(), [this] { OnClickRankBtn(); });
  L::OnClickAddListener(_lobbyBtn.get(), [this] { OnClickLobbyBtn(); });
  L::OnClickAddListener(_settingBtn.get(), [this] { OnClickSettingBtn(); });
  L::OnClickAddListener(_videoRewardBtn.get(), [this] { OnClickWatchVideoBtn(); });
  // The rate button asks for the player's stars first; OpenRatingPanel plays the click itself.
  L::OnClickAddListener(
      _rateBtn.get(), [this] { OpenRatingPanel(); }, false);
  L::OnClickAddListener(_dailyBonusBtn.get(), [this] { onClickDailyBonus(); });
  L::OnClickAddListener(_selfInfoBtn.get(), [this] { OnClickSelfInfoBtn(); });
  L::OnClickAddListener(_luckDrawBtn.get(), [this] { OnClickLuckDrawBtn(); });
}

void MapChoosePlane::Start() {
  auto* once = LoadingOnces::Instance();
  auto* services = PlayGamesServicesManager::Instance();
  // The flag in LoadingOnces limits the automatic sign-in to one attempt while it stays set. It is
  // set only once Authenticate has really been called, so an unsupported platform or a player who
  // is already signed in leaves it untouched.
  if (!once || !services || once->alreadyCalledAuthenticate || services->Authenticated()) return;
  if (!services->IsPlayGamesSupported()) return;
  engine::Log::Warning("google login");
  services->Authenticate(LoadFromCloud(), true);
  once->alreadyCalledAuthenticate = true;
}

void MapChoosePlane::OnDestroy() {
  // Clears the pointer only if it still names this screen: if another screen's Awake has already
  // registered itself, the old one must not wipe that out.
  if (g_instance.get() == this) g_instance.reset();
}

void MapChoosePlane::OnEnable() {
  InitSelfInfo();
  auto& bus = Bus();
  bus.AddEventListener(EventStringEnum::OnChooseMap, Listener<std::string, int, bool>::Bind(
                                                         this, &MapChoosePlane::OnChooseMapEvent));
  bus.AddEventListener(EventStringEnum::OnSelfInfoChanged,
                       Listener<>::Bind(this, &MapChoosePlane::OnSelfInfoChanged));
  bus.AddEventListener(EventStringEnum::OnHighlyRecommentedDataDownload,
                       Listener<>::Bind(this, &MapChoosePlane::OnHighlyRecommentedDataDownload));
  StartCoroutine(EnableSteps());
  // Coming back to go on or to retry opens the level panel at once. The two flags are only read
  // here; MapLevelPlane::OnChooseMap uses and clears them when the map is announced. That
  // announcement arrives over OnChooseMap, so the listeners above must be in place first.
  if (auto* once = LoadingOnces::Instance();
      once && (once->isToNextLevel || once->isRetryCurrentLevel))
    ShowMapChoosePlane();
  StartCoroutine(AdStep());
}

void MapChoosePlane::OnDisable() {
  auto& bus = Bus();
  bus.RemoveEventListener(
      EventStringEnum::OnChooseMap,
      Listener<std::string, int, bool>::Bind(this, &MapChoosePlane::OnChooseMapEvent));
  bus.RemoveEventListener(EventStringEnum::OnSelfInfoChanged,
                          Listener<>::Bind(this, &MapChoosePlane::OnSelfInfoChanged));
  bus.RemoveEventListener(EventStringEnum::OnHighlyRecommentedDataDownload,
                          Listener<>::Bind(this, &MapChoosePlane::OnHighlyRecommentedDataDownload));
}

// Shows the bottom bar, which OnClickPlayGameBtn hides, and starts the music half a second after
// enabling: 0.01 s plus 0.49 s.
engine::Routine MapChoosePlane::EnableSteps() {
  // Real time: a level may have left the time scale at 0.
  co_await engine::WaitForSecondsRealtime{0.01f};
  SetShown(_bottomPlane, true);
  co_await engine::WaitForSecondsRealtime{0.49f};
  PlayMusic();
}

engine::Routine MapChoosePlane::AdStep() {
  co_await engine::WaitForSecondsRealtime{0.1f};
  auto* once = LoadingOnces::Instance();
  if (!once) co_return;
  // Two cases are kept apart here. Without the settlement flag, only the first showing is tried.
  // With it, the flag is used up and either the first showing is tried or, if that has already
  // happened, the panel is asked directly with false.
  if (once->isFirstAppShowHighRecommented && !once->isShowAdsFromSettlement) ShowHighRecommented();
  if (once->isShowAdsFromSettlement) {
    once->isShowAdsFromSettlement = false;
    if (once->isFirstAppShowHighRecommented)
      ShowHighRecommented();
    else if (auto* panel = adHighlyRecommentedPlane.get())
      panel->CheckIsShowAdHighlyRecommented(false);
  }
}

// Called both from AdStep and when the promotion data has arrived, whichever finds everything
// ready. As long as the data is not downloaded, the list is empty or the loading window is
// current, it returns with the first-show flag still set, so a later call can succeed.
void MapChoosePlane::ShowHighRecommented() {
  auto* once = LoadingOnces::Instance();
  auto* config = RemoteConfigManager::Instance;
  auto* catalogue = PromotionGameManager::instance;
  auto* ui = UIMainController::Instance();
  if (!once || !once->isFirstAppShowHighRecommented || !config ||
      !config->isHighlyRecommentedDataAlreadyDownload || !catalogue ||
      catalogue->HighlyPromotionGameInfoList().empty() || !ui ||
      ui->GetCurrentUIType() == UIType::Loading)
    return;
  // Cleared before the delayed call, so a second caller within the 0.01 s does not queue the panel
  // again.
  once->isFirstAppShowHighRecommented = false;
  // The lambda holds its own Ref and tests it when it runs, because the panel may be destroyed
  // during the delay.
  engine::Ref<AdHighlyRecommented> panel = adHighlyRecommentedPlane;
  Invoke(
      [panel] {
        if (auto* p = panel.get()) p->CheckIsShowAdHighlyRecommented(true);
      },
      0.01f);
}

void MapChoosePlane::Update() {
  // Waits until the screen width is known and then runs once. The bottom grid gets five equal
  // columns, so a width of 2000 gives cells 400 wide. realScreenWidth is the value later handed to
  // the level panel.
  if (!isInitWidth && GameConfig::screenWidth != 0.0f) {
    if (auto* grid = bottomGrid.get()) grid->cellSize.x = GameConfig::screenWidth / 5.0f;
    GameConfig::realScreenWidth = GameConfig::screenWidth;
    isInitWidth = true;
  }
  // The back key opens the settings, except while a level is loading, when a window on top would
  // disturb the loading screen.
  if (engine::Input::GetBackKeyDown()) {
    auto* ui = UIMainController::Instance();
    if (!ui || ui->GetCurrentUIType() != UIType::Loading) OnClickSettingBtn();
  }
  if (auto* video = _videoRewardBtn.get()) {
    const bool loaded = ShopAds::RewardedVideoLoaded();
    // Polled each frame, so the button appears as soon as a video is ready; comparing first avoids
    // a SetActive call when nothing has changed.
    if (video->gameObject()->activeSelf() != loaded) video->gameObject()->SetActive(loaded);
  }
}

void MapChoosePlane::OnWindowEnter() { PlayMusic(); }

void MapChoosePlane::PlayMusic() {
  if (auto* audio = AudioManager::Instance())
    audio->PlayBackGroundMusic(MusicType::Music_MainInterface, true);
}

// Runs on every enable and again on OnSelfInfoChanged, so a changed name or head shows without
// reopening the screen.
void MapChoosePlane::InitSelfInfo() {
  auto& archive = ArchiveData::GetInstance();
  if (auto* name = _selfNameTxt.get()) name->text = archive.GetSelfName();
  auto& res = ResourceManager::GetInstance();
  if (auto* head = _selfHeadImg.get())
    head->sprite = res.GetHeadSprite(archive.GetSelfHeadSpriteIndex());
  if (auto* flag = _countryBg.get()) {
    const std::string region = engine::Application::RegionCode();
    const auto& codes = res.GetCountryCodeList();
    // The flag picture is looked up only for a region in the country list. For any other region
    // the image is disabled, so no stale or wrong flag is left showing.
    const bool known = std::find(codes.begin(), codes.end(), region) != codes.end();
    flag->SetEnabled(known);
    if (known) flag->sprite = res.GetPlayerCountryImg(region);
  }
}

bool MapChoosePlane::IsLevelPanelShown() const {
  auto* panel = _mapLevelScr.get();
  return panel && panel->gameObject()->activeSelf();
}

void MapChoosePlane::SetPanelShown(bool shown) {
  SetShown(_mapLevelScr, shown);
  SetShown(_backBtn, shown);
}

void MapChoosePlane::ChangeBlurryImgState(bool shown) { SetShown(_blurryImg, shown); }

// Closes open windows first, even when the panel is already showing, so that nothing stays on top
// of it.
void MapChoosePlane::ShowMapChoosePlane() {
  if (auto* ui = UIMainController::Instance()) ui->Clear();
  auto* panel = _mapLevelScr.get();
  if (!panel || IsLevelPanelShown()) return;
  // Handed over before the panel becomes active: its OnEnable starts AfterEnable, and
  // DealMiddleContent there uses this width to decide whether to widen the grid.
  panel->screenWidth = GameConfig::realScreenWidth;
  SetPanelShown(true);
  ChangeBlurryImgState(true);
}

void MapChoosePlane::HideMapChoosePlane() {
  SetPanelShown(false);
  ChangeBlurryImgState(false);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): bound to an event that passes it by value
void MapChoosePlane::OnChooseMapEvent(std::string mapName, int mapIndex, bool isLocked) {
  auto* panel = _mapLevelScr.get();
  if (!panel) return;
  panel->screenWidth = GameConfig::realScreenWidth;
  // The panel is made active before OnChooseMap runs, since OnChooseMap starts a scrolling
  // coroutine on it. For a panel already showing this changes nothing.
  SetPanelShown(true);
  panel->OnChooseMap(mapName, mapIndex, isLocked);
  _currentMapIndex = mapIndex;
}

// Works in two presses: with the level panel hidden the first one only opens it, and the next one
// starts the level chosen there.
void MapChoosePlane::OnClickPlayGameBtn() {
  if (!IsLevelPanelShown()) {
    ShowMapChoosePlane();
    return;
  }
  auto* ui = UIMainController::Instance();
  if (!ui || !ui->Push(UIType::Loading)) {
    engine::Log::Error("map screen: the loading window cannot be opened, the level is not started");
    return;
  }
  // The loading window is fetched after the push and must be a LoadingGame, because that class
  // provides the coroutine that loads the scene.
  auto* loading =
      dynamic_cast<LoadingGame*>(UIWindowManager::GetInstance().FindWindow(UIType::Loading));
  if (!loading) {
    engine::Log::Error("map screen: the Loading window has no LoadingGame");
    return;
  }
  // The bars are hidden only after the checks above have passed, so a failed start leaves the
  // menu's own buttons on screen.
  SetShown(_topPlane, false);
  SetShown(_bottomPlane, false);
  const std::string scene = GameConst::GetSceneName(GameConst::GetInstance().currentMapName);
  engine::Log::Info("map screen: starting " + scene + " level " +
                    std::to_string(GameConst::GetInstance().currentMapLevel));
  // The map name alone decides the scene; the level number is only logged here and stays in
  // GameConst.
  StartCoroutine(loading->LoadScene(scene));
}

void MapChoosePlane::OnClickBcakBtn() {
  if (IsLevelPanelShown()) HideMapChoosePlane();
}

void MapChoosePlane::OnClickShopBtn() {
  // The blur stays on behind the shop while the level panel goes. Clearing the stack before the
  // push leaves the shop as the only window on it.
  ChangeBlurryImgState(true);
  SetPanelShown(false);
  if (auto* ui = UIMainController::Instance()) {
    ui->Clear();
    ui->Push(UIType::ShopPlane);
  }
}

void MapChoosePlane::OnClickRankBtn() {
  if (!SignedIn()) {
    // The press is spent on signing in, with a cloud load passed as the callback. The board does
    // not open by itself afterwards; the player has to press again.
    if (auto* services = PlayGamesServicesManager::Instance())
      services->Authenticate(LoadFromCloud(), false);
    return;
  }
  auto* ui = UIMainController::Instance();
  if (!ui) return;
  ChangeBlurryImgState(true);
  SetPanelShown(false);
  ui->Clear();
  ui->Push(UIType::LeaderBoard);
  if (auto* board = dynamic_cast<LeaderBoard*>(
          UIWindowManager::GetInstance().FindWindow(UIType::LeaderBoard)))
    board->OnClickHeadShotBtn();
}

// Returns to the bare screen by undoing what the other buttons may have left: the blur, the level
// panel and any open windows.
void MapChoosePlane::OnClickLobbyBtn() {
  ChangeBlurryImgState(false);
  SetPanelShown(false);
  if (auto* ui = UIMainController::Instance()) ui->Clear();
}

// Pushed without a Clear, so the settings lie over whatever is open. The back key in Update comes
// here too.
void MapChoosePlane::OnClickSettingBtn() {
  if (auto* ui = UIMainController::Instance()) ui->Push(UIType::Setting);
}

void MapChoosePlane::OnClickWatchVideoBtn() {
  engine::Ref<MapChoosePlane> self(this);
  ShopAds::ShowRewardVedio([self](bool completed) {
    if (completed) {
      // The reward goes through UseMoney with its sign flipped: a reward of 100 is passed as -100.
      // It is paid through the archive, so it does not depend on this screen still existing.
      ArchiveData::GetInstance().UseMoney(-GameConfig::watchVideoRewardNum);
    } else if (auto* hub = self.get()) {
      // After a video that was not completed the button is hidden; Update shows it again once a
      // video is loaded.
      SetShown(hub->_videoRewardBtn, false);
    }
  });
}

// Goes straight to the rating address, with no RateUsManager panel in between as in
// OpenRatingPanel.
void MapChoosePlane::onClickRateBtn() {
  engine::Application::OpenURL(GameConfig::RateGameAndroidUrl);
}

void MapChoosePlane::onClickDailyBonus() {
  if (auto* ui = UIMainController::Instance()) ui->Push(UIType::SignPlane);
}

void MapChoosePlane::OnClickSelfInfoBtn() {
  auto* ui = UIMainController::Instance();
  if (!ui) return;
  ui->Push(UIType::SelfProfile);
  // OnPlaneEnable is called on every press, after the push, and is skipped if the window found is
  // missing or of another class.
  if (auto* profile = dynamic_cast<SelfProfile*>(
          UIWindowManager::GetInstance().FindWindow(UIType::SelfProfile)))
    profile->OnPlaneEnable();
}

void MapChoosePlane::OnClickLuckDrawBtn() {
  if (auto* ui = UIMainController::Instance()) ui->HttpPush(UIType::LuckDrawPlane);
}

void MapChoosePlane::OpenRatingPanel() {
  if (auto* audio = AudioManager::Instance()) audio->PlayEffect(SoundType::Sound_Button);
  if (RateUsManager::self) RateUsManager::ShowRateUs(true);
}

}  // namespace game
