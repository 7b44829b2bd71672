// The cloud saved game's record as downloaded. Whatever the text, the reader refuses it or
// gives a record within the limits the merge relies on, that record writes back to a text that
// reads as the same record, and a merge of the text leaves the archive whole or changes nothing.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/prefs/Preferences.h"
#include "game/data/ArchiveData.h"
#include "game/data/CloudRecord.h"
#include "game/data/GamePlayData.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

using fuzzsupport::Check;

bool SameRecord(const game::CloudRecord& a, const game::CloudRecord& b) {
  return a.version == b.version && a.weapon == b.weapon && a.money == b.money &&
         a.mapLevels == b.mapLevels && a.mapUnlocked == b.mapUnlocked &&
         a.headshots == b.headshots && a.kills == b.kills && a.headIndex == b.headIndex &&
         a.name == b.name && a.grenades == b.grenades && a.health == b.health;
}

void CheckRead(std::string_view text) {
  const game::CloudRecordRead read = game::ReadCloudRecord(text);
  Check(read.version || !read.record, "no record without a version");
  Check(read.record || !read.error.empty(), "a refusal says why");
  if (!read.record) return;
  const game::CloudRecord& r = *read.record;
  Check(r.version == *read.version, "the record keeps the version read");
  Check(r.name.size() <= game::kCloudNameMaxBytes, "names within the limit");
  Check(r.weapon.size() <= game::kCloudListMaxBytes, "ownership within the limit");
  const game::CloudRecordRead again = game::ReadCloudRecord(game::WriteCloudRecord(r));
  Check(again.record && SameRecord(*again.record, r), "a record written reads back the same");
}

void CheckMerge(std::string_view text) {
  engine::Preferences prefs(":memory:");
  engine::Preferences::SetCurrent(&prefs);
  auto& archive = game::ArchiveData::GetInstance();
  archive.SetLocalSavedVersion(0);
  archive.SetPlayerMoney(77);
  archive.SetSelfName("local");
  game::GamePlayData::DealCloudData(text);
  const bool merged = archive.GetLocalSavedVersion() != 0;
  if (!merged) {
    Check(archive.GetPlayerMoney() == 77 && archive.GetSelfName() == "local",
          "a record not merged changes nothing");
  }
  Check(archive.GetPlayerMoney() >= 0 && archive.GetGrenadeNum() >= 0 &&
            archive.GetKillNum() >= 0 && archive.GetHeadshotNum() >= 0,
        "counts are not negative");
  engine::Preferences::SetCurrent(nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckRead(text);
  CheckMerge(text);
  return 0;
}
