// Script verbs that work widgets as a player would (slider, type) and switch the bot.
#include <gtest/gtest.h>

#include "tests/e2e/GameRun.h"

using e2e::RunGame;

// The value shows in two forms: 0.8 on the slider reads 80 in the label and is stored as 0.8. The
// autoplay pair then checks that the bot can be switched on and off again.
TEST(ScriptVerbs, SliderMovesTheSensitivityAndIsStored) {
  auto run = RunGame(
      "wait-scene Start 30\n"
      "open-window Setting\n"
      "wait-object SensivitySlider/Slider 2\n"
      "slider SensivitySlider/Slider 0.8\n"
      "expect-text SensivitySlider/Text_SetValue 80\n"
      "expect-pref Sensivity 0.8\n"
      "autoplay on\n"
      "autoplay off\n"
      "quit\n");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(run.LogHas("autoplay: off")) << run.Log();
}

TEST(ScriptVerbs, BadUsesFailTheScriptWithTheReason) {
  struct Case {
    const char* line;
    const char* reason;
  };
  // Each line pairs a bad use with part of its message. The first two differ in kind: 2 is a
  // number out of range, while "much" is no number and brings up the usage text.
  const Case cases[] = {
      {"slider SensivitySlider/Slider 2", "value 2 is outside 0..1"},
      {"slider SensivitySlider/Slider much", "slider PATH VALUE"},
      {"slider SensivitySlider hello", "is not a slider"},
      {"type SensivitySlider/Slider hello", "is not an input field"},
      {"type NoSuchField hello", "no active object 'NoSuchField'"},
      {"autoplay maybe", "autoplay on|off"},
  };
  // A bad line ends its script with exit code 3, so every case needs a run of its own.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    auto run = RunGame(std::string("wait-scene Start 30\n"
                                   "open-window Setting\n"
                                   "wait-object SensivitySlider/Slider 2\n") +
                       c.line + "\nquit\n");
    EXPECT_EQ(run.exitCode, 3) << run.output;
    EXPECT_NE(run.output.find(c.reason), std::string::npos) << run.output;
  }
}

// In a fresh data folder only level 1 is open. The click on Level1 has to pass for the script to
// reach Level2, whose refusal then ends it.
TEST(ScriptVerbs, ALockedLevelCellCannotBeClicked) {
  auto run = RunGame(std::string(e2e::kOpenFirstTeamMap) +
                     "click Level1\n"
                     "click Level2\n"
                     "quit\n");
  EXPECT_EQ(run.exitCode, 3) << run.output;
  EXPECT_NE(run.output.find("toggle 'Level2' is not interactable"), std::string::npos)
      << run.output;
}
