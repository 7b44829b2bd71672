#include "game/data/GamePlayData.h"

#include "game/data/ArchiveData.h"
#include "game/data/SaturatingAdd.h"

namespace game {

void GamePlayData::AddLocalDataVersion() {
  auto& archive = ArchiveData::GetInstance();
  // Stays at the top rather than wrapping to a negative version.
  archive.SetLocalSavedVersion(SaturatingAdd(archive.GetLocalSavedVersion(), 1));
}

// Built by the cloud-save work; until then an empty record that changes nothing.
std::string GamePlayData::GetUploadString() { return "{}"; }

void GamePlayData::DealCloudData(std::string_view /*text*/) {}

}  // namespace game
