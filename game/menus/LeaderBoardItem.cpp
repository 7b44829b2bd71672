/*
 * Draws one row of a board: rank, name, total, a medal for the first three ranks and a head
 * picture. Awake finds the parts, Init takes the data and redraws at once, and Clear blanks the
 * texts before the row is reused. Init has to come after Awake, because it skips parts whose Refs
 * are still empty.
 */
#include "game/menus/LeaderBoardItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/data/ArchiveData.h"
#include "game/ui/GameUtility.h"
#include "game/ui/ResourceManager.h"
#include "sdk/games/Games.h"

namespace game {
namespace {

template <class T>
engine::Ref<T> RowChild(engine::GameObject* root, const char* name) {
  auto* c = GameUtility::FindDeepChild<T>(root, name);
  if (!c) engine::Log::Warning(std::string("leaderboard row: no ") + name + " in the layout");
  return engine::Ref<T>(c);
}

}  // namespace

std::vector<std::string> LeaderBoardItem::RequiredChildren() {
  return {"Text_Rank", "Text_Name", "Text_KillNum", "Image_Rank", "Image_Head"};
}

void LeaderBoardItem::Awake() {
  auto* root = gameObject();
  _rankNumTxt = RowChild<engine::Text>(root, "Text_Rank");
  _playerNameTxt = RowChild<engine::Text>(root, "Text_Name");
  _rankItemCountTxt = RowChild<engine::Text>(root, "Text_KillNum");
  _rankImg = RowChild<engine::Image>(root, "Image_Rank");
  _headImg = RowChild<engine::Image>(root, "Image_Head");
}

void LeaderBoardItem::Init(int rank, std::int64_t value, sdk::UserProfile profile) {
  _itemRank = rank;
  _rankValue = value;
  _playerProfile = std::move(profile);
  UpdateRowInfo();
}

// Derives a head from the last character of the id, so a player keeps the same one while headCount
// stays the same. With 8 heads, '7' gives 7, 'a' (97) gives 1, and '8' gives 0, which is turned
// into 1, as for an empty id.
int LeaderBoardItem::HeadIndexForId(const std::string& id, int headCount) {
  if (headCount <= 0) return 0;
  int value = 0;
  if (!id.empty()) {
    // Unsigned, so that a byte above 127 cannot give a negative index; such a byte counts as '?'.
    const auto last = static_cast<unsigned char>(id.back());
    if (last >= '0' && last <= '9')
      value = last - '0';
    else
      value = last < 0x80 ? last : '?';
  }
  const int index = value % headCount;
  return index == 0 ? 1 : index;
}

void LeaderBoardItem::UpdateRowInfo() {
  auto& res = ResourceManager::GetInstance();
  if (auto* medal = _rankImg.get()) {
    const bool shown = _itemRank <= 3;
    medal->gameObject()->SetActive(shown);
    if (shown) medal->sprite = res.GetLeaderBoardRankIMg(_itemRank);
  }
  if (auto* t = _rankNumTxt.get()) t->text = std::to_string(_itemRank);
  if (auto* t = _playerNameTxt.get()) t->text = _playerProfile.userName;
  if (auto* t = _rankItemCountTxt.get()) t->text = std::to_string(_rankValue);
  if (auto* head = _headImg.get()) {
    const std::string self = sdk::Games::Current().LocalUserId();
    // Without a local id no row is the player's own, not even one whose profile id is empty.
    const bool isSelf = !self.empty() && _playerProfile.id == self;
    const int index =
        isSelf ? ArchiveData::GetInstance().GetSelfHeadSpriteIndex()
               : HeadIndexForId(_playerProfile.id, static_cast<int>(res.GetHeadSprites().size()));
    head->sprite = res.GetHeadSprite(index);
  }
}

// Pictures and stored data stay; LeaderBoard hides the row right after this.
void LeaderBoardItem::Clear() {
  for (auto* t : {_rankNumTxt.get(), _playerNameTxt.get(), _rankItemCountTxt.get()})
    if (t) t->text.clear();
}

}  // namespace game
