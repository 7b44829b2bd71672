#pragma once
// One row of the leaderboard window: rank (a medal for the first three), name, head picture
// and total. Rows are made from a template on demand and reused from board to board.
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "sdk/games/GamesPlatform.h"

namespace game {

class LeaderBoardItem : public engine::Component {
  NF_COMPONENT(LeaderBoardItem)
 public:
  static std::vector<std::string> RequiredChildren();

  void Awake() override;

  // Shows `profile` at `rank` with `value`, then updates the row.
  void Init(int rank, std::int64_t value, sdk::UserProfile profile);
  void UpdateRowInfo();
  // Texts emptied; the caller hides the row.
  void Clear();

  int Rank() const { return _itemRank; }
  std::int64_t Value() const { return _rankValue; }
  const sdk::UserProfile& Profile() const { return _playerProfile; }

  // The head picture of a player who is not the local one, from the last character of the
  // id: a digit is its value, anything else its character code ('?' for a byte outside ASCII);
  // that value modulo the number of pictures, 0 read as 1. No pictures: 0, the unknown head.
  static int HeadIndexForId(const std::string& id, int headCount);

 private:
  engine::Ref<engine::Text> _rankNumTxt, _playerNameTxt, _rankItemCountTxt;
  engine::Ref<engine::Image> _rankImg, _headImg, _countryImg;
  int _itemRank = 1;
  std::int64_t _rankValue = 0;
  sdk::UserProfile _playerProfile;
};

}  // namespace game
