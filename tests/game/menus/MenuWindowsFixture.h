#pragma once
// The profile and leaderboard windows from their real templates, in a menu scene with the
// three window layers, the games-services manager on a fake platform whose boards the test
// fills and answers when it chooses, and a small weapon store.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/EngineComponents.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/RegisterGameComponents.h"
#include "game/data/ArchiveData.h"
#include "game/data/WeaponManager.h"
#include "game/menus/LeaderBoard.h"
#include "game/menus/SelfProfile.h"
#include "game/services/PlayGamesServicesManager.h"
#include "game/ui/GameUIRoot.h"
#include "game/ui/GameUtility.h"
#include "game/ui/UIMainController.h"
#include "game/ui/UIWindowManager.h"
#include "tests/support/FakeGamesPlatform.h"
#include "tests/support/WorldFixture.h"

namespace game::testutil {

// Scores and profiles wait until the test answers them, board by board.
class BoardsPlatform : public testsupport::FakeGamesPlatform {
 public:
  std::map<std::string, std::vector<sdk::LeaderboardScore>> boards;
  std::vector<sdk::UserProfile> players;  // everyone the platform knows

  void LoadScores(const std::string& id, ScoresCallback done) override {
    calls.push_back("scores:" + id);
    _scores.emplace_back(id, std::move(done));
  }
  void LoadUsers(const std::vector<std::string>& ids, UsersCallback done) override {
    calls.push_back("users");
    _users.emplace_back(ids, std::move(done));
  }
  // Answers the scores asked of board `id`, then the profiles that answer asked for.
  void AnswerBoard(const std::string& id) {
    auto it = std::find_if(_scores.begin(), _scores.end(), [&](auto& p) { return p.first == id; });
    ASSERT_NE(it, _scores.end()) << "no scores asked of " << id;
    auto done = std::move(it->second);
    _scores.erase(it);
    const std::size_t before = _users.size();
    done(boards[id]);
    ASSERT_EQ(_users.size(), before + 1) << "the scores of " << id << " asked for no profiles";
    auto [ids, users] = std::move(_users.back());
    _users.pop_back();
    std::vector<sdk::UserProfile> known;
    for (auto& p : players)
      if (std::find(ids.begin(), ids.end(), p.id) != ids.end()) known.push_back(p);
    users(known);
  }
  // A board of `count` players "p1".."pN" with falling totals; every player known.
  void FillBoard(const std::string& id, int count, std::int64_t top = 1000) {
    auto& board = boards[id];
    board.clear();
    for (int i = 1; i <= count; ++i) {
      const std::string player = "p" + std::to_string(i);
      board.push_back({player, top - i});
      if (std::none_of(players.begin(), players.end(), [&](auto& p) { return p.id == player; }))
        players.push_back({player, "Player " + std::to_string(i)});
    }
  }

 private:
  std::vector<std::pair<std::string, ScoresCallback>> _scores;
  std::vector<std::pair<std::vector<std::string>, UsersCallback>> _users;
};

inline constexpr const char* kKillsBoard = "board_total_kills";
inline constexpr const char* kHeadShotsBoard = "board_total_headshots";

class MenuWindowsTest : public testsupport::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    engine::RegisterEngineComponents();
    RegisterGameComponents();
    auto* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvasObj = canvas;
    auto* layers = canvas->transform();
    engine::GameObject::Create("UIRootBack", layers)->AddComponent<GameUIRoot>();
    engine::GameObject::Create("UIRootFront", layers)->AddComponent<GameUIRoot>();
    engine::GameObject::Create("UIRootHelp", layers)->AddComponent<GameUIRoot>();
    ui = engine::GameObject::Create("UIMainController")->AddComponent<UIMainController>();
    engine::GameObject::Create("GameUtility")->AddComponent<GameUtility>();
    services = engine::GameObject::Create("PlayGamesServicesManager")
                   ->AddComponent<PlayGamesServicesManager>();
  }

  void SignIn() { platform.signedIn = true; }

  // The store wakes with `items` instead of the game's catalogue.
  WeaponManager* MakeStore(std::vector<WeaponItem> items) {
    auto* obj = engine::GameObject::Create("WeaponManager");
    obj->SetActive(false);
    auto* store = obj->AddComponent<WeaponManager>();
    store->weapons = std::move(items);
    obj->SetActive(true);
    return store;
  }

  // Opens a window the way the hub does, and lets it start.
  template <class W>
  W* Open(UIType type) {
    EXPECT_TRUE(ui->Push(type));
    auto* w = dynamic_cast<W*>(UIWindowManager::GetInstance().FindWindow(type));
    EXPECT_NE(w, nullptr) << EnumName(type);
    return w;
  }

  static engine::GameObject* In(engine::Component* root, const std::string& name) {
    return root ? GameUtility::FindDeepChild(root->gameObject(), name) : nullptr;
  }
  template <class T>
  static T* In(engine::Component* root, const std::string& name) {
    auto* obj = In(root, name);
    return obj ? obj->GetComponent<T>() : nullptr;
  }
  static bool Shown(engine::Component* root, const std::string& name) {
    auto* obj = In(root, name);
    return obj && obj->activeInHierarchy();
  }
  static std::string TextOf(engine::Component* root, const std::string& name) {
    auto* t = In<engine::Text>(root, name);
    return t ? t->text : "<no " + name + ">";
  }
  static void Click(engine::Component* root, const std::string& name) {
    auto* b = In<engine::Button>(root, name);
    ASSERT_NE(b, nullptr) << name;
    b->Click();
  }

  BoardsPlatform platform;
  engine::GameObject* canvasObj = nullptr;
  UIMainController* ui = nullptr;
  PlayGamesServicesManager* services = nullptr;
};

}  // namespace game::testutil
