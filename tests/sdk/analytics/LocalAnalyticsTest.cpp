// The local analytics stand-in: the line format, a line surviving a killed process, rotation,
// nothing written before the start, and the dependency check answering a later frame.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "sdk/analytics/Analytics.h"
#include "sdk/analytics/LocalAnalytics.h"
#include "tests/support/TempDir.h"
#include "tests/support/WorldFixture.h"

namespace sdk {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::system_clock;

// Checks the JSON lines the local analytics service writes, first as pure formatting and then
// through real files in a temporary folder. At gives the formatting tests fixed times, and
// ReadLines brings the log back for parsing. A service drops events until TakeDefaultApp is
// called; after that LogEvent appends a line and rotates the file when it is full. Dependency
// answers arrive through the fixture's frames instead of inside the call.
Clock::time_point At(std::int64_t millisSinceEpoch) {
  return Clock::time_point(std::chrono::milliseconds(millisSinceEpoch));
}

// A missing file gives an empty list. A last line cut off before its newline is still returned, so
// it is the JSON parse in the tests that catches a half-written one.
std::vector<std::string> ReadLines(const fs::path& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

class LocalAnalyticsTest : public testsupport::WorldFixture {
 protected:
  // Declared before `path`, which is built from it.
  testsupport::TempDir dir;
  // The "data" folder does not exist yet, so the service has to create it with the first line.
  fs::path path = dir / "data" / "analytics.jsonl";
};

TEST(AnalyticsLine, AnEventIsOneObjectWithItsUtcTimeNameAndParametersInOrder) {
  EXPECT_EQ(LocalAnalytics::FormatLine(At(1714566896789), AnalyticsNames::kEventLevelUp,
                                       {{AnalyticsNames::kParameterCharacter, "ChooseMapBtn1"},
                                        {AnalyticsNames::kParameterLevel, 5}}),
            R"({"time":"2024-05-01T12:34:56.789Z","event":"level_up",)"
            R"("params":{"character":"ChooseMapBtn1","level":5}})"
            "\n");
  EXPECT_EQ(LocalAnalytics::FormatLine(At(0), "PassLevel_5", {}),
            R"({"time":"1970-01-01T00:00:00.000Z","event":"PassLevel_5","params":{}})"
            "\n");
  // The edges are a leap day in a century year, the first moments of a new year and a time before
  // 1970. For -1 ms the seconds must round down, giving second 59 and 999 ms of the day before.
  const struct {
    std::int64_t millis;
    const char* text;
  } times[] = {{951868799999, "2000-02-29T23:59:59.999Z"},
               {1735689600001, "2025-01-01T00:00:00.001Z"},
               {-1, "1969-12-31T23:59:59.999Z"}};
  for (const auto& t : times) EXPECT_EQ(LocalAnalytics::FormatTime(At(t.millis)), t.text);
}

TEST(AnalyticsLine, TextThatIsNotUtf8OrHoldsNewlinesStaysOneParsableLine) {
  // The explicit length 5 takes in the lone 0xC3, the first byte of an unfinished UTF-8 pair. What
  // replaces it is left open, so the last check compares just the four characters before it.
  const std::string line = LocalAnalytics::FormatLine(
      At(0), "bad\xff", {{"map", std::string("a\nb\"\xc3", 5)}, {"big", std::int64_t{1} << 40}});
  ASSERT_EQ(line.back(), '\n');
  // The first newline is also the last character, so the one inside the text must have been
  // escaped.
  EXPECT_EQ(line.find('\n'), line.size() - 1);
  const auto parsed = nlohmann::json::parse(line);
  EXPECT_EQ(parsed["params"]["big"], std::int64_t{1} << 40);
  EXPECT_EQ(parsed["params"]["map"].get<std::string>().substr(0, 4), "a\nb\"");
}

TEST_F(LocalAnalyticsTest, EachEventIsALineOnDiskAsSoonAsItIsLogged) {
  LocalAnalytics service({path.string()});
  service.TakeDefaultApp();
  EXPECT_FALSE(fs::exists(path)) << "starting writes nothing";
  service.LogEvent("WatchVideo_1");
  service.LogEvent(AnalyticsNames::kEventLevelUp, {{"character", "ChooseMapBtn2"}, {"level", 3}});
  const auto lines = ReadLines(path);  // read while the service still holds the file
  ASSERT_EQ(lines.size(), 2u);
  const std::regex utc(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)");
  for (const auto& l : lines) {
    const auto j = nlohmann::json::parse(l);
    EXPECT_TRUE(std::regex_match(j["time"].get<std::string>(), utc)) << l;
  }
  EXPECT_EQ(nlohmann::json::parse(lines[0])["event"], "WatchVideo_1");
  EXPECT_EQ(nlohmann::json::parse(lines[1])["params"]["level"], 3);
}

TEST_F(LocalAnalyticsTest, AProcessKilledRightAfterAnEventLeavesTheWholeLine) {
  {
    LocalAnalytics earlier({path.string()});
    earlier.TakeDefaultApp();
    earlier.LogEvent("WatchVideo_1");
  }
  // The earlier service is already destroyed here, so the child starts with no open log inherited
  // from it.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    LocalAnalytics service({path.string()});
    service.TakeDefaultApp();
    service.LogEvent("PassLevel_5");
    // SIGKILL cannot be caught, so a line still held in the process's own buffer would be lost.
    raise(SIGKILL);  // no destructor, no exit handler
    // Should the signal fail, this keeps the child from running on through the test as a second
    // copy; the parent then sees a normal exit and fails.
    _exit(1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  const auto lines = ReadLines(path);
  ASSERT_EQ(lines.size(), 2u) << "appended after the earlier run's line";
  EXPECT_EQ(nlohmann::json::parse(lines[1])["event"], "PassLevel_5");
}

TEST_F(LocalAnalyticsTest, AtOneMegabyteTheFileRotatesKeepingThreeOldOnesOfWholeLines) {
  LocalAnalytics service({path.string()});
  service.TakeDefaultApp();
  const std::string filler(1000, 'x');
  int logged = 0;
  // Until the file has rotated four times: the oldest of four is gone.
  auto rotations = [&] {
    int n = 0;
    for (int i = 1; i <= 4; ++i) n += fs::exists(path.string() + "." + std::to_string(i));
    return n;
  };
  std::uintmax_t lastSize = 0;
  int turns = 0;
  while (turns < 4) {
    // A line is about 1080 bytes, so one mebibyte holds roughly 970 of them and four rotations
    // take about 3900 events, well inside the limit of 10000 that stops an endless loop.
    service.LogEvent("filler", {{"text", filler}, {"n", logged}});
    ++logged;
    const auto size = fs::file_size(path);
    // The log grows with each event, so a smaller size means a new file has taken its place.
    if (size < lastSize) ++turns;
    lastSize = size;
    ASSERT_LT(logged, 10000);
  }
  EXPECT_EQ(rotations(), 3);
  // Numbers start at 0, so the newest line carries `logged` - 1. Going through the files newest
  // first and their lines backwards, each must be one lower, which exposes a line lost or doubled
  // at a rotation.
  int n = logged;
  for (const std::string& file :
       {path.string(), path.string() + ".1", path.string() + ".2", path.string() + ".3"}) {
    SCOPED_TRACE(file);
    EXPECT_LE(fs::file_size(file), std::uintmax_t{1} << 20);
    const auto lines = ReadLines(file);
    ASSERT_FALSE(lines.empty());
    // Newest file first, each line whole, counting back without a gap.
    for (auto it = lines.rbegin(); it != lines.rend(); ++it)
      EXPECT_EQ(nlohmann::json::parse(*it)["params"]["n"], --n);
  }
  // `n` is now the oldest number kept; 0 would mean that nothing had been dropped.
  EXPECT_GT(n, 0) << "the oldest lines went with the fourth file";
}

TEST_F(LocalAnalyticsTest, BeforeTheStartEventsAreDroppedAndNoFileIsMade) {
  LocalAnalytics service({path.string()});
  service.LogEvent("PassLevel_5");
  service.LogEvent(AnalyticsNames::kEventLevelUp, {{"level", 1}});
  EXPECT_FALSE(fs::exists(path));
  EXPECT_FALSE(fs::exists(path.parent_path())) << "not even its folder";
  service.TakeDefaultApp();
  service.LogEvent("");  // a nameless event is dropped too
  EXPECT_FALSE(fs::exists(path));
}

TEST_F(LocalAnalyticsTest, TheDependencyCheckAnswersInALaterFrame) {
  for (auto status : {DependencyStatus::Available, DependencyStatus::UnavailableMissing}) {
    LocalAnalytics::Config config{path.string()};
    config.dependencies = status;
    LocalAnalytics service(config);
    std::vector<DependencyStatus> answers;
    Frames(1);
    service.CheckAndFixDependenciesAsync([&](DependencyStatus s) { answers.push_back(s); });
    EXPECT_TRUE(answers.empty()) << "not inside the call";
    EXPECT_TRUE(service.HasPendingAnswers());
    Frames(1);
    EXPECT_EQ(answers, std::vector<DependencyStatus>{status});
    Frames(3);
    EXPECT_EQ(answers.size(), 1u) << "answered once";
  }
  // A service that goes before its answer drops it.
  std::vector<DependencyStatus> late;
  {
    // The service is destroyed with its answer pending. `late` outlives it, so a callback that
    // still ran would be seen in the list.
    LocalAnalytics gone({path.string()});
    gone.CheckAndFixDependenciesAsync([&](DependencyStatus s) { late.push_back(s); });
  }
  Frames(2);
  EXPECT_TRUE(late.empty());
}

TEST_F(LocalAnalyticsTest, WithoutAnInstalledServiceNothingStartsAndNothingIsWritten) {
  // Optional, so that no answer at all can be told from an unfavourable one. No frame is run here:
  // the default service has to answer inside the call.
  std::optional<DependencyStatus> answer;
  Analytics::Current().CheckAndFixDependenciesAsync([&](DependencyStatus s) { answer = s; });
  ASSERT_TRUE(answer.has_value());
  EXPECT_NE(*answer, DependencyStatus::Available);
  Analytics::Current().TakeDefaultApp();
  Analytics::Current().LogEvent("PassLevel_5");
  EXPECT_FALSE(fs::exists(dir / "data"));
}

}  // namespace
}  // namespace sdk
