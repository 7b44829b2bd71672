/*
 * Routes games-services calls through one process-wide pointer. Current hands out what SetCurrent
 * last installed and falls back to a built-in object when the pointer is null, so callers can use
 * the reference without a check. The fallback calls back before the request returns, so a caller
 * must have its own state ready before it asks.
 */
#include "sdk/games/Games.h"

namespace sdk {
namespace {

// No games services on this device: nothing signs in, every request fails.
class UnsupportedGamesPlatform final : public GamesPlatform {
 public:
  bool IsSupported() const override { return false; }
  bool IsReachable() const override { return false; }
  void SetDebugLogEnabled(bool) override {}
  void Initialize(const ClientConfiguration&) override {}
  void Activate() override {}
  void SetDefaultLeaderboardForUI(const std::string&) override {}
  void Authenticate(SignInCallback done) override {
    if (done) done(false, "games services are not supported");
  }
  bool IsAuthenticated() const override { return false; }
  std::string LocalUserName() const override { return ""; }
  std::string LocalUserId() const override { return ""; }
  void SignOut() override {}
  void ReportScore(std::int64_t, const std::string&, ReportCallback done) override {
    if (done) done(false);
  }
  void LoadScores(const std::string&, ScoresCallback done) override {
    if (done) done({});
  }
  void LoadUsers(const std::vector<std::string>&, UsersCallback done) override {
    if (done) done({});
  }
  void ShowLeaderboardUI() override {}
  void OpenWithAutomaticConflictResolution(const std::string&, DataSource,
                                           ConflictResolutionStrategy, OpenCallback done) override {
    // The same status the local platform gives a signed-out player, so callers need no separate
    // case for an unsupported device.
    if (done) done(GamesStatus::AuthenticationError, {});
  }
  void ReadBinaryData(const SavedGameMetadata&, ReadCallback done) override {
    if (done) done(GamesStatus::AuthenticationError, {});
  }
  void CommitUpdate(const SavedGameMetadata&, const SavedGameMetadataUpdate&,
                    const std::vector<std::uint8_t>&, CommitCallback done) override {
    if (done) done(GamesStatus::AuthenticationError, {});
  }
};

// Static and without state of its own, so a reference from Current stays valid until the program
// exits.
UnsupportedGamesPlatform g_unsupported;
// Not owned: an installed platform must be uninstalled before it dies, as LocalGamesPlatform's
// destructor does.
GamesPlatform* g_games = nullptr;

}  // namespace

GamesPlatform& Games::Current() { return g_games ? *g_games : g_unsupported; }

void Games::SetCurrent(GamesPlatform* platform) { g_games = platform; }

void Games::ResetForTests() { g_games = nullptr; }

}  // namespace sdk
