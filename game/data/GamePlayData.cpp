#include "game/data/GamePlayData.h"

#include "game/data/ArchiveData.h"
#include "game/data/SaturatingAdd.h"

namespace game {

void GamePlayData::AddLocalDataVersion() {
  auto& archive = ArchiveData::GetInstance();
  // Stays at the top rather than wrapping to a negative version.
  archive.SetLocalSavedVersion(SaturatingAdd(archive.GetLocalSavedVersion(), 1));
}

}  // namespace game
