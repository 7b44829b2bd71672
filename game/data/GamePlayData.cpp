#include "game/data/GamePlayData.h"

#include <limits>

#include "game/data/ArchiveData.h"

namespace game {

void GamePlayData::AddLocalDataVersion() {
  auto& archive = ArchiveData::GetInstance();
  const int version = archive.GetLocalSavedVersion();
  // Stays at the top rather than wrapping to a negative version.
  if (version < std::numeric_limits<int>::max()) archive.SetLocalSavedVersion(version + 1);
}

}  // namespace game
