/*
 * Checks saving and loading PNG images and turning their rows upside down. The fixture counts
 * error lines, so a failure has to be both returned and logged.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/render/Pixmap.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

class ImageFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = testsupport::CurrentTestDir();
    Log::SetObserver([this](Log::Level level, std::string_view) {
      if (level == Log::Level::Error) ++errors;
    });
  }
  void TearDown() override { Log::SetObserver({}); }
  std::filesystem::path dir;
  int errors = 0;
};

TEST_F(ImageFiles, PngRoundTripKeepsEveryByte) {
  Pixmap img;
  img.width = 5;
  img.height = 3;
  // The 60 bytes wrap past 255, so i = 16 gives 272 - 256 = 16. Alpha varies as well, which would
  // expose a loss or change in that channel.
  for (int i = 0; i < 5 * 3 * 4; ++i) img.rgba.push_back(static_cast<std::uint8_t>(i * 17));
  const std::string path = (dir / "shot.png").string();
  ASSERT_TRUE(SavePng(path, img));
  Pixmap back;
  ASSERT_TRUE(LoadPng(path, back));
  EXPECT_EQ(back.width, 5);
  EXPECT_EQ(back.height, 3);
  EXPECT_EQ(back.rgba, img.rgba);
  EXPECT_EQ(errors, 0);
}

TEST_F(ImageFiles, FailuresAreLoggedAndReported) {
  Pixmap bad;
  bad.width = 4;
  bad.height = 4;
  bad.rgba.resize(10);  // too short for 4x4
  EXPECT_FALSE(SavePng((dir / "bad.png").string(), bad));
  EXPECT_FALSE(std::filesystem::exists(dir / "bad.png"));

  Pixmap ok{1, 1, {1, 2, 3, 4}};
  EXPECT_FALSE(SavePng((dir / "no" / "such" / "dir.png").string(), ok));

  Pixmap out;
  EXPECT_FALSE(LoadPng((dir / "missing.png").string(), out));
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // load.
  std::ofstream((dir / "junk.png").string()) << "not a picture at all";
  EXPECT_FALSE(LoadPng((dir / "junk.png").string(), out));
  // One error for each of the four failed calls.
  EXPECT_EQ(errors, 4);
}

TEST(FlipRows, ReversesRowOrder) {
  struct Case {
    int height;
    std::vector<std::uint8_t> in, out;
  };
  for (const Case& c : std::vector<Case>{{1, {1, 2}, {1, 2}},
                                         {2, {1, 2, 3, 4}, {3, 4, 1, 2}},
                                         {3, {1, 2, 3, 4, 5, 6}, {5, 6, 3, 4, 1, 2}}}) {
    std::vector<std::uint8_t> px = c.in;
    // The 1 and the 2 make rows of two bytes. With three rows the outer ones swap and the middle
    // one stays.
    FlipRows(px.data(), 1, c.height, 2);
    EXPECT_EQ(px, c.out) << "height " << c.height;
  }
}

}  // namespace
}  // namespace engine
