/*
 * Fills the window through a chain of requests that runs for both boards side by side. Start
 * reports the totals and asks for scores, OnScoresLoaded keeps ids and values and asks for
 * profiles, OnProfilesLoaded puts these in score order, and ShowBoard draws the board if its tab
 * is the current one. A tab click draws from the lists already held, or shows the loading tip
 * until the board arrives. Ids, values and profiles are parallel lists per board: index i is rank
 * i + 1. Both tabs share one set of rows, made on demand.
 */
#include "game/menus/LeaderBoard.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/res/FieldReader.h"
#include "engine/res/Resources.h"
#include "game/data/ArchiveData.h"
#include "game/menus/LeaderBoardItem.h"
#include "game/services/PlayGamesServicesManager.h"
#include "game/ui/EventTriggerListener.h"
#include "game/ui/GameUtility.h"
#include "game/ui/ListCells.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/ResourceManager.h"
#include "game/ui/UIMainController.h"
#include "kit/tween/Tween.h"
#include "sdk/games/Games.h"

namespace game {
namespace {

engine::Ref<LeaderBoard> g_leaderBoard;

// A missing child gives a warning and an empty Ref. The drawing code tests its Refs before use, so
// the window goes on without that part.
template <class T>
engine::Ref<T> BoardChild(engine::GameObject* root, const char* name) {
  auto* c = GameUtility::FindDeepChild<T>(root, name);
  if (!c) engine::Log::Warning(std::string("leaderboard: no ") + name + " in the layout");
  return engine::Ref<T>(c);
}

engine::Ref<engine::GameObject> BoardObject(engine::GameObject* root, const char* name) {
  auto* c = GameUtility::FindDeepChild(root, name);
  if (!c) engine::Log::Warning(std::string("leaderboard: no ") + name + " in the layout");
  return engine::Ref<engine::GameObject>(c);
}

void ShowObject(const engine::Ref<engine::GameObject>& obj, bool shown) {
  if (auto* o = obj.get()) o->SetActive(shown);
}

PlayGamesServicesManager* BoardServices() { return PlayGamesServicesManager::Instance(); }

bool BoardSignedIn() {
  auto* services = BoardServices();
  return services && services->Authenticated();
}

// The first child of a tab: the cover that dims it while its board is not on show.
void SetTabCover(const engine::Ref<engine::Button>& tab, bool covered) {
  auto* button = tab.get();
  if (!button || button->transform()->childCount() == 0) return;
  if (auto* cover = button->transform()->GetChild(0)->gameObject()->GetComponent<engine::Image>())
    cover->SetEnabled(covered);
}

// The profiles in board order, one per score. The platform leaves out ids it does not know
// and need not keep the order; a row is kept for each score all the same.
std::vector<sdk::UserProfile> InBoardOrder(const std::vector<std::string>& ids,
                                           const std::vector<sdk::UserProfile>& profiles) {
  // An empty answer stays empty instead of turning into a list of placeholders: ShowTab reads an
  // empty list as a board it has to wait for, and ShowBoard clears the rows for it.
  if (profiles.empty()) return {};
  std::vector<sdk::UserProfile> out;
  out.reserve(ids.size());
  for (const std::string& id : ids) {
    // Scores of a, b, c with profiles c, a give a, "---", c: b keeps rank 2, and value i still
    // belongs to row i.
    auto it = std::find_if(profiles.begin(), profiles.end(),
                           [&](const sdk::UserProfile& p) { return p.id == id; });
    out.push_back(it != profiles.end() ? *it : sdk::UserProfile{id, "---"});
  }
  return out;
}

}  // namespace

LeaderBoard* LeaderBoard::Instance() { return g_leaderBoard.get(); }

std::vector<std::string> LeaderBoard::RequiredChildren() {
  // The same names that Awake looks up, odd spellings included; a rename has to be made in both
  // places and in the layout.
  return {"Image_TitleImage",
          "Text_Title",
          "GloabalHeadShotBtn",
          "GloabalKillShotBtn",
          "Text_SelfRank",
          "Text_SelfName",
          "Text_SelfKillNum",
          "SelfRankItem",
          "NullLeaderboardTips",
          "DownLoadLeaderBoardTips",
          "LeaderBoardItemContent",
          "Button_Original",
          "Button_Close"};
}

const std::string& LeaderBoard::TitleText(LeaderBoardType type) {
  // Static because the caller gets a reference, which must outlive this call.
  static const GameTexts kHeadShots{"Headshots", "爆头", "爆頭", "ヘッドショット",
                                    "Tiros na Cabeça"};
  static const GameTexts kKills{"Kills", "击杀", "擊殺", "キル", "Abates"};
  return (type == LeaderBoardType::Kill ? kKills : kHeadShots).Current();
}

void LeaderBoard::Read(engine::FieldReader& r) {
  UIBaseWindow::Read(r);
  r.Get("leaderBoardItem", _leaderBoardItemTemplate);
}

void LeaderBoard::Awake() {
  g_leaderBoard = engine::Ref<LeaderBoard>(this);
  auto* root = gameObject();
  _titleImg = BoardChild<engine::Image>(root, "Image_TitleImage");
  _titleTxt = BoardChild<engine::Text>(root, "Text_Title");
  _headShotBtn = BoardChild<engine::Button>(root, "GloabalHeadShotBtn");
  _killBtn = BoardChild<engine::Button>(root, "GloabalKillShotBtn");
  _rankNumTxt = BoardChild<engine::Text>(root, "Text_SelfRank");
  _playerNameTxt = BoardChild<engine::Text>(root, "Text_SelfName");
  _rankItemCountTxt = BoardChild<engine::Text>(root, "Text_SelfKillNum");
  _selfRankItem = BoardObject(root, "SelfRankItem");
  _nullLeaderboardTips = BoardObject(root, "NullLeaderboardTips");
  _downLoadLeaderBoardTips = BoardObject(root, "DownLoadLeaderBoardTips");
  _leaderBoardItemParent = BoardObject(root, "LeaderBoardItemContent");
  _originalBtn = BoardChild<engine::Button>(root, "Button_Original");
  _backBtn = BoardChild<engine::Button>(root, "Button_Close");

  ShowObject(_nullLeaderboardTips, false);
  ShowObject(_downLoadLeaderBoardTips, false);
  // The buttons are children of the window and go with it, so capturing this is safe.
  using L = EventTriggerListener;
  L::OnClickAddListener(_headShotBtn.get(), [this] { OnClickHeadShotBtn(); });
  L::OnClickAddListener(_killBtn.get(), [this] { OnClickKillBtn(); });
  L::OnClickAddListener(_originalBtn.get(), [this] { OnClickOriginalLeaderBtn(); });
  L::OnClickAddListener(_backBtn.get(), [this] { OnClickBackBtn(); });
}

void LeaderBoard::Start() { Refresh(); }

// The row stays hidden until ShowBoard has a rank to put in it.
void LeaderBoard::OnEnable() { SetSelfRowShown(false); }

void LeaderBoard::OnDestroy() {
  // The spinner loops without end on an object of this window, so it is killed before the window
  // goes.
  StopSpinner();
  // Another window may have registered itself in its Awake by now; its entry must stay.
  if (g_leaderBoard.get() == this) g_leaderBoard.reset();
}

void LeaderBoard::Refresh() {
  auto* services = BoardServices();
  // Without a sign-in the chain does not start, and both boards' lists stay empty.
  if (!services || !services->Authenticated()) return;
  auto& archive = ArchiveData::GetInstance();
  // Reported before the boards are asked for; the other way round, the answers could still hold
  // the older totals.
  services->ReportTotalHighKill(archive.GetKillNum());
  services->ReportTotalHighHeadShot(archive.GetHeadshotNum());
  // The answers may come after the window went with its scene.
  engine::Ref<LeaderBoard> self(this);
  auto& platform = sdk::Games::Current();
  platform.LoadScores(services->killsLeaderboardId,
                      [self](const std::vector<sdk::LeaderboardScore>& scores) {
                        if (auto* board = self.get())
                          board->OnScoresLoaded(LeaderBoardType::Kill, scores);
                      });
  platform.LoadScores(services->headshotsLeaderboardId,
                      [self](const std::vector<sdk::LeaderboardScore>& scores) {
                        if (auto* board = self.get())
                          board->OnScoresLoaded(LeaderBoardType::HeadShot, scores);
                      });
}

void LeaderBoard::OnScoresLoaded(LeaderBoardType type,
                                 const std::vector<sdk::LeaderboardScore>& scores) {
  const bool kills = type == LeaderBoardType::Kill;
  if (kills) engine::Log::Error(std::to_string(scores.size()) + " leaderboardBack");
  auto& ids = kills ? _topKillUserID : _topScoreUserID;
  auto& values = kills ? _topKillUserKill : _topScoreUserScore;
  // Both lists are emptied and refilled together, so they keep the same length and one index
  // serves for both.
  ids.clear();
  values.clear();
  for (const auto& s : scores) {
    ids.push_back(s.userId);
    values.push_back(s.value);
  }
  engine::Ref<LeaderBoard> self(this);
  // Both boards can be awaiting profiles at once, so the answer carries its type to reach the
  // right lists.
  sdk::Games::Current().LoadUsers(ids, [self, type](const std::vector<sdk::UserProfile>& users) {
    if (auto* board = self.get()) board->OnProfilesLoaded(type, users);
  });
}

// Relies on the ids that OnScoresLoaded stored for the same type: they set the order and the
// length of the list.
void LeaderBoard::OnProfilesLoaded(LeaderBoardType type,
                                   const std::vector<sdk::UserProfile>& profiles) {
  if (type == LeaderBoardType::Kill)
    _leaderBoardHighKillInfoList = InBoardOrder(_topKillUserID, profiles);
  else
    _leaderBoardHighScoreInfoList = InBoardOrder(_topScoreUserID, profiles);
  OnLeaderBoardChanged(type);
}

// The window begins on HeadShot. If the kills arrive first, they are just kept, and a click on the
// Kill tab then draws them at once.
void LeaderBoard::OnLeaderBoardChanged(LeaderBoardType arrived) {
  // Only the board that arrived, and only when its tab is on show: the other board may still
  // be loading, and drawing it now would hide its loading tip.
  if (_currentLeaderBoardType == arrived) ShowBoard(arrived);
}

// Sets the current type before anything is drawn or awaited. When the board is not there yet,
// OnLeaderBoardChanged compares against that type later and ends the wait through ShowBoard.
void LeaderBoard::ShowTab(LeaderBoardType type) {
  SetSelfRowShown(false);
  _currentLeaderBoardType = type;
  const bool headShots = type == LeaderBoardType::HeadShot;
  if (auto* img = _titleImg.get())
    img->sprite = ResourceManager::GetInstance().GetLeaderBoardTitleImg(headShots);
  if (auto* t = _titleTxt.get()) t->text = TitleText(type);
  SetTabCover(_killBtn, type != LeaderBoardType::Kill);
  SetTabCover(_headShotBtn, type != LeaderBoardType::HeadShot);
  // The rows are shared by the tabs; left alone, those of the other board would stand under the
  // loading tip.
  ClearAllRows();
  const auto& profiles = headShots ? _leaderBoardHighScoreInfoList : _leaderBoardHighKillInfoList;
  if (BoardSignedIn() && !profiles.empty()) {
    ShowBoard(type);
    return;
  }
  ShowObject(_downLoadLeaderBoardTips, true);
  StartSpinner();
}

// Draws a board from the lists held, without asking the platform for scores. Both callers make
// sure that `type` is the tab on show, since the rows and the player's own row serve both boards.
void LeaderBoard::ShowBoard(LeaderBoardType type) {
  const bool kills = type == LeaderBoardType::Kill;
  const auto& ids = kills ? _topKillUserID : _topScoreUserID;
  auto& archive = ArchiveData::GetInstance();
  SetSelfRowShown(true);
  const std::string self = sdk::Games::Current().LocalUserId();
  // An empty local id skips the search, so it cannot match a score that has an empty id. The rank
  // is the position plus one: index 4 reads "5", and a player not among the loaded scores reads
  // "--".
  auto at = self.empty() ? ids.end() : std::find(ids.begin(), ids.end(), self);
  if (auto* t = _rankNumTxt.get())
    t->text = at == ids.end() ? "--" : std::to_string(at - ids.begin() + 1);
  // Name and total come from the archive, not from the board, so they show even when the player
  // has no rank, and can differ from the player's entry in the list.
  if (auto* t = _playerNameTxt.get()) t->text = archive.GetSelfName();
  if (auto* t = _rankItemCountTxt.get())
    t->text = std::to_string(kills ? archive.GetKillNum() : archive.GetHeadshotNum());

  // What FillRows works from: the profiles set the number of rows, the values are matched by
  // index.
  _leaderBoardInfoList = kills ? _leaderBoardHighKillInfoList : _leaderBoardHighScoreInfoList;
  _leaderBoardInfoValue = kills ? _topKillUserKill : _topScoreUserScore;
  StopSpinner();
  ShowObject(_downLoadLeaderBoardTips, false);
  ShowObject(_nullLeaderboardTips, false);
  if (_leaderBoardInfoList.empty())
    ClearAllRows();
  else
    FillRows();
}

// Grows the set of rows to the length of the board and does not shrink it. With 10 rows made, a
// board of 25 makes 15 more; a board of 4 then uses the first four and leaves the other 21 hidden.
void LeaderBoard::FillRows() {
  auto* parent = _leaderBoardItemParent.get();
  while (parent && _allLeaderBoardItemList.size() < _leaderBoardInfoList.size()) {
    // Rows named in board order, so that scripts can reach row i.
    auto* row = MakeListCell<LeaderBoardItem>(
        _leaderBoardItemTemplate, *parent,
        "LeaderBoardItem" + std::to_string(_allLeaderBoardItemList.size() + 1), "leaderboard");
    // Without this the list would not grow and the loop would not end. The rows made so far are
    // still filled, which is why the count below is a minimum.
    if (!row) break;
    _allLeaderBoardItemList.emplace_back(row);
  }
  // Hides the new cells along with the old, so that rows past the end of a shorter board do not
  // stay on show.
  ClearAllRows();
  const std::size_t count = std::min(_leaderBoardInfoList.size(), _allLeaderBoardItemList.size());
  for (std::size_t i = 0; i < count; ++i) {
    auto* row = _allLeaderBoardItemList[i].get();
    // A row that is gone leaves a gap; the ranks after it do not shift.
    if (!row) continue;
    row->gameObject()->SetActive(true);
    // A profile without a value reads 0 instead of reaching past the end of the list.
    const std::int64_t value = i < _leaderBoardInfoValue.size() ? _leaderBoardInfoValue[i] : 0;
    row->Init(static_cast<int>(i) + 1, value, _leaderBoardInfoList[i]);
  }
}

void LeaderBoard::ClearAllRows() {
  for (auto& ref : _allLeaderBoardItemList)
    if (auto* row = ref.get()) {
      row->Clear();
      row->gameObject()->SetActive(false);
    }
}

void LeaderBoard::StartSpinner() {
  // Two tweens on one wheel would both write its rotation.
  StopSpinner();
  auto* tip = _downLoadLeaderBoardTips.get();
  // The wheel is the first child of the tip's first child; in a layout without it the tip shows
  // with nothing turning.
  if (!tip || tip->transform()->childCount() == 0) return;
  auto* spinner = tip->transform()->GetChild(0);
  if (spinner->childCount() == 0) return;
  auto* wheel = spinner->GetChild(0)->gameObject();
  // glm takes w first, so this is the identity: the wheel starts upright.
  wheel->transform()->localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  // Clockwise on screen, one turn every 2 s, for as long as the board is awaited.
  _loadingTweener = kit::Tween::RotateZ(wheel, -360.0f, 2.0f);
  // A full turn ends where the next begins, and the linear ease keeps the speed even across the
  // restart. With -1 loops it runs until StopSpinner kills it.
  _loadingTweener.SetEase(kit::Ease::Linear).SetLoops(-1, kit::LoopType::Restart);
}

void LeaderBoard::StopSpinner() {
  // Also reached when no spinner was started, as when a board arrives before any tab was clicked,
  // so Kill has to accept an empty handle.
  _loadingTweener.Kill();
  _loadingTweener = {};
  auto* tip = _downLoadLeaderBoardTips.get();
  if (!tip || tip->transform()->childCount() == 0) return;
  auto* spinner = tip->transform()->GetChild(0);
  if (spinner->childCount() > 0)
    spinner->GetChild(0)->localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

void LeaderBoard::SetSelfRowShown(bool shown) { ShowObject(_selfRankItem, shown); }

void LeaderBoard::OnClickOriginalLeaderBtn() {
  if (auto* services = BoardServices(); services && services->Authenticated())
    services->ShowNativeLeaderboardUI();
}

void LeaderBoard::OnClickBackBtn() {
  auto* ui = UIMainController::Instance();
  // Pops just while this window is the current one; otherwise the click would close whichever
  // window is on top.
  if (ui && ui->GetCurrentUIType() == UIType::LeaderBoard) ui->Pop();
}

}  // namespace game
