/*
 * Checks how the device id is made, kept and replaced in the data folder. The fixture points
 * Application at a temp folder, and the tests prepare or spoil the id file before asking for the
 * id. They then compare the answer with the file's bytes and with the warnings the base fixture
 * collects. Restart drops the state in memory but leaves the files, so an id that survives it must
 * have come from disk.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/app/Application.h"
#include "tests/engine/app/AppTestSupport.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class DeviceIdTest : public testing_support::AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    Application::SetDataPath(dir.string());
    idFile = dir / "device-id";
  }
  // A new process on the same data folder.
  void Restart() {
    // The reset comes first and also drops the data path, so the path has to be set again before
    // the next id is asked for.
    Application::ResetForTests();
    Application::SetDataPath(dir.string());
  }
  std::string OnDisk() const {
    std::ifstream in(idFile, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  static bool IsId(const std::string& id) {
    return id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos;
  }
  fs::path idFile;
};

TEST_F(DeviceIdTest, StablePerDataFolder) {
  std::string id = Application::DeviceUniqueIdentifier();
  EXPECT_TRUE(IsId(id)) << id;
  EXPECT_EQ(OnDisk(), id);
  EXPECT_EQ(Application::DeviceUniqueIdentifier(), id);
  Restart();
  EXPECT_EQ(Application::DeviceUniqueIdentifier(), id);

  // Another data folder is another install.
  Application::ResetForTests();
  Application::SetDataPath((dir / "other").string());
  std::string other = Application::DeviceUniqueIdentifier();
  EXPECT_TRUE(IsId(other));
  EXPECT_NE(other, id);
  EXPECT_TRUE(warnings.empty());
}

TEST_F(DeviceIdTest, HandEditedButValidIdIsKept) {
  // Upper case digits and a trailing newline are accepted on reading; the id is handed out in
  // lower case, ABCDEF becoming abcdef.
  std::ofstream(idFile) << "0123456789ABCDEF0123456789abcdef\n";
  EXPECT_EQ(Application::DeviceUniqueIdentifier(), "0123456789abcdef0123456789abcdef");
  EXPECT_TRUE(warnings.empty());
}

TEST_F(DeviceIdTest, CorruptIdIsReplacedWithAWarning) {
  // In order: empty, too short, 33 digits, 32 characters ending in a non-hex 'g', 32 with a space
  // in the middle, and a very long run of valid digits.
  const std::string corrupt[] = {"",
                                 "abc",
                                 "0123456789abcdef0123456789abcdef0",
                                 "0123456789abcdef0123456789abcdeg",
                                 "0123456789abcdef 123456789abcdef",
                                 std::string(100000, 'a')};
  for (const std::string& content : corrupt) {
    SCOPED_TRACE(content.substr(0, 40));
    std::ofstream(idFile, std::ios::binary | std::ios::trunc) << content;
    // Without a restart the id held from the previous round would be returned and the new content
    // never read.
    Restart();
    warnings.clear();
    std::string id = Application::DeviceUniqueIdentifier();
    EXPECT_TRUE(IsId(id)) << id;
    EXPECT_EQ(OnDisk(), id);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(idFile.string()), std::string::npos) << warnings[0];
    // A second restart proves that the replacement was saved in a form that is accepted without
    // change.
    Restart();
    EXPECT_EQ(Application::DeviceUniqueIdentifier(), id);
  }
}

TEST_F(DeviceIdTest, UnwritableIdStillGivesAnId) {
  fs::create_directory(idFile);  // a folder where the file should be
  std::string id = Application::DeviceUniqueIdentifier();
  EXPECT_TRUE(IsId(id));
  EXPECT_EQ(Application::DeviceUniqueIdentifier(), id);
  // Two calls were made but only the first one warned: the second got its id from memory and did
  // not try the disk again.
  EXPECT_EQ(warnings.size(), 2u);  // unusable, then cannot save
  EXPECT_TRUE(fs::is_directory(idFile));
}

TEST_F(DeviceIdTest, ALinkAtTheTemporaryNameIsNotWrittenThrough) {
  const fs::path victim = dir / "victim";
  std::ofstream(victim) << "keep me";
  // This repeats the temporary name used for saving, "device-id.tmp-" and the process id. If that
  // name changes, the link is no longer in the way, the save succeeds and the warning expected
  // below is missing.
  fs::create_symlink(victim, dir / ("device-id.tmp-" + std::to_string(::getpid())));
  std::string id = Application::DeviceUniqueIdentifier();
  EXPECT_TRUE(IsId(id));
  std::ifstream in(victim);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "keep me");
  EXPECT_EQ(warnings.size(), 1u);  // cannot save
}

}  // namespace
}  // namespace engine
