// The more-games page shipped in content/local_www: its pictures are the painter's, it lists
// the maker's games with their store links, and a real browser draws it with every picture.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "engine/render/Pixmap.h"
#include "tests/e2e/GameRun.h"
#include "tests/support/TempDir.h"
#include "tools/paint/Catalog.h"

namespace {

namespace fs = std::filesystem;

// Holds the shipped page against three sources: pictures painted afresh into a temporary folder,
// the games in the promotion document, and what Chromium makes of it. The first test compares
// files and searches the HTML as text. The second runs the browser twice through RunProgram, once
// for the finished DOM and once for a screenshot, and is skipped where the browser is absent.
const fs::path kPage = fs::path(NF_CONTENT_DIR) / "local_www";

struct PageGame {
  std::string name, id, picture;
};

// The games of the built-in promotion document.
std::vector<PageGame> DocumentGames() {
  const auto doc = nlohmann::json::parse(
      e2e::ReadFile(std::string(NF_CONTENT_DIR) + "/Resources/HighlyPromotionLocalJson.txt"));
  std::vector<PageGame> games;
  for (const auto& g : doc["AdContent"])
    games.push_back({g["GameName"], g["GamePackageId"], g["GameTextureName"]});
  return games;
}

// Runs a program (no shell) with HOME in `home`; its standard output, or nothing on failure.
std::optional<std::string> RunProgram(std::vector<std::string> argv, const fs::path& home) {
  int out[2];
  if (pipe(out) != 0) return std::nullopt;
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(out[1], 1);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, 2);
    close(out[0]);
    close(out[1]);
    setenv("HOME", home.c_str(), 1);
    std::vector<char*> args;
    // These pointers lead into the strings of argv, which must stay alive and unchanged until
    // execvp; the list has to end in a null pointer.
    for (auto& a : argv) args.push_back(a.data());
    args.push_back(nullptr);
    execvp(args[0], args.data());
    // Reached only when execvp fails. _exit skips the exit handlers copied from the test process,
    // and the nonzero status makes the parent return nothing.
    _exit(127);
  }
  // While the parent holds a write end open, read would never see the end of the output.
  close(out[1]);
  std::string text;
  char buf[4096];
  // The pipe is drained before waitpid, since a child with more output than the pipe holds would
  // block and never exit.
  for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;)
    text.append(buf, static_cast<std::size_t>(n));
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  // Death by a signal counts as a failure too, and partial output is dropped.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return text;
}

TEST(LocalPage, ItsPicturesAreThePaintersAndItListsEveryGameWithItsStoreLink) {
  testsupport::TempDir fresh("nf-page-pictures");
  ASSERT_TRUE(tools::paint::PaintPagePictures(fresh.String()));
  for (int i = 0; i < tools::paint::PromotionIconCount(); ++i) {
    const std::string name = tools::paint::PromotionIconName(i) + ".png";
    // Compared byte for byte, so a change in the painter calls for new pictures in the page's
    // folder.
    EXPECT_EQ(e2e::ReadFile((kPage / "img" / name).string()),
              e2e::ReadFile((fresh / name).string()))
        << name << " differs from the painter's: run nf_paint --page content/local_www/img";
  }
  const std::string html = e2e::ReadFile((kPage / "index.html").string());
  const auto games = DocumentGames();
  ASSERT_EQ(games.size(), 6u);
  for (const auto& g : games) {
    EXPECT_NE(html.find("<h2>" + g.name + "</h2>"), std::string::npos) << g.name;
    EXPECT_NE(html.find("href=\"appstream://" + g.id + "\""), std::string::npos) << g.id;
    EXPECT_NE(html.find("src=\"img/" + g.picture + "\""), std::string::npos) << g.picture;
    EXPECT_TRUE(fs::is_regular_file(kPage / "img" / g.picture)) << g.picture;
  }
}

TEST(LocalPage, ChromiumDrawsItWithEveryGameAndEveryPicture) {
  const char* browser = "/usr/bin/chromium";
  if (access(browser, X_OK) != 0)
    GTEST_SKIP() << "chromium is not installed (scripts/deps.sh installs it): the page is not "
                    "drawn by a real browser in this run";
  testsupport::TempDir work("nf-page-browser");
  const std::string url = "file://" + (kPage / "index.html").string();
  // timeout ends a browser that hangs after 120 s with a nonzero status, which RunProgram reports
  // as a failure. The profile goes in the temporary folder, so no earlier run's state is used.
  const std::vector<std::string> common = {"timeout",
                                           "120",
                                           browser,
                                           "--headless",
                                           "--no-sandbox",
                                           "--disable-gpu",
                                           "--no-first-run",
                                           "--user-data-dir=" + (work / "profile").string(),
                                           "--window-size=1280,900"};
  auto run = [&](std::vector<std::string> extra) {
    std::vector<std::string> argv = common;
    argv.insert(argv.end(), extra.begin(), extra.end());
    argv.push_back(url);
    return RunProgram(argv, work.Path());
  };
  // The budget is virtual milliseconds: the page gets 5 s of its own time to load before the DOM
  // is written out.
  const std::optional<std::string> dom = run({"--virtual-time-budget=5000", "--dump-dom"});
  ASSERT_TRUE(dom) << "chromium failed";
  EXPECT_NE(dom->find("data-images=\"6/6\""), std::string::npos) << "a picture did not load:\n"
                                                                 << *dom;
  for (const auto& g : DocumentGames()) EXPECT_NE(dom->find(g.name), std::string::npos) << g.name;

  const fs::path shot = work / "page.png";
  ASSERT_TRUE(run({"--screenshot=" + shot.string()})) << "chromium failed";
  engine::Pixmap img;
  ASSERT_TRUE(engine::LoadPng(shot.string(), img));
  EXPECT_EQ(img.width, 1280);
  // The six icons draw in many colours; a page of text and flat boxes has few.
  std::set<int> colours;
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      const std::uint8_t* p = img.At(x, y);
      // Each channel is cut to 16 levels, so near shades count as one and at most 4096 values
      // exist. For example (255, 128, 0) gives 15 * 256 + 8 * 16 + 0 = 3968.
      colours.insert((p[0] / 16) * 256 + (p[1] / 16) * 16 + p[2] / 16);
    }
  EXPECT_GT(colours.size(), 300u);
}

}  // namespace
