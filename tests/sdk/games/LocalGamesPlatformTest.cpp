// The local games service in one process: answers in later frames, saved games, leaderboards,
// accounts, forced failures and its leaderboard screen.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "sdk/games/CloudStore.h"
#include "sdk/games/Games.h"
#include "tests/sdk/games/GamesFixture.h"

namespace gamestest {
namespace {

using sdk::GamesServiceMode;

using LocalGamesPlatformTest = GamesFixture;

// Every kind of request, made on a signed-in platform; each notes its answer in `answered`.
void AskEverything(LocalGamesPlatform& p, std::vector<std::string>& answered) {
  // The callbacks keep a reference to the list, so it must outlive all seven answers.
  p.Authenticate([&](bool, const std::string&) { answered.push_back("signin"); });
  p.ReportScore(5, "kills", [&](bool) { answered.push_back("report"); });
  p.LoadScores("kills", [&](const auto&) { answered.push_back("scores"); });
  p.LoadUsers({p.LocalUserId()}, [&](const auto&) { answered.push_back("users"); });
  p.OpenWithAutomaticConflictResolution(
      "Autosaved", sdk::DataSource::ReadCacheOrNetwork,
      sdk::ConflictResolutionStrategy::UseMostRecentlySaved,
      [&](GamesStatus, const sdk::SavedGameMetadata&) { answered.push_back("open"); });
  // The slot is filled in by hand because the open asked for above has not been answered yet. The
  // read and the commit need only a name and the open mark.
  sdk::SavedGameMetadata open;
  open.filename = "Autosaved";
  open.isOpen = true;
  p.ReadBinaryData(open, [&](GamesStatus, const auto&) { answered.push_back("read"); });
  p.CommitUpdate(open, {"d"}, Bytes("x"),
                 [&](GamesStatus, const sdk::SavedGameMetadata&) { answered.push_back("commit"); });
}

TEST_F(LocalGamesPlatformTest, AnswersComeInALaterFrameAndNotBeforeTheirDelay) {
  auto p = Make();
  ASSERT_TRUE(SignIn(*p));
  std::vector<std::string> answered;
  AskEverything(*p, answered);
  p->Drain();
  p->Pump();  // the worker is done, but this is still the frame of the calls
  EXPECT_TRUE(answered.empty());
  EXPECT_TRUE(p->HasPendingAnswers());
  // One frame is enough because the fixture sets every delay to zero; only the rule that answers
  // wait for a later frame held them back.
  Frames(1);
  EXPECT_EQ(answered.size(), 7u);
  EXPECT_FALSE(p->HasPendingAnswers());

  // With real delays nothing comes early, however quick the disk.
  p->SetTimings({1.0f, 0.5f, 0.3f});
  answered.clear();
  AskEverything(*p, answered);
  p->Drain();
  // A quarter of a second is short of even the smallest delay, 0.3, so nothing may have arrived
  // although the worker has finished.
  RunFor(0.25);
  EXPECT_TRUE(answered.empty());
  // The total is now 0.35 seconds, past 0.3 but short of 0.5. Only the three saved-game requests
  // are due, and they answer in the order they were asked.
  RunFor(0.1);
  EXPECT_EQ(answered, (std::vector<std::string>{"open", "read", "commit"}));
  // At about 1.05 seconds the longest delay, 1.0, has passed too, which brings in the other four.
  RunFor(0.7);
  EXPECT_EQ(answered.size(), 7u);
}

// Two platforms with the same account name stand for two devices, and a third with another name
// for a stranger. All of them share the fixture's cloud folder.
TEST_F(LocalGamesPlatformTest, ASaveLoadsBackOnEveryDeviceOfTheAccountAndNoOtherAccount) {
  auto phone = Make("Ada");
  ASSERT_TRUE(SignIn(*phone));

  // A slot never saved opens with nothing in it.
  const Opened fresh = Open(*phone, "Autosaved");
  EXPECT_EQ(fresh.status, GamesStatus::Success);
  EXPECT_EQ(fresh.meta.filename, "Autosaved");
  EXPECT_TRUE(fresh.meta.isOpen);
  EXPECT_EQ(fresh.meta.lastModifiedMs, 0);
  // The buffer starts with a byte in it, so finding it empty afterwards proves that the load
  // replaced it.
  std::vector<std::uint8_t> bytes = {1};
  ASSERT_EQ(Load(*phone, "Autosaved", &bytes), GamesStatus::Success);
  EXPECT_TRUE(bytes.empty());

  std::vector<std::uint8_t> record = Bytes("{\"money\":1200,\"name\":\"Ada\"}");
  record.push_back(0);  // bytes, not text: a zero byte survives
  record.push_back(0xff);
  ASSERT_EQ(Save(*phone, "Autosaved", record, "Saved Game at 5/1/2025 10:00:00"),
            GamesStatus::Success);
  ASSERT_EQ(Load(*phone, "Autosaved", &bytes), GamesStatus::Success);
  EXPECT_EQ(bytes, record);

  auto tablet = Make("Ada");  // another device of the same player
  ASSERT_TRUE(SignIn(*tablet));
  // The id comes from the account in the cloud and not from the device, which is what lets the
  // tablet find the phone's save.
  EXPECT_EQ(tablet->LocalUserId(), phone->LocalUserId());
  const Opened seen = Open(*tablet, "Autosaved");
  EXPECT_EQ(seen.meta.description, "Saved Game at 5/1/2025 10:00:00");
  EXPECT_GT(seen.meta.lastModifiedMs, 0);
  ASSERT_EQ(Load(*tablet, "Autosaved", &bytes), GamesStatus::Success);
  EXPECT_EQ(bytes, record);
  // The most recent save wins, whichever device made it.
  ASSERT_EQ(Save(*tablet, "Autosaved", Bytes("newer")), GamesStatus::Success);
  // Load opens the slot afresh, so the phone sees the tablet's save without signing in again.
  ASSERT_EQ(Load(*phone, "Autosaved", &bytes), GamesStatus::Success);
  EXPECT_EQ(bytes, Bytes("newer"));

  auto other = Make("Grace");
  ASSERT_TRUE(SignIn(*other));
  EXPECT_NE(other->LocalUserId(), phone->LocalUserId());
  // The buffer still holds "newer" from the load before, so an empty result shows that this
  // account's own slot was read.
  ASSERT_EQ(Load(*other, "Autosaved", &bytes), GamesStatus::Success);
  EXPECT_TRUE(bytes.empty());
}

TEST_F(LocalGamesPlatformTest, ScoresKeepEachAccountsBestAndRankTheAccounts) {
  struct Report {
    const char* account;
    const char* board;
    std::int64_t value;
  };
  // The order matters for Ada on the kills board: 40 is stored, 10 must not lower it, and 120 must
  // then replace it.
  const Report reports[] = {
      {"Ada", "kills", 40},    {"Grace", "kills", 90},
      {"Linus", "kills", 65},  {"Ada", "kills", 10},  // lower: the best stays
      {"Ada", "kills", 120},                          // higher: it replaces the best
      {"Ada", "headshots", 3},                        // another board keeps its own
  };
  std::vector<std::unique_ptr<LocalGamesPlatform>> players;
  std::map<std::string, LocalGamesPlatform*> byName;
  for (const char* name : {"Ada", "Grace", "Linus"}) {
    players.push_back(Make(name));
    ASSERT_TRUE(SignIn(*players.back()));
    // The plain pointers stay valid while the vector grows, because growing moves only the owning
    // pointers and not the platforms.
    byName[name] = players.back().get();
  }
  for (const auto& r : reports) {
    bool ok = false;
    byName[r.account]->ReportScore(r.value, r.board, [&](bool success) { ok = success; });
    // Waiting here lets each report finish before the next, so the reports reach the cloud in the
    // table's order. It also keeps the callback from outliving the flag it refers to.
    Settle(*byName[r.account]);
    EXPECT_TRUE(ok) << r.account << " " << r.value;
  }
  auto& ada = *byName["Ada"];
  std::vector<sdk::LeaderboardScore> kills, headshots;
  ada.LoadScores("kills", [&](const auto& s) { kills = s; });
  ada.LoadScores("headshots", [&](const auto& s) { headshots = s; });
  Settle(ada);
  // Five reports were made to this board but it has three rows, one for each account: Ada with
  // 120, Grace with 90 and Linus with 65.
  ASSERT_EQ(kills.size(), 3u);
  EXPECT_EQ(kills[0].userId, ada.LocalUserId());
  EXPECT_EQ(kills[0].value, 120);
  EXPECT_EQ(kills[1].userId, byName["Grace"]->LocalUserId());
  EXPECT_EQ(kills[1].value, 90);
  EXPECT_EQ(kills[2].value, 65);
  ASSERT_EQ(headshots.size(), 1u);
  EXPECT_EQ(headshots[0].value, 3);

  std::vector<sdk::UserProfile> users;
  // The ids are passed in an order that is neither the ranking nor sign-in order, with an unknown
  // one between them. The answer must keep that order and leave the unknown id out, without
  // failing the whole request.
  ada.LoadUsers({kills[1].userId, "g-nobody", kills[0].userId}, [&](const auto& u) { users = u; });
  Settle(ada);
  ASSERT_EQ(users.size(), 2u);
  EXPECT_EQ(users[0].userName, "Grace");
  EXPECT_EQ(users[1].userName, "Ada");

  // Signed out: no reports, no boards.
  ada.SignOut();
  // The flag starts true, and the list below with a made-up row, so that only a real answer can
  // turn them into a refusal and an empty board.
  bool reported = true;
  kills = {{"x", 1}};
  ada.ReportScore(500, "kills", [&](bool ok) { reported = ok; });
  ada.LoadScores("kills", [&](const auto& s) { kills = s; });
  Settle(ada);
  EXPECT_FALSE(reported);
  EXPECT_TRUE(kills.empty());
}

TEST_F(LocalGamesPlatformTest, ABoardListsItsTopTwentyFive) {
  // The accounts and scores are written straight through the store, which spares the test thirty
  // platforms and their frames.
  sdk::CloudStore store(cloudDir.String());
  for (int i = 0; i < 30; ++i) {
    sdk::CloudAccount account;
    ASSERT_EQ(store.SignIn("player" + std::to_string(i), 1000, &account), GamesStatus::Success);
    ASSERT_EQ(store.ReportScore(account.id, "kills", i, 1000), GamesStatus::Success);
  }
  // This player's own score is 3, below the part of the board that is listed. The list must not
  // make room for the player who asks.
  auto p = Make("player3");
  ASSERT_TRUE(SignIn(*p));
  std::vector<sdk::LeaderboardScore> scores;
  p->LoadScores("kills", [&](const auto& s) { scores = s; });
  Settle(*p);
  ASSERT_EQ(scores.size(), static_cast<std::size_t>(LocalGamesPlatform::kDefaultScoreCount));
  EXPECT_EQ(scores.front().value, 29);
  // The scores run from 0 to 29, one for each player. The top 25 therefore start at 29 and end at
  // 29 - 24 = 5.
  EXPECT_EQ(scores.back().value, 5);
}

TEST_F(LocalGamesPlatformTest, StrangeNamesAreKeptAsTheyAreAndAHugeOneIsCut) {
  // Quotes, a backslash, a line break and characters of three and four bytes in UTF-8: the name
  // must come back byte for byte, both from the platform and from the cloud's list of users.
  const std::string strange = "O'Brien \"the\" \\ back\nslash 李小龍 🎮🔥";
  auto p = Make(strange);
  ASSERT_TRUE(SignIn(*p));
  EXPECT_EQ(p->LocalUserName(), strange);
  std::vector<sdk::UserProfile> users;
  p->LoadUsers({p->LocalUserId()}, [&](const auto& u) { users = u; });
  Settle(*p);
  ASSERT_EQ(users.size(), 1u);
  EXPECT_EQ(users[0].userName, strange);
  // The same name signs in to the same account.
  auto again = Make(strange);
  ASSERT_TRUE(SignIn(*again));
  EXPECT_EQ(again->LocalUserId(), p->LocalUserId());

  std::string huge;
  // Each of these characters takes three bytes, so the name is 300 bytes long. The limit counts
  // characters: 64 of them make 192 bytes, whereas a cut at 64 bytes would split the 22nd
  // character.
  for (int i = 0; i < 100; ++i) huge += "龍";
  auto big = Make(huge);
  std::string expected;
  for (int i = 0; i < 64; ++i) expected += "龍";
  // The name is already cut before any sign-in, and the account is then created under the short
  // form.
  EXPECT_EQ(big->AccountName(), expected);
  EXPECT_EQ(LogCount("account name is longer than 64 characters"), 1) << LogText();
  ASSERT_TRUE(SignIn(*big));
  EXPECT_EQ(big->LocalUserName(), expected);
}

// Two accounts new to the cloud sign in within one world. Their ids must differ, because scores
// and saves are kept apart by account.
TEST_F(LocalGamesPlatformTest, PlayerIdsAreRandomEvenFromTheSameSeed) {
  auto a = Make("First");
  auto b = Make("Second");
  ASSERT_TRUE(SignIn(*a));
  ASSERT_TRUE(SignIn(*b));
  EXPECT_NE(a->LocalUserId(), b->LocalUserId());
  EXPECT_EQ(a->LocalUserId().size(), 21u);
}

TEST_F(LocalGamesPlatformTest, EachForcedFailureGivesItsFailureStatus) {
  struct Case {
    GamesServiceMode mode;
    bool signsIn;
    GamesStatus open, read, commit;
  };
  constexpr auto S = GamesStatus::Success;
  // Each row gives the statuses of an open, a read and a commit under one mode. A failed sign-in
  // spoils all three, as they need a signed-in player, while the other forced failures touch only
  // their own request.
  const Case cases[] = {
      {GamesServiceMode::Ok, true, S, S, S},
      {GamesServiceMode::FailSignIn, false, GamesStatus::AuthenticationError,
       GamesStatus::AuthenticationError, GamesStatus::AuthenticationError},
      {GamesServiceMode::FailOpen, true, GamesStatus::InternalError, S, S},
      {GamesServiceMode::FailRead, true, S, GamesStatus::InternalError, S},
      {GamesServiceMode::FailCommit, true, S, S, GamesStatus::InternalError},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(sdk::GamesServiceModeName(c.mode));
    auto p = Make("Ada", c.mode);
    // A forced failure is an answer from a service that can be reached; only the Unreachable mode,
    // tried after the loop, makes this false.
    EXPECT_TRUE(p->IsReachable());
    EXPECT_EQ(SignIn(*p), c.signsIn);
    EXPECT_EQ(Open(*p, "Autosaved").status, c.open);
    // A slot made by hand lets the read and the commit be tried even in the FailOpen mode, where
    // opening gives no slot to use.
    sdk::SavedGameMetadata slot;
    slot.filename = "Autosaved";
    slot.isOpen = true;
    GamesStatus read = S, commit = S;
    p->ReadBinaryData(slot, [&](GamesStatus s, const auto&) { read = s; });
    p->CommitUpdate(slot, {"d"}, Bytes("x"), [&](GamesStatus s, const auto&) { commit = s; });
    Settle(*p);
    EXPECT_EQ(read, c.read);
    EXPECT_EQ(commit, c.commit);
  }

  auto off = Make("Ada", GamesServiceMode::Unreachable);
  EXPECT_FALSE(off->IsReachable());
  EXPECT_FALSE(SignIn(*off));
  // The service was asked twice, once directly and once by the sign-in, yet the reason is logged a
  // single time.
  EXPECT_EQ(LogCount("games service is unreachable (--games-service unreachable)"), 1) << LogText();

  EXPECT_EQ(LocalGamesPlatform::ModeByName("fail-read"), GamesServiceMode::FailRead);
  // An unknown name falls back to the normal mode and leaves a log line, instead of stopping the
  // game.
  EXPECT_EQ(LocalGamesPlatform::ModeByName("broken"), GamesServiceMode::Ok);
  EXPECT_EQ(LogCount("unknown --games-service 'broken'"), 1) << LogText();
}

TEST_F(LocalGamesPlatformTest, SavedGamesNeedASignedInPlayerAndAnOpenedSlot) {
  auto p = Make();
  EXPECT_EQ(Open(*p, "Autosaved").status, GamesStatus::AuthenticationError);
  ASSERT_TRUE(SignIn(*p));
  // Both ends of the name's length are tried: an empty name and one of 101 characters are refused
  // as bad input, now that the player is signed in.
  EXPECT_EQ(Open(*p, "").status, GamesStatus::BadInputError);
  EXPECT_EQ(Open(*p, std::string(101, 'a')).status, GamesStatus::BadInputError);
  sdk::SavedGameMetadata closed;
  // Only the name is set. Without the open mark the commit must be refused, even though the slot's
  // name is a good one.
  closed.filename = "Autosaved";
  GamesStatus commit = GamesStatus::Success;
  p->CommitUpdate(closed, {"d"}, Bytes("x"), [&](GamesStatus s, const auto&) { commit = s; });
  Settle(*p);
  EXPECT_EQ(commit, GamesStatus::BadInputError);
  // One byte over the limit. The slot itself opens, so the refusal comes from the commit.
  EXPECT_EQ(Save(*p, "Autosaved", std::vector<std::uint8_t>(LocalGamesPlatform::kMaxSaveBytes + 1)),
            GamesStatus::BadInputError);

  // A sign-out during a sign-in leaves the player signed out.
  p->SignOut();
  // It starts true so that the false expected below can only come from the callback.
  bool ok = true;
  p->Authenticate([&](bool success, const std::string&) { ok = success; });
  // No frame runs between the two calls, so the sign-in is still waiting for its answer. It must
  // be answered all the same, with a failure, or Settle would never finish.
  p->SignOut();
  Settle(*p);
  EXPECT_FALSE(ok);
  EXPECT_FALSE(p->IsAuthenticated());
  EXPECT_EQ(p->LocalUserName(), "");
}

TEST_F(LocalGamesPlatformTest, ASaveAskedForJustBeforeShutdownStillReachesTheCloud) {
  auto p = Make();
  ASSERT_TRUE(SignIn(*p));
  // Opened while the delays are still zero; after the change below the open would have to wait its
  // delay out as well.
  const Opened slot = Open(*p, "Autosaved");
  bool answered = false;
  // With five seconds on every answer and no frame run after the commit, the callback cannot be
  // called before the platform goes away. The write to the cloud must not depend on it.
  p->SetTimings({5, 5, 5});
  p->CommitUpdate(slot.meta, {"last"}, Bytes("kept"),
                  [&](GamesStatus, const auto&) { answered = true; });
  // Made the current service to check that its destruction also clears the locator, which would
  // otherwise point at a platform that is gone.
  sdk::Games::SetCurrent(p.get());
  p.reset();  // joins the worker
  // The pending answer is dropped, not delivered during destruction, when whatever a callback
  // refers to may be gone already.
  EXPECT_FALSE(answered);
  EXPECT_FALSE(sdk::Games::Current().IsSupported()) << "the locator let go of it";

  // A new platform on the same folder reads the slot, so the bytes can only have come from the
  // cloud.
  auto later = Make();
  ASSERT_TRUE(SignIn(*later));
  std::vector<std::uint8_t> bytes;
  ASSERT_EQ(Load(*later, "Autosaved", &bytes), GamesStatus::Success);
  EXPECT_EQ(bytes, Bytes("kept"));
}

TEST_F(LocalGamesPlatformTest, TheLeaderboardScreenShowsTheNamedBoardsAndCloses) {
  auto grace = Make("Grace");
  ASSERT_TRUE(SignIn(*grace));
  // A report may be made without a callback; Settle still waits for it to finish.
  grace->ReportScore(77, "board_total_kills", nullptr);
  Settle(*grace);

  auto p = Make("Ada");
  ASSERT_TRUE(SignIn(*p));
  p->SetDefaultLeaderboardForUI("board_total_kills");
  p->SetDefaultLeaderboardForUI("board_total_headshots");  // the second setting stands
  p->ReportScore(12, "board_total_kills", nullptr);
  p->ReportScore(4, "board_total_headshots", nullptr);
  Settle(*p);
  p->ShowLeaderboardUI();
  // The screen and its close button are there at once, but the rows need the scores and names, so
  // the texts are read only after the answers are in.
  ASSERT_NE(engine::GameObject::Find("GamesOverlay/Button_Close"), nullptr);
  Settle(*p);
  // A wrong path gives "<missing>", which shows up as a plain mismatch below instead of a crash on
  // a null pointer.
  auto text = [](const std::string& path) {
    auto* g = engine::GameObject::Find(path);
    auto* t = g ? g->GetComponent<engine::Text>() : nullptr;
    return t ? t->text : std::string("<missing>");
  };
  // The board named last comes first, and the one named before it follows as the second board.
  EXPECT_EQ(text("GamesOverlay/Board_1/Text_Title"), "board_total_headshots");
  EXPECT_EQ(text("GamesOverlay/Board_1/Row_1/Text_Name"), "Ada");
  EXPECT_EQ(text("GamesOverlay/Board_1/Row_1/Text_Value"), "4");
  EXPECT_EQ(text("GamesOverlay/Board_2/Text_Title"), "board_total_kills");
  EXPECT_EQ(text("GamesOverlay/Board_2/Row_1/Text_Name"), "Grace");
  // Grace's 77 beats Ada's 12 on this board, so Ada is in the second row with rank 2.
  EXPECT_EQ(text("GamesOverlay/Board_2/Row_2/Text_Rank"), "2");
  EXPECT_EQ(text("GamesOverlay/Board_2/Row_2/Text_Value"), "12");
  // Only two accounts have reported here, so no empty third row may be made.
  EXPECT_EQ(engine::GameObject::Find("GamesOverlay/Board_2/Row_3"), nullptr);

  engine::GameObject::Find("GamesOverlay/Button_Close")->GetComponent<engine::Button>()->Click();
  Frames(1);
  EXPECT_EQ(engine::GameObject::Find("GamesOverlay"), nullptr);
  EXPECT_FALSE(p->LeaderboardUIUp());

  // Without named boards, the ones holding scores are shown; signed out, nothing opens.
  grace->ShowLeaderboardUI();
  Settle(*grace);
  EXPECT_EQ(text("GamesOverlay/Board_1/Text_Title"), "board_total_kills");
  // Grace never scored on this board. It is listed because another account did, so the choice of
  // boards does not depend on who is looking.
  EXPECT_EQ(text("GamesOverlay/Board_2/Text_Title"), "board_total_headshots");
  // Signing out while the screen is up must take it down as well, without a click on its button.
  grace->SignOut();
  Frames(1);
  EXPECT_EQ(engine::GameObject::Find("GamesOverlay"), nullptr);
  grace->ShowLeaderboardUI();
  EXPECT_EQ(engine::GameObject::Find("GamesOverlay"), nullptr);
}

}  // namespace
}  // namespace gamestest
