/*
 * Checks the process-wide state behind Application's static calls: the data folder, the quit
 * request, the frame rate and reachability settings, and the package identifier. Each test runs in
 * a fresh temp folder and between two ResetForTests calls, so a value set by one test does not
 * reach the next. The default data folder is steered through environment variables, which
 * ScopedEnv puts back when the test ends.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/app/Application.h"
#include "tests/engine/app/AppTestSupport.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing_support::ScopedEnv;

class ApplicationTest : public testing_support::AppTest {};

TEST_F(ApplicationTest, DataPathFollowsXdgThenHome) {
  ScopedEnv home("HOME", (dir / "home").string());
  // The trailing slash must not show up doubled: dir/xdg/ has to give dir/xdg/ninefronts.
  ScopedEnv xdg("XDG_DATA_HOME", (dir / "xdg/").string());
  EXPECT_EQ(Application::DataPath(), (dir / "xdg" / "ninefronts").string());
  EXPECT_TRUE(fs::is_directory(Application::DataPath()));

  struct {
    std::optional<std::string> xdg;
    fs::path expected;
  } cases[] = {
      {std::nullopt, dir / "home/.local/share/ninefronts"},
      {"", dir / "home/.local/share/ninefronts"},
      {"relative/data", dir / "home/.local/share/ninefronts"},  // ignored, as XDG says
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.xdg.value_or("(unset)"));
    xdg.Set(c.xdg);
    // The reset follows the change of the variable, so each case starts without a path carried
    // over from the case before.
    Application::ResetForTests();
    EXPECT_EQ(Application::DataPath(), c.expected.string());
    EXPECT_TRUE(fs::is_directory(c.expected));
  }
}

TEST_F(ApplicationTest, SetDataPathOverridesAndLosesTrailingSlashes) {
  ScopedEnv xdg("XDG_DATA_HOME", (dir / "xdg").string());
  // Two slashes go in and none come back. The parent folder custom does not exist yet either, so
  // both levels have to be created.
  Application::SetDataPath((dir / "custom/deep").string() + "//");
  EXPECT_EQ(Application::DataPath(), (dir / "custom/deep").string());
  EXPECT_TRUE(fs::is_directory(dir / "custom/deep"));
  // This has to be checked before the override is lifted, since the default path asked for below
  // lies inside this folder.
  EXPECT_FALSE(fs::exists(dir / "xdg"));
  Application::SetDataPath("");  // back to the default
  EXPECT_EQ(Application::DataPath(), (dir / "xdg/ninefronts").string());
}

TEST_F(ApplicationTest, UncreatableDataPathWarnsButAnswers) {
  fs::path blocker = dir / "file";
  // A regular file stands where a parent folder is needed, so creating data beneath it fails even
  // for root.
  std::ofstream(blocker) << "x";
  Application::SetDataPath((blocker / "data").string());
  EXPECT_EQ(Application::DataPath(), (blocker / "data").string());
  EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(ApplicationTest, QuitRecordsTheLastRequest) {
  EXPECT_FALSE(Application::IsQuitRequested());
  // The later request replaces the earlier one: 3, then 5, leaves 5.
  Application::Quit(3);
  Application::Quit(5);
  EXPECT_TRUE(Application::IsQuitRequested());
  EXPECT_EQ(Application::ExitCode(), 5);
  Application::ResetQuit();
  EXPECT_FALSE(Application::IsQuitRequested());
  EXPECT_EQ(Application::ExitCode(), 0);
}

TEST_F(ApplicationTest, SettingsAndTheirDefaults) {
  EXPECT_EQ(Application::TargetFrameRate(), 60);
  Application::SetTargetFrameRate(144);
  EXPECT_EQ(Application::TargetFrameRate(), 144);
  // Zero is not kept as zero but reads back as -1.
  Application::SetTargetFrameRate(0);
  EXPECT_EQ(Application::TargetFrameRate(), -1);

  EXPECT_EQ(Application::InternetReachability(), NetworkReachability::NotReachable);
  Application::SetInternetReachabilityOverride(NetworkReachability::ReachableViaLocalAreaNetwork);
  EXPECT_EQ(Application::InternetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
  Application::SetInternetReachabilityOverride(std::nullopt);
  EXPECT_EQ(Application::InternetReachability(), NetworkReachability::NotReachable);

  EXPECT_EQ(Application::PackageIdentifier(), "org.ninefronts.game");

  // Values other than the defaults go in first, so that the reset has something to undo.
  Application::SetTargetFrameRate(30);
  Application::SetInternetReachabilityOverride(NetworkReachability::ReachableViaCarrierDataNetwork);
  Application::ResetForTests();
  EXPECT_EQ(Application::TargetFrameRate(), 60);
  EXPECT_EQ(Application::InternetReachability(), NetworkReachability::NotReachable);
}

}  // namespace
}  // namespace engine
