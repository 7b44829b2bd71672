/*
 * Turns statuses and saved-game slots into text for logs. A fresh open slot named a reads as
 * [SavedGameMetadata: filename=a, description=, lastModified=0, isOpen=True].
 */
#include <string>

#include "sdk/games/GamesPlatform.h"

namespace sdk {

const char* GamesStatusName(GamesStatus status) {
  switch (status) {
    case GamesStatus::Success:
      return "Success";
    case GamesStatus::TimeoutError:
      return "TimeoutError";
    case GamesStatus::InternalError:
      return "InternalError";
    case GamesStatus::AuthenticationError:
      return "AuthenticationError";
    case GamesStatus::BadInputError:
      return "BadInputError";
    case GamesStatus::ConflictError:
      return "ConflictError";
    case GamesStatus::NetworkError:
      return "NetworkError";
  }
  // Reached only by a value outside the enum. With no default in the switch, a compiler can warn
  // about a new status that has no case.
  return "InternalError";
}

std::string SavedGameMetadata::ToString() const {
  return "[SavedGameMetadata: filename=" + filename + ", description=" + description +
         ", lastModified=" + std::to_string(lastModifiedMs) +
         ", isOpen=" + (isOpen ? "True" : "False") + "]";
}

}  // namespace sdk
