#pragma once
// What the game may ask of a games-services platform: sign-in, leaderboards and one kind of
// cloud saved game. Every callback runs on the main thread, in a later frame than the call
// that caused it, the way a remote service answers.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace sdk {

// A saved-game or sign-in outcome. Logs write it by its name (GamesStatusName).
enum class GamesStatus {
  Success,
  TimeoutError,
  InternalError,
  AuthenticationError,
  BadInputError,
  ConflictError,
  NetworkError,
};
const char* GamesStatusName(GamesStatus status);

enum class DataSource { ReadCacheOrNetwork, ReadNetworkOnly };
enum class ConflictResolutionStrategy { UseMostRecentlySaved };

struct ClientConfiguration {
  bool enableSavedGames = false;
};

struct SavedGameMetadata {
  std::string filename;
  std::string description;
  std::int64_t lastModifiedMs = 0;  // Unix time of the last commit; 0 before the first
  bool isOpen = false;
  // The platform's text form of the slot, for logs.
  std::string ToString() const;
};

struct SavedGameMetadataUpdate {
  std::string description;
};

struct LeaderboardScore {
  std::string userId;
  std::int64_t value = 0;
};

struct UserProfile {
  std::string id;
  std::string userName;
};

class GamesPlatform {
 public:
  using SignInCallback = std::function<void(bool success, const std::string& message)>;
  using ReportCallback = std::function<void(bool success)>;
  using ScoresCallback = std::function<void(const std::vector<LeaderboardScore>&)>;
  using UsersCallback = std::function<void(const std::vector<UserProfile>&)>;
  using OpenCallback = std::function<void(GamesStatus, const SavedGameMetadata&)>;
  using ReadCallback = std::function<void(GamesStatus, const std::vector<std::uint8_t>&)>;
  using CommitCallback = std::function<void(GamesStatus, const SavedGameMetadata&)>;

  virtual ~GamesPlatform() = default;

  // Asked once, when the manager is created.
  virtual bool IsSupported() const = 0;
  // The service can be reached now (the manager's "network reachable" check).
  virtual bool IsReachable() const = 0;

  virtual void SetDebugLogEnabled(bool enabled) = 0;
  virtual void Initialize(const ClientConfiguration& config) = 0;
  virtual void Activate() = 0;
  virtual void SetDefaultLeaderboardForUI(const std::string& leaderboardId) = 0;

  virtual void Authenticate(SignInCallback done) = 0;
  virtual bool IsAuthenticated() const = 0;
  virtual std::string LocalUserName() const = 0;  // "" while signed out
  virtual std::string LocalUserId() const = 0;    // "" while signed out
  virtual void SignOut() = 0;

  virtual void ReportScore(std::int64_t value, const std::string& leaderboardId,
                           ReportCallback done) = 0;
  // The board's best scores, best first (the platform's default number of them).
  virtual void LoadScores(const std::string& leaderboardId, ScoresCallback done) = 0;
  // Profiles of the given ids; ids the platform does not know are left out.
  virtual void LoadUsers(const std::vector<std::string>& ids, UsersCallback done) = 0;
  virtual void ShowLeaderboardUI() = 0;

  virtual void OpenWithAutomaticConflictResolution(const std::string& name, DataSource source,
                                                   ConflictResolutionStrategy strategy,
                                                   OpenCallback done) = 0;
  virtual void ReadBinaryData(const SavedGameMetadata& game, ReadCallback done) = 0;
  virtual void CommitUpdate(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update,
                            const std::vector<std::uint8_t>& bytes, CommitCallback done) = 0;

  // Requests made whose answers have not been handed out yet (scripts wait for them).
  virtual bool HasPendingAnswers() const { return false; }
};

}  // namespace sdk
