#pragma once
// The leaderboard window: the games service's two boards (total headshots, total kills) as
// rows of rank, name, head and total, the player's own rank in a row of its own, two tabs and
// a button to the platform's own leaderboard screen. Reports the player's totals and loads
// both boards once per creation of the window.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "game/frame/GameTypes.h"
#include "game/ui/UIBaseWindow.h"
#include "kit/tween/TweenHandle.h"
#include "sdk/games/GamesPlatform.h"

namespace game {

class LeaderBoardItem;

class LeaderBoard : public UIBaseWindow {
  NF_COMPONENT(LeaderBoard)
 public:
  static LeaderBoard* Instance();
  static std::vector<std::string> RequiredChildren();

  void Read(engine::FieldReader& r) override;
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

  void OnClickHeadShotBtn() { ShowTab(LeaderBoardType::HeadShot); }
  void OnClickKillBtn() { ShowTab(LeaderBoardType::Kill); }
  void OnClickOriginalLeaderBtn();
  void OnClickBackBtn();

  LeaderBoardType CurrentType() const { return _currentLeaderBoardType; }
  // Rows made so far, in list order (shown or not).
  const std::vector<engine::Ref<LeaderBoardItem>>& Rows() const { return _allLeaderBoardItemList; }
  bool SpinnerTurning() const { return _loadingTweener.IsPlaying(); }

  // The title of a tab in the game language ("Headshots", "Kills").
  static const std::string& TitleText(LeaderBoardType type);

 private:
  void Refresh();
  void OnScoresLoaded(LeaderBoardType type, const std::vector<sdk::LeaderboardScore>& scores);
  void OnProfilesLoaded(LeaderBoardType type, const std::vector<sdk::UserProfile>& profiles);
  void OnLeaderBoardChanged(LeaderBoardType arrived);
  void ShowTab(LeaderBoardType type);
  void ShowBoard(LeaderBoardType type);
  void FillRows();
  void ClearAllRows();
  void StartSpinner();
  void StopSpinner();
  void SetSelfRowShown(bool shown);

  std::string _leaderBoardItemTemplate = "UIInterface/Items/LeaderBoardItem";

  engine::Ref<engine::Image> _titleImg;
  engine::Ref<engine::Text> _titleTxt;
  engine::Ref<engine::Button> _headShotBtn, _killBtn, _originalBtn, _backBtn;
  engine::Ref<engine::Text> _rankNumTxt, _playerNameTxt, _rankItemCountTxt;
  engine::Ref<engine::GameObject> _downLoadLeaderBoardTips, _selfRankItem, _nullLeaderboardTips,
      _leaderBoardItemParent;
  kit::TweenHandle _loadingTweener;
  std::vector<engine::Ref<LeaderBoardItem>> _allLeaderBoardItemList;
  LeaderBoardType _currentLeaderBoardType = LeaderBoardType::HeadShot;
  std::vector<sdk::UserProfile> _leaderBoardHighScoreInfoList, _leaderBoardHighKillInfoList;
  std::vector<std::string> _topScoreUserID, _topKillUserID;
  std::vector<std::int64_t> _topScoreUserScore, _topKillUserKill;
  std::vector<sdk::UserProfile> _leaderBoardInfoList;
  std::vector<std::int64_t> _leaderBoardInfoValue;
};

}  // namespace game
