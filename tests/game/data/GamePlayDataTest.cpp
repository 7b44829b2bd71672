// The cloud record: its text as written, the version rule that decides between the cloud and
// the device, the merge, and what a damaged or strange record does (nothing, with a log line).
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/prefs/Preferences.h"
#include "game/data/CloudRecord.h"
#include "game/data/GamePlayData.h"
#include "tests/game/services/GamesFixture.h"
#include "tests/support/TempDir.h"

namespace game {
namespace {

using Strings = std::vector<std::string>;

// Adds a known device state, a one-line picture of it and a matching cloud record to the services
// fixture. Most tests change one of these and compare the picture before and after.
class GamePlayDataTest : public testutil::GamesTest {
 protected:
  // A device with some progress of its own, at version 5.
  void SeedDevice() {
    // The setters that follow do not move the version, so the device stays at 5.
    archive.SetLocalSavedVersion(5);
    engine::Preferences::Current().SetString(WeaponManager::kOwnershipKey, "11000");
    archive.SetPlayerMoney(120);
    archive.SetMapLevel("ChooseMapBtn1", 4);
    archive.SetHeadshotNum(3);
    archive.SetKillNum(9);
    archive.SetSelfHeadSpriteIndex(1);
    archive.SetSelfName("Local Hero");
    archive.SetGrenadeNum(2);
    archive.SetHealthNum(2);
  }
  // Everything a merge may write, in one line.
  std::string DeviceState() const {
    std::string s = "v" + std::to_string(archive.GetLocalSavedVersion()) + " w" +
                    engine::Preferences::Current().GetString(WeaponManager::kOwnershipKey, "?") +
                    " $" + std::to_string(archive.GetPlayerMoney()) + " maps";
    // Runs to map 10, one more than the record describes, so that a merge writing past its nine
    // maps would show up in the text.
    for (int map = 1; map <= 10; ++map) {
      const std::string name = "ChooseMapBtn" + std::to_string(map);
      s += " " + std::to_string(archive.GetMapLevel(name)) + "/" +
           std::to_string(archive.GetIsUnLockedNum(name));
    }
    return s + " hs" + std::to_string(archive.GetHeadshotNum()) + " k" +
           std::to_string(archive.GetKillNum()) + " head" +
           std::to_string(archive.GetSelfHeadSpriteIndex()) + " " + archive.GetSelfName() + " g" +
           std::to_string(archive.GetGrenadeNum()) + " h" + std::to_string(archive.GetHealthNum());
  }
  // A record from another device, newer than this one, as a document to damage.
  static nlohmann::json CloudDoc(int version = 7) {
    // The default version 7 is above the seeded 5, so the record wins unless a test asks for
    // another number. Its values differ from those of SeedDevice, which makes a half-done merge
    // visible.
    return nlohmann::json::parse(R"({"SavedDataVersion":)" + std::to_string(version) +
                                 R"(, "Weapon":"11101","PlayerMoney":900, )"
                                 R"("PlayerMapLevel":"12,3,1,1,1,1,1,1,2", )"
                                 R"("MapIsUnlocked":"1,1,1,1,1,1,1,1,1","HeadshotNum":40,)"
                                 R"("KillNum":88,"HeadIndex":3,"DisplayName":"Cloud Ace",)"
                                 R"("Grenade":6,"Health":4})");
  }
};

TEST_F(GamePlayDataTest, TheRecordIsWrittenInItsLayoutAndRaisesTheVersion) {
  SeedDevice();
  prefs->SetString(WeaponManager::kOwnershipKey, "1101");
  archive.SetMapLevel("ChooseMapBtn5", 12);
  archive.SetIsUnLockedNum("ChooseMapBtn3", 0);  // maps 1 to 9 are written open whatever is stored
  archive.SetSelfName("Ann \"Q\" \\ x");
  archive.SetHealthNum(0);
  // The text is compared character by character, uneven spaces included, so a general JSON writer
  // with its own spacing or member order would fail here. Maps without a stored level are written
  // as 1.
  EXPECT_EQ(GamePlayData::GetUploadString(),
            R"({"SavedDataVersion":6, "Weapon":"1101","PlayerMoney":120, )"
            R"("PlayerMapLevel":"4,1,1,1,12,1,1,1,1", "MapIsUnlocked":"1,1,1,1,1,1,1,1,1",)"
            R"("HeadshotNum":3,"KillNum":9,"HeadIndex":1,"DisplayName":"Ann \"Q\" \\ x",)"
            R"("Grenade":2,"Health":0})");
  // The raised number is also kept on the device, so the device and its upload agree on 6 and the
  // record does not count as newer when it comes back.
  EXPECT_EQ(archive.GetLocalSavedVersion(), 6);
  // Two uploads in a row with nothing else changed: two more.
  GamePlayData::GetUploadString();
  EXPECT_EQ(archive.GetLocalSavedVersion(), 7);
}

TEST_F(GamePlayDataTest, AFreshDeviceUploadsVersionOneAndTheNameItShows) {
  // Must be read before the upload: the first read draws a random name, and the upload has to use
  // that one instead of drawing another.
  const std::string shown = archive.GetSelfName();  // what the hub reads on the first start
  const auto doc = nlohmann::json::parse(GamePlayData::GetUploadString());
  EXPECT_EQ(doc["SavedDataVersion"], 1);
  EXPECT_EQ(doc["DisplayName"], shown) << "one name on screen and in the cloud";
  EXPECT_EQ(archive.GetSelfName(), shown);
  EXPECT_EQ(doc["PlayerMoney"], 0);
  EXPECT_EQ(doc["Grenade"], 1);
  EXPECT_EQ(doc["HeadIndex"], -1);
  EXPECT_EQ(doc["PlayerMapLevel"], "1,1,1,1,1,1,1,1,1");

  // A version below 0 still uploads as at least 1.
  archive.SetLocalSavedVersion(-4);
  EXPECT_EQ(nlohmann::json::parse(GamePlayData::GetUploadString())["SavedDataVersion"], 1);
  // The stored version simply goes up by one, from -4 to -3; the lower limit of 1 applies to the
  // uploaded number alone.
  EXPECT_EQ(archive.GetLocalSavedVersion(), -3);
}

TEST_F(GamePlayDataTest, TheHigherVersionWins) {
  struct Case {
    int cloud;
    bool merged;
    int uploads;
  };
  // The device is at 5. An equal version does nothing, a lower one means the cloud is behind and
  // gets an upload, and a higher one is merged without an upload.
  for (const Case c : {Case{5, false, 0}, Case{3, false, 1}, Case{7, true, 0}}) {
    SCOPED_TRACE("cloud version " + std::to_string(c.cloud));
    SignedInManager();
    SeedDevice();
    const std::string before = DeviceState();
    log.clear();
    events.clear();
    GamePlayData::DealCloudData(CloudDoc(c.cloud).dump());
    EXPECT_TRUE(Logged(Level::Info, "DealPlayFabSavedData localVersion 5   savedVersion  " +
                                        std::to_string(c.cloud)));
    EXPECT_EQ(Uploads(), c.uploads);
    if (c.merged) {
      // The device takes over the cloud's version 7 as it is, without adding one. Maps 1 to 9
      // follow the two lists, and map 10 keeps its defaults of level 1 and locked.
      EXPECT_EQ(DeviceState(),
                "v7 w11101 $900 maps 12/1 3/1 1/1 1/1 1/1 1/1 1/1 1/1 2/1 1/0 hs40 k88 head3 "
                "Cloud Ace g6 h4");
      // The order is compared too, with the money event last.
      EXPECT_EQ(events, (Strings{"On_OnSelfInfoChanged", "On_Unlock_Num_Changed",
                                 "On_OnUnlockMapByCost", "ON_MONEYNUM_CHANGED:0"}));
      EXPECT_TRUE(Logged(Level::Info, "12,3,1,1,1,1,1,1,2  mapLevels"));
      EXPECT_TRUE(Logged(Level::Info, "1,1,1,1,1,1,1,1,1  maplocks"));
    } else {
      EXPECT_EQ(DeviceState(), before);
      EXPECT_TRUE(events.empty());
    }
    Restart();
  }
}

TEST_F(GamePlayDataTest, AnEmptySlotAsksForAnUpload) {
  SignedInManager();
  SeedDevice();
  const std::string before = DeviceState();
  // An empty text means that nothing has been saved yet, and is not treated as a damaged record,
  // which would ask for no upload.
  GamePlayData::DealCloudData("");
  EXPECT_TRUE(Logged(Level::Info, "SavedData" + std::string(40, ' ') + "1"));
  EXPECT_EQ(Uploads(), 1);
  EXPECT_EQ(DeviceState(), before);
  Answer();
  // The upload takes the seeded version 5 and raises it to 6.
  EXPECT_EQ(nlohmann::json::parse(platform.CloudText())["SavedDataVersion"], 6);
}

TEST_F(GamePlayDataTest, TheMergeReloadsOwnershipAndListPiecesThatAreNotNumbersAreSkipped) {
  auto* store = MakeStore();
  // Checked first, since the test proves nothing if the third weapon is owned from the start. The
  // record's \"11101\" has a 1 in that place.
  ASSERT_FALSE(store->weapons[2].owned);
  auto doc = CloudDoc();
  // A skipped piece leaves no gap: from \"3,x,5\" map 1 gets 3 and map 2 gets 5, while map 3 stays
  // at 1. In the same way the lock list below comes down to 1 and 0 for the first two maps.
  doc["PlayerMapLevel"] = "3,x,5";
  doc["MapIsUnlocked"] = "1,,0, 1";  // " 1" is not a number either
  GamePlayData::DealCloudData(doc.dump());
  EXPECT_TRUE(store->weapons[2].owned) << "the store reads the merged ownership";
  EXPECT_EQ(archive.GetMapLevel("ChooseMapBtn1"), 3);
  EXPECT_EQ(archive.GetMapLevel("ChooseMapBtn2"), 5);
  EXPECT_EQ(archive.GetMapLevel("ChooseMapBtn3"), 1);
  EXPECT_EQ(archive.GetIsUnLockedNum("ChooseMapBtn1"), 1);
  EXPECT_EQ(archive.GetIsUnLockedNum("ChooseMapBtn2"), 0);
  EXPECT_EQ(archive.GetIsUnLockedNum("ChooseMapBtn3"), 0);
}

TEST_F(GamePlayDataTest, ARecordFromANewerGameMergesWhatThisOneKnows) {
  auto doc = CloudDoc();
  doc["Trophies"] = nlohmann::json::array({1, 2, 3});
  doc["Settings"] = {{"Sensivity", 0.7}};
  doc["PlayerMapLevel"] = "2,2,2,2,2,2,2,2,2,9,9";  // two maps this game does not have
  GamePlayData::DealCloudData(doc.dump());
  EXPECT_EQ(archive.GetLocalSavedVersion(), 7);
  EXPECT_EQ(archive.GetPlayerMoney(), 900);
  EXPECT_EQ(archive.GetMapLevel("ChooseMapBtn9"), 2);
  // Looks for the key itself, because the getter would answer with a default whether or not
  // anything was written.
  EXPECT_FALSE(prefs->HasKey("ChooseMapBtn10"));
  EXPECT_FALSE(prefs->HasKey("Trophies"));
}

TEST_F(GamePlayDataTest, NegativeCountsAreStoredAsZero) {
  auto doc = CloudDoc();
  for (const char* member : {"PlayerMoney", "Grenade", "Health", "HeadshotNum", "KillNum"})
    doc[member] = -5;
  // The head picture is not a count: -1 is its value for no choice and has to survive the merge.
  doc["HeadIndex"] = -1;
  GamePlayData::DealCloudData(doc.dump());
  EXPECT_EQ(archive.GetPlayerMoney(), 0);
  EXPECT_EQ(archive.GetGrenadeNum(), 0);
  EXPECT_EQ(archive.GetHealthNum(), 0);
  EXPECT_EQ(archive.GetHeadshotNum(), 0);
  EXPECT_EQ(archive.GetKillNum(), 0);
  EXPECT_EQ(archive.GetSelfHeadSpriteIndex(), -1);
}

TEST_F(GamePlayDataTest, ABadRecordChangesNothingAndSaysWhy) {
  struct Case {
    std::string what;
    std::string text;
    std::string reason;  // part of the error line
  };
  // The reason in each row matters as much as the refusal, since it shows which check caught the
  // record. The row of blanks is not JSON either, yet must be reported for its length, so the
  // length is checked before the text is parsed.
  std::vector<Case> cases = {
      {"not JSON", "SavedDataVersion=9", "not JSON"},
      {"cut short", CloudDoc().dump().substr(0, 40), "not JSON"},
      {"an array", "[7, 900]", "not a JSON object"},
      {"a string", "\"{}\"", "not a JSON object"},
      {"not UTF-8", "{\"SavedDataVersion\":7,\"DisplayName\":\"\xff\"}", "not JSON"},
      {"too long", std::string(kCloudRecordMaxBytes + 1, ' '), "bytes long"},
  };
  // Every member missing in turn, and wrong types.
  const nlohmann::json good = CloudDoc();
  for (const auto& [member, value] : good.items()) {
    auto doc = CloudDoc();
    doc.erase(member);
    cases.push_back({"no " + member, doc.dump(), member + " is missing"});
    doc = CloudDoc();
    // Swaps the type, a number for a text and a text for a number. With the erased and the null
    // variant this gives three bad records for each of the eleven members.
    doc[member] = value.is_string() ? nlohmann::json(7) : nlohmann::json("7");
    cases.push_back({member + " of the wrong type", doc.dump(), member + " is not a"});
    doc[member] = nullptr;
    cases.push_back({member + " null", doc.dump(), member + " is not a"});
  }
  // Numbers that are not whole 32-bit ones: clamping would invent coins, so the record is bad.
  const auto bad = [&](const char* member, const nlohmann::json& value, const std::string& why) {
    auto doc = CloudDoc();
    doc[member] = value;
    cases.push_back({std::string(member) + " = " + value.dump(), doc.dump(), why});
  };
  // These sit just outside the range or would turn into believable numbers if cut to 32 bits:
  // 4294967296 is 2 to the power of 32 and would become 0, 2147483648 is one above INT_MAX, and
  // 18446744073709551615 would become -1.
  bad("PlayerMoney", 4294967296LL, "within 32 bits");
  bad("PlayerMoney", 2147483648LL, "within 32 bits");
  bad("KillNum", -2147483649LL, "within 32 bits");
  bad("HeadshotNum", 18446744073709551615ULL, "within 32 bits");
  bad("Grenade", 1.5, "within 32 bits");
  bad("Health", 1e30, "within 32 bits");
  bad("HeadIndex", true, "not a number");
  bad("DisplayName", std::string(kCloudNameMaxBytes + 1, 'n'), "bytes long");
  bad("Weapon", std::string(kCloudListMaxBytes + 1, '1'), "bytes long");
  bad("PlayerMapLevel", std::string(2000, ','), "bytes long");
  bad("Weapon", "11a0", "more than digits");
  // The other members are missing here as well, but the complaint must be about the version. The
  // number is one above 2 to the power of 53, which a double cannot hold exactly.
  cases.push_back(
      {"a 64-bit version", R"({"SavedDataVersion":9007199254740993})", "within 32 bits"});

  // Signed in so that an upload would be possible; the check for 0 uploads then shows that a bad
  // record is not answered by overwriting the cloud.
  SignedInManager();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Seeding anew for each case keeps the version at 5, below the 7 in most of the records, so
    // that it is the damage and not the version rule that stops them.
    SeedDevice();
    const std::string before = DeviceState();
    log.clear();
    events.clear();
    GamePlayData::DealCloudData(c.text);
    EXPECT_EQ(DeviceState(), before);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Uploads(), 0);
    const std::string error =
        LoggedStarting(Level::Error, "cloud record refused, nothing merged: ");
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
  // The game goes on: a good record still merges afterwards.
  GamePlayData::DealCloudData(CloudDoc().dump());
  EXPECT_EQ(archive.GetPlayerMoney(), 900);
}

TEST_F(GamePlayDataTest, NamesComeBackAsTheyWent) {
  const Strings names = {
      "say \"hi\"", "back\\slash\\", "two\nlines\r\n", "tab\there", "bell\x07 and \x1f",
      "玩家一号",   "🔥Ace🔥",         "مرحبا",          "",          "{\"DisplayName\":\"x\"}",
  };
  for (const auto& name : names) {
    SCOPED_TRACE(name);
    archive.SetLocalSavedVersion(3);
    archive.SetSelfName(name);
    const std::string text = GamePlayData::GetUploadString();
    EXPECT_EQ(nlohmann::json::parse(text)["DisplayName"], name) << text;
    EXPECT_EQ(text.find('\n'), std::string::npos) << "no line breaks in the record";
    // The upload raised the device from 3 to 4, the same as its record, and equal versions do not
    // merge. Going back to 1 makes the record the newer one.
    archive.SetLocalSavedVersion(1);
    archive.SetSelfName("someone else");
    GamePlayData::DealCloudData(text);
    EXPECT_EQ(archive.GetSelfName(), name);
  }
  // Bytes that are not UTF-8 and a name longer than a record may hold still make a record that
  // reads back, with the name mended and cut between two characters.
  archive.SetSelfName("ab\xff" + std::string(200, 'x') +
                      "的的的的的的的的的的的的的的的的的的的的");
  const std::string text = GamePlayData::GetUploadString();
  // An upload carries at least version 1, so 0 is low enough for the record to win.
  archive.SetLocalSavedVersion(0);
  GamePlayData::DealCloudData(text);
  const std::string merged = archive.GetSelfName();
  // The stray byte comes back as the three-byte replacement character, which makes the start of
  // the name five bytes long.
  EXPECT_EQ(merged.substr(0, 5), "ab\xEF\xBF\xBD");
  EXPECT_LE(merged.size(), kCloudNameMaxBytes);
  // Five bytes, 200 letters and 17 characters of three bytes make 256. The cut falls after a whole
  // character, as half of one would no longer be valid UTF-8.
  EXPECT_EQ(merged.size(), 5 + 200 + 17 * 3u);
}

TEST_F(GamePlayDataTest, AFaultyListenerDoesNotKeepTheOthersFromHearingOfTheMerge) {
  auto& bus = EventDispatcher::GetInstance().GetEventManagerInstance();
  // Also drops the recording listeners of the fixture, so \"maps\" is all that can turn up in the
  // events.
  bus.Clear();
  // A listener that takes an argument the event does not carry: the bus refuses the trigger.
  bus.AddEventListener<int>(EventStringEnum::OnSelfInfoChanged,
                            Listener<int>([](int) {}, this, 99));
  bus.AddEventListener(EventStringEnum::OnUnlockMapByMoney,
                       Listener<>([this] { events.emplace_back("maps"); }, this, 1));
  GamePlayData::DealCloudData(CloudDoc().dump());
  // The device was never seeded here, so its version is 0 and the record wins. The money is stored
  // even though the first event of the merge fails, and the later map event is still heard.
  EXPECT_EQ(archive.GetPlayerMoney(), 900);
  EXPECT_EQ(events, (Strings{"maps"}));
  EXPECT_NE(LoggedStarting(Level::Error, "cloud record: listener of On_OnSelfInfoChanged"), "");
}

TEST_F(GamePlayDataTest, AMergeTheFileRefusesInTheMiddleReachesItWhole) {
  testsupport::TempDir dir("cloud-merge");
  const std::string path = (dir / "prefs.sqlite3").string();
  {
    engine::Preferences file(path);
    engine::Preferences::SetCurrent(&file);
    SeedDevice();
    sqlite3* raw = nullptr;
    sqlite3_open(path.c_str(), &raw);
    // The trigger makes SQLite refuse the kill count, one write in the middle of the merge. It is
    // added through a second connection and after seeding, because SeedDevice writes that key too.
    ASSERT_EQ(sqlite3_exec(raw,
                           "CREATE TRIGGER reject BEFORE INSERT ON prefs WHEN NEW.key = 'KillNum' "
                           "BEGIN SELECT RAISE(ABORT, 'disk is full'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(raw);
    GamePlayData::DealCloudData(CloudDoc().dump());
    EXPECT_EQ(archive.GetPlayerMoney(), 900) << "the game goes on with the merged copy";
    EXPECT_TRUE(file.SaveFailing());
    // Puts the fixture's store back before the file store is destroyed at the end of this block,
    // or the current store would be a dangling pointer.
    engine::Preferences::SetCurrent(prefs.get());
  }
  // Opened again after the first one is closed, so the values come from the disk and not from the
  // merged copy in memory. Version 5 and 120 coins mean that the writes made before the refused
  // one were rolled back with it.
  engine::Preferences reopened(path);
  EXPECT_EQ(reopened.GetInt("SavedDataVersion", -1), 5);
  EXPECT_EQ(reopened.GetInt("PlayerMoney", -1), 120) << "none of the merge, not half of it";
  EXPECT_EQ(reopened.GetString("SelfName", "?"), "Local Hero");
}

}  // namespace
}  // namespace game
