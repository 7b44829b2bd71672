// The runner against a headless world: verbs from the table, holds across frames, strict
// arguments, event names, and a help text that README.md repeats.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "BuildPaths.h"
#include "app/GameApp.h"
#include "app/GameVerbs.h"
#include "app/ScriptRunner.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/WallClock.h"
#include "kit/tween/TweenEventDispatcher.h"
#include "tests/support/WorldFixture.h"

namespace app {
namespace {

// Feeds short scripts to a ScriptRunner, steps it a frame at a time and checks the frames taken,
// the failure text and the side effects. Cases that run a script go through Run, which loads it
// and then alternates Step with one frame of the world. The tween dispatcher and the quit request
// outlive a single test, so the fixture clears them. The help text is checked apart, without a
// world.
class ScriptRunnerTest : public testsupport::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    kit::TweenEventDispatcher::Instance().Clear();
  }
  void TearDown() override {
    // Listeners added by a test capture its local variables by reference, so they must be gone
    // before anything dispatches again.
    kit::TweenEventDispatcher::Instance().Clear();
    engine::Application::ResetQuit();
    WorldFixture::TearDown();
  }
  // Loads text into script and runs frames until it finishes or fails (at most `limit` s).
  // Returns the frames it took.
  int Run(const std::string& text, double limit = 5) {
    std::string error;
    EXPECT_TRUE(script.LoadText(text, "s", &error)) << error;
    int frames = 0;
    // The limit is compared with engine time since its last reset, not since this call, so several
    // runs in one test share it. Reaching it ends the loop without a failure; a caller that cares
    // must check Finished or Failed.
    while (engine::Time::unscaledTime() < limit) {
      // Step comes before the frame, so a script that completes at once reports 0 frames.
      if (!script.Step() || script.Finished()) break;
      Frames(1);
      ++frames;
    }
    return frames;
  }
  ScriptRunner script;
};

TEST_F(ScriptRunnerTest, WaitHoldsForItsTimeAndBadNumbersFailTheLine) {
  EXPECT_EQ(Run("wait 0.5\nwait 0\n"), 30);
  EXPECT_TRUE(script.Finished());
  EXPECT_FALSE(script.Failed());

  // Loading accepts these lines; the failure comes when the line runs. 86401 is one second past
  // the largest wait.
  const char* bad[] = {"wait 1e300",
                       "wait inf",
                       "wait nan",
                       "wait -1",
                       "wait 2s",
                       "wait 0x10",
                       "wait",
                       "wait 86401",
                       "wait-scene Start 1e300",
                       "wait-object Panel -1",
                       "wait-gone Panel -1"};
  for (const char* line : bad) {
    SCOPED_TRACE(line);
    engine::Time::Reset();
    Run(std::string("wait 0.1\n") + line + "\n");
    ASSERT_TRUE(script.Failed());
    EXPECT_EQ(script.Failure().rfind("s:2: wait", 0), 0u) << script.Failure();
    EXPECT_NE(script.Failure().find("0..86400"), std::string::npos) << script.Failure();
  }
}

TEST_F(ScriptRunnerTest, WaitGoneHoldsWhileTheObjectIsUpAndAdvanceClockMovesTheDate) {
  AddGameVerbs(script);
  auto* panel = engine::GameObject::Create("Panel");
  Run("wait-gone Panel 0.2\n");
  ASSERT_TRUE(script.Failed());
  EXPECT_EQ(script.Failure(), "s:1: wait-gone Panel timed out after 0.2 s");
  // Gone means not active: the object still exists, yet the wait succeeds.
  panel->SetActive(false);
  // The condition is tested before the time limit, so with a limit of 0 an object already gone
  // passes without a frame.
  EXPECT_EQ(Run("wait-gone Panel 0\n"), 0);
  EXPECT_FALSE(script.Failed()) << script.Failure();

  Run("advance-clock 86400\nadvance-clock -3600\nadvance-clock 1e3\n");
  EXPECT_FALSE(script.Failed()) << script.Failure();
  // Steps add up, backward ones too: 86400 - 3600 + 1000 = 83800 s.
  EXPECT_EQ(engine::WallClock::OffsetSeconds(), 86400 - 3600 + 1000);
  for (const char* arg : {"soon", "1e20", "", "0x10", "inf"}) {
    SCOPED_TRACE(arg);
    Run(std::string("advance-clock ") + arg + "\n");
    ASSERT_TRUE(script.Failed());
  }
  EXPECT_EQ(engine::WallClock::OffsetSeconds(), 86400 - 3600 + 1000);
}

TEST_F(ScriptRunnerTest, DispatchTakesAnEventNumberOrAGameEventName) {
  AddGameVerbs(script);
  std::vector<int> seen;
  // The ids recorded here tie names to numbers: GAMEPAUSE arrives as 11 and MAINMENU as 6.
  for (int id : {6, 11, 29})
    kit::TweenEventDispatcher::Instance().AddListener(
        id, [&seen, id](const kit::TweenEvent&) { seen.push_back(id); });
  Run("dispatch 11\ndispatch GAMEPAUSE\ndispatch MAINMENU\ndispatch 29\n");
  EXPECT_FALSE(script.Failed()) << script.Failure();
  EXPECT_EQ(seen, (std::vector<int>{11, 11, 6, 29}));

  for (const char* arg : {"1e20", "30", "-1", "6.0", "gamepause", "NOSUCHEVENT", ""}) {
    SCOPED_TRACE(arg);
    Run(std::string("dispatch ") + arg + "\n");
    ASSERT_TRUE(script.Failed());
    EXPECT_NE(script.Failure().find("is neither an event number 0..29 nor an event name (NONE,"),
              std::string::npos)
        << script.Failure();
  }
  // Still the four from the good script: a refused line dispatches nothing, and 6.0 is not taken
  // as 6.
  EXPECT_EQ(seen.size(), 4u);
}

TEST_F(ScriptRunnerTest, HandlersHoldFailOrAskForTheirUsage) {
  int calls = 0;
  double lastElapsed = -1;
  script.AddVerb({"probe", "N", "holds N frames", [&](const ScriptCall& c) {
                    ++calls;
                    lastElapsed = c.elapsed;
                    if (c.args.size() != 1) return ScriptResult::BadUse();
                    if (c.args[0] == "fail") return ScriptResult::Fail("probe failed");
                    return calls < 3 ? ScriptResult::Hold() : ScriptResult::Done();
                  }});
  // Calls 1 and 2 hold and call 3 is done, so two frames pass between the first call and the last.
  EXPECT_EQ(Run("probe 3\n"), 2);
  EXPECT_EQ(calls, 3);
  EXPECT_NEAR(lastElapsed, 2.0 / 60, 1e-6);  // the line's own clock, from its first frame

  Run("wait 0\n\nprobe\n");
  EXPECT_EQ(script.Failure(), "s:3: usage: probe N");
  Run("probe fail\n");
  EXPECT_EQ(script.Failure(), "s:1: probe failed");

  // A layer above may replace a verb; it keeps its place in the help.
  script.AddVerb({"wait", "X", "replaced", nullptr});
  EXPECT_EQ(script.Verbs().front().help, "replaced");
  EXPECT_EQ(script.HelpText().find("probe"), script.HelpText().rfind("probe"));
}

TEST_F(ScriptRunnerTest, LoadNamesEveryBadLineAndQuotesAtMostAFewHundredBytes) {
  std::string error;
  const std::string longVerb(4000, 'z');
  EXPECT_FALSE(script.LoadText("wait 1\n" + longVerb + "\nnope\n", "s", &error));
  EXPECT_EQ(error.rfind("s:2: unknown command 'zzz", 0), 0u) << error;
  EXPECT_NE(error.find("\ns:3: unknown command 'nope'"), std::string::npos) << error;
  EXPECT_LT(error.size(), 400u);
  EXPECT_TRUE(script.Finished());  // nothing of the bad script is kept

  // An empty script (or only comments) is finished before its first frame; quit asks the loop
  // to end.
  EXPECT_TRUE(script.LoadText("# nothing\n", "s", &error));
  EXPECT_TRUE(script.Finished());
  Run("quit\n");
  EXPECT_TRUE(engine::Application::IsQuitRequested());
  EXPECT_EQ(engine::Application::ExitCode(), 0);
}

// The lines of --help-script after its header.
std::vector<std::string> HelpLines() {
  std::istringstream in(GameApp::ScriptHelp());
  std::vector<std::string> lines;
  std::string line;
  bool body = false;
  while (std::getline(in, line)) {
    // This comes before the update below, so the empty line that ends the header is not kept
    // itself.
    if (body) lines.push_back(line);
    body = body || line.empty();
  }
  return lines;
}

TEST(ScriptHelp, ListsEveryVerbOnceAndReadmeShowsTheSameList) {
  const auto help = HelpLines();
  std::set<std::string> names;
  for (const auto& line : help) {
    EXPECT_TRUE(names.insert(line.substr(0, line.find(' '))).second) << line;
    EXPECT_NE(line.find("  "), std::string::npos) << "usage and help: " << line;
  }
  for (const char* verb : {"wait", "click", "dispatch", "quit", "open-window", "screenshot"})
    EXPECT_TRUE(names.count(verb)) << verb;

  // README.md's block under "Automation scripts" is the same list, line for line.
  std::ifstream in(std::string(NF_SOURCE_DIR) + "/README.md");
  std::string line;
  // Skips to the heading, then past the opening fence. If either is missing the stream runs out,
  // the list stays empty and the comparison fails.
  while (std::getline(in, line) && line != "### Automation scripts") {
  }
  while (std::getline(in, line) && line != "```") {
  }
  std::vector<std::string> readme;
  while (std::getline(in, line) && line != "```") readme.push_back(line);
  EXPECT_EQ(readme, help) << "paste the output of --help-script into README.md";
}

}  // namespace
}  // namespace app
