/*
 * Keeps the local save and its cloud copy in step by comparing version numbers. DealCloudData
 * takes a downloaded text and either asks for an upload, does nothing, or merges the record into
 * ArchiveData in one transaction; after a merge it has the weapon store initialise again and then
 * raises the change events. GetUploadString goes the other way, gathering the archive into a
 * record text under a raised version. Both directions name maps by number through MapName, so list
 * position and map number must stay matched.
 */
#include "game/data/GamePlayData.h"

#include <charconv>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "game/data/ArchiveData.h"
#include "game/data/CloudRecord.h"
#include "game/data/SaturatingAdd.h"
#include "game/data/WeaponManager.h"
#include "game/frame/EventDispatcher.h"
#include "game/frame/EventStringEnum.h"
#include "game/frame/GameConfig.h"
#include "game/services/PlayGamesServicesManager.h"

namespace game {
namespace {

constexpr const char* kMapNamePrefix = "ChooseMapBtn";

// Number 3 gives "ChooseMapBtn3", the same name the archive uses as the key of that map's level.
std::string MapName(int number) { return kMapNamePrefix + std::to_string(number); }

// A list piece as a whole decimal integer within 32 bits, or nothing.
std::optional<int> ParseListPiece(std::string_view piece) {
  int value = 0;
  const char* end = piece.data() + piece.size();
  auto [ptr, ec] = std::from_chars(piece.data(), end, value);
  // The whole piece must be consumed: "3x" stops early, and " 3" or "+3" fails because from_chars
  // skips no blanks and takes no plus sign.
  if (piece.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// Applies "a,b,c" to maps 1, 2, 3...: pieces that are not numbers are skipped and take no map
// number. Pieces past the game's last map (a later version with more maps) are left out.
template <class Store>
void ApplyMapList(std::string_view list, Store store) {
  int map = 1;
  int ignored = 0;
  std::size_t start = 0;
  // With "3,x,5", map 1 gets 3, "x" is skipped and map 2 gets 5. At the last piece find returns
  // npos, which min turns into the list's size, so start then passes the end and the loop stops.
  // An empty list makes one pass and stores nothing.
  while (start <= list.size()) {
    const std::size_t comma = std::min(list.find(',', start), list.size());
    if (auto value = ParseListPiece(list.substr(start, comma - start))) {
      if (map <= GameConfig::totalMapNum) {
        store(MapName(map), *value);
      } else {
        ++ignored;
      }
      ++map;
    }
    start = comma + 1;
  }
  if (ignored > 0)
    engine::Log::Info("cloud record: " + std::to_string(ignored) +
                      " entries past the last map were left out");
}

void RaiseMergeEvent(const char* name) {
  try {
    EventDispatcher::GetInstance().GetEventManagerInstance().TriggerEvent(name);
  } catch (const std::exception& e) {
    // The merge is stored; one faulty listener must not keep the others from hearing of it.
    engine::Log::Error(std::string("cloud record: listener of ") + name + " failed: " + e.what());
  }
}

// The event carries the old balance; after a merge 0 is passed instead of what this device had
// before.
void RaiseMoneyFromZero() {
  try {
    EventDispatcher::GetInstance().GetEventManagerInstance().TriggerEvent<int>(
        EventStringEnum::OnMoneyNumChanged, 0);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("cloud record: money listener failed: ") + e.what());
  }
}

void AskForUpload() {
  if (auto* services = PlayGamesServicesManager::Instance()) {
    services->SaveToCloud();
  } else {
    engine::Log::Warning("cloud record: no games services to upload the local copy");
  }
}

// Every member of a checked record into the archive as one change: a merge is all or nothing.
bool ApplyCloudRecord(const CloudRecord& r) {
  auto& archive = ArchiveData::GetInstance();
  // Opened before the first write, so the ownership record, written straight to the preferences,
  // is undone together with the archive's values if the merge does not commit.
  engine::PrefsTransaction merge;
  if (r.weapon.empty()) {
    // An empty record would reset ownership to the starting guns: keep this device's.
    engine::Log::Warning("cloud record: no ownership record in it, this device's is kept");
  } else {
    engine::Preferences::Current().SetString(WeaponManager::kOwnershipKey, r.weapon);
  }
  archive.SetPlayerMoney(r.money);
  engine::Log::Info(r.mapLevels + "  mapLevels");
  ApplyMapList(r.mapLevels,
               [&](const std::string& map, int level) { archive.SetMapLevel(map, level); });
  engine::Log::Info(r.mapUnlocked + "  maplocks");
  ApplyMapList(r.mapUnlocked,
               [&](const std::string& map, int value) { archive.SetIsUnLockedNum(map, value); });
  // The archive stores these two counts unclamped, so negatives are stopped here; the setters for
  // money, grenades and health do it themselves.
  archive.SetHeadshotNum(std::max(0, r.headshots));
  archive.SetKillNum(std::max(0, r.kills));
  archive.SetSelfHeadSpriteIndex(r.headIndex);
  archive.SetSelfName(r.name);
  archive.SetGrenadeNum(r.grenades);
  archive.SetHealthNum(r.health);
  // Takes over the cloud's version unchanged, so the next comparison finds both equal and neither
  // merges nor uploads again.
  archive.SetLocalSavedVersion(r.version);
  return merge.Commit();
}

}  // namespace

void GamePlayData::AddLocalDataVersion() {
  auto& archive = ArchiveData::GetInstance();
  // Stays at the top rather than wrapping to a negative version.
  archive.SetLocalSavedVersion(SaturatingAdd(archive.GetLocalSavedVersion(), 1));
}

// Has a side effect: each call raises the stored version by one until it reaches the int limit, so
// the text built here outranks the copy sent before it.
std::string GamePlayData::GetUploadString() {
  auto& archive = ArchiveData::GetInstance();
  const int version = SaturatingAdd(archive.GetLocalSavedVersion(), 1);
  archive.SetLocalSavedVersion(version);

  CloudRecord r;
  r.version = std::max(1, version);
  // With no name saved yet, this draws a default and saves it, so the upload and the device agree.
  r.name = archive.GetSelfName();
  r.weapon = engine::Preferences::Current().GetString(WeaponManager::kOwnershipKey, "");
  r.money = archive.GetPlayerMoney();
  r.headshots = archive.GetHeadshotNum();
  r.kills = archive.GetKillNum();
  r.headIndex = archive.GetSelfHeadSpriteIndex();
  r.grenades = archive.GetGrenadeNum();
  r.health = archive.GetHealthNum();
  for (int map = 1; map <= GameConfig::totalMapNum; ++map) {
    if (map > 1) {
      r.mapLevels.push_back(',');
      r.mapUnlocked.push_back(',');
    }
    // The untyped read puts the stored level in the text without clamping it.
    r.mapLevels += std::to_string(archive.GetMapLevel(MapName(map)));
    // Maps 1 to 9 are always open; only later maps are bought.
    r.mapUnlocked +=
        map < 10 ? std::string("1") : std::to_string(archive.GetIsUnLockedNum(MapName(map)));
  }
  return WriteCloudRecord(r);
}

void GamePlayData::DealCloudData(std::string_view text) {
  const int local = ArchiveData::GetInstance().GetLocalSavedVersion();
  if (text.empty()) {
    engine::Log::Info("SavedData                                        1");
    AskForUpload();
    return;
  }
  const CloudRecordRead read = ReadCloudRecord(text);
  // Without a version nothing can be compared, so neither side is changed.
  if (!read.version) {
    engine::Log::Error("cloud record refused, nothing merged: " + read.error);
    return;
  }
  const int cloud = *read.version;
  engine::Log::Info("DealPlayFabSavedData localVersion " + std::to_string(local) +
                    "   savedVersion  " + std::to_string(cloud));
  if (cloud == local) return;
  // Decided before the record itself is checked, so an older cloud copy with damaged members can
  // still be replaced. With local version 5, a cloud 3 asks for an upload, 5 does nothing and 7
  // goes on to the merge.
  if (cloud < local) {
    AskForUpload();
    return;
  }
  if (!read.record) {
    engine::Log::Error("cloud record refused, nothing merged: " + read.error);
    return;
  }
  if (!ApplyCloudRecord(*read.record)) {
    engine::Log::Error("cloud record: the merge was rolled back, nothing merged");
    return;
  }
  // Runs after the commit, when the merged ownership record is in the preferences, and before the
  // events, so listeners are called once the store has been initialised again.
  if (auto* store = WeaponManager::Instance()) {
    store->InitWeapon();
  } else {
    engine::Log::Warning("cloud record: no weapon store; ownership is read at the next start");
  }
  RaiseMergeEvent(EventStringEnum::OnSelfInfoChanged);
  RaiseMergeEvent(EventStringEnum::OnUnlockWeaponChanged);
  RaiseMergeEvent(EventStringEnum::OnUnlockMapByMoney);
  RaiseMoneyFromZero();
}

}  // namespace game
