/*
 * Checks which URLs Application::OpenURL passes on and what it returns when opening fails. Most
 * tests install a recording opener, so nothing is launched and the recorded list shows exactly
 * what got through. The last two leave the default opener in place and steer it through PATH, once
 * to an empty folder and once to a script named xdg-open. Warnings collected by the base fixture
 * tell a refusal or a failure from a clean open.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/Application.h"
#include "tests/engine/app/AppTestSupport.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing_support::ScopedEnv;

class UrlOpenerTest : public testing_support::AppTest {
 protected:
  // Calling this again replaces the opener and its result but keeps the URLs recorded so far. The
  // opener holds a pointer to the fixture, so it must not be called after the test.
  void RecordOpens(bool result = true) {
    Application::SetUrlOpener([this, result](const std::string& url) {
      opened.push_back(url);
      return result;
    });
  }
  std::vector<std::string> opened;
};

TEST_F(UrlOpenerTest, DangerousOrMalformedUrlsAreRefused) {
  RecordOpens();
  // The entry with a zero byte needs its explicit length of 27: built from the bare literal, the
  // string would stop after 23 characters and be an ordinary valid URL.
  const std::string refused[] = {
      "",
      "javascript:alert(1)",
      "JavaScript:alert(1)",
      "data:text/html,<script>x</script>",
      "ftp://ninefronts.org",
      "ninefronts.org/news",
      "-x",
      "--help",
      ":8080",
      "1http://ninefronts.org",
      "https",
      "http:",
      "https:/news",
      "https:///news",
      "https://ninefronts.org/\nX-Injected: 1",
      "https://ninefronts.org/\ttab",
      "https://ninefronts.org/\x7f",
      std::string("https://ninefronts.org/\0nul", 27),
      "https://ninefronts.org/" + std::string(10000, 'a'),
  };
  for (const std::string& url : refused) {
    SCOPED_TRACE(url.substr(0, 40));
    // Cleared for each URL so that the count of one below belongs to this refusal alone.
    warnings.clear();
    EXPECT_FALSE(Application::OpenURL(url));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(warnings[0].starts_with("OpenURL refused: ")) << warnings[0];
  }
  EXPECT_TRUE(opened.empty());
}

TEST_F(UrlOpenerTest, AllowedUrlsReachTheOpenerVerbatim) {
  RecordOpens();
  const std::vector<std::string> allowed = {
      "https://ninefronts.org/news?id=1&lang=en#top",
      "HTTP://NINEFRONTS.ORG",
      "mailto:team@ninefronts.org?subject=Hi%20there",
      "market://details?id=org.ninefronts.game",
      "appstream://org.ninefronts.game",
      "file:///tmp/ninefronts/readme.txt",
      "https://例え.jp/パス?q='quoted';$(id)",
  };
  for (const std::string& url : allowed) EXPECT_TRUE(Application::OpenURL(url)) << url;
  EXPECT_EQ(opened, allowed);
  EXPECT_TRUE(warnings.empty());

  // An opener that answers false and one that throws both make OpenURL return false; the exception
  // does not reach the caller. Together they leave a single warning.
  RecordOpens(false);
  EXPECT_FALSE(Application::OpenURL("https://ninefronts.org"));
  Application::SetUrlOpener([](const std::string&) -> bool { throw std::runtime_error("boom"); });
  EXPECT_FALSE(Application::OpenURL("https://ninefronts.org"));
  EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(UrlOpenerTest, MissingOpenerReturnsFalse) {
  fs::create_directory(dir / "empty");
  // With an empty folder as the whole PATH no xdg-open can be found, even on a machine that has
  // one. The old PATH returns at the end of the scope.
  ScopedEnv path("PATH", (dir / "empty").string());
  EXPECT_FALSE(Application::OpenURL("https://ninefronts.org"));
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("xdg-open"), std::string::npos) << warnings[0];
}

// Children of this process with the given name, running or ended but not reaped.
int Children(const std::string& name) {
  int count = 0;
  for (const auto& entry : fs::directory_iterator("/proc")) {
    std::string pid = entry.path().filename().string();
    if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream in(entry.path() / "stat");
    std::string stat((std::istreambuf_iterator<char>(in)), {});
    // The stat line reads "pid (name) state parent ...". The name may itself contain ')', so the
    // fields are counted from the last one. A process that ended since the listing gives an empty
    // text and is skipped.
    size_t close = stat.rfind(')');
    if (close == std::string::npos || stat.find("(" + name + ")") == std::string::npos) continue;
    char state = 0;
    int parent = 0;
    // From " Z 42" this reads state Z and parent 42. The state is read only to get past it, so
    // zombies count as well. The kernel cuts names to 15 characters, so a longer one would never
    // match.
    if (sscanf(stat.c_str() + close + 1, " %c %d", &state, &parent) == 2 && parent == getpid()) {
      ++count;
    }
  }
  return count;
}

TEST_F(UrlOpenerTest, RealOpenerGetsTheUrlAsOneArgumentAndIsReaped) {
  // A stand-in opener that records its first argument.
  fs::path bin = dir / "bin";
  fs::create_directory(bin);
  fs::path out = dir / "opened.txt";
  fs::path script = bin / "xdg-open";
  // The script writes to a .tmp name and then renames it, so once the output file exists it is
  // complete and the wait below cannot read half a URL.
  std::ofstream(script) << "#!/bin/sh\nprintf '%s' \"$1\" > '" << out.string() << ".tmp' && mv '"
                        << out.string() << ".tmp' '" << out.string() << "'\n";
  fs::permissions(script, fs::perms::owner_all);
  ScopedEnv path("PATH", bin.string() + ":/usr/bin:/bin");

  const fs::path witness = dir / "shell-ran";
  // Were the URL to pass through a shell, the ';' or the $(...) would run touch and create the
  // witness file.
  const std::string url = "https://ninefronts.org/?a=1;touch " + witness.string() + "&b=$(touch " +
                          witness.string() + ")`id` 'q\"";
  ASSERT_TRUE(Application::OpenURL(url));
  // Waiting on another process; the limit only keeps a broken run from hanging.
  for (int i = 0; i < 1000 && !fs::exists(out); ++i) {
    // At most 1000 rounds of 10 ms, about 10 s. If the file never appears, the comparison below
    // fails on an empty string.
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::ifstream in(out, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), url);
  EXPECT_FALSE(fs::exists(witness));

  // An unreaped opener would stay a zombie for good.
  for (int i = 0; i < 1000 && Children("xdg-open") > 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(Children("xdg-open"), 0);
  EXPECT_TRUE(warnings.empty());
}

}  // namespace
}  // namespace engine
