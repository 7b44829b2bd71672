// The automation interface of the real binary: its verb list, refused script files, the end of
// a headless script run, and console output nobody reads.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "BuildPaths.h"
#include "tests/e2e/GameRun.h"
#include "tests/support/TempDir.h"

using e2e::RunGame;

TEST(ScriptInput, HelpScriptListsTheVerbs) {
  auto run = RunGame("", {"--help-script"});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  // The newline before the usage and the space after it make each entry match only at the start of
  // its own line, so "--quit-after" cannot stand in for "quit".
  for (const char* usage : {"wait SECONDS", "dispatch ID|NAME", "open-window TYPE", "quit"})
    EXPECT_NE(run.output.find(std::string("\n") + usage + " "), std::string::npos) << usage;
}

TEST(ScriptInput, ADeviceIsRefusedBeforeTheGameStarts) {
  // /dev/zero never reaches an end of file, so the refusal has to come from the file's type, not
  // from reading it.
  auto run = RunGame("", {"--script", "/dev/zero"});
  EXPECT_EQ(run.exitCode, 2) << run.output;
  EXPECT_NE(run.output.find("cannot read script /dev/zero: not a regular file"), std::string::npos)
      << run.output;
}

TEST(ScriptInput, AHeadlessRunEndsWithItsScriptUnlessQuitAfterIsGiven) {
  auto run = RunGame("wait 0.2\n");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(run.LogHas("script: finished")) << run.Log();
  EXPECT_TRUE(run.LogHas("script: ended without quit")) << run.Log();

  // The script is over after 0.2 s but the run is given 1 s, so the script's end no longer ends
  // the run and that line must be absent.
  run = RunGame("wait 0.2\n", {"--quit-after", "1"});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(run.LogHas("script: finished")) << run.Log();
  EXPECT_FALSE(run.LogHas("script: ended without quit")) << run.Log();
}

TEST(ScriptInput, AClosedConsoleDoesNotEndTheGame) {
  const testsupport::TempDir dir("nf-e2e-pipe");
  int pipefd[2];
  ASSERT_EQ(pipe(pipefd), 0);
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(pipefd[1], 1);
    dup2(pipefd[1], 2);
    // The child must drop its own read end too; otherwise the pipe would still have a reader and
    // writes to it would not fail.
    close(pipefd[0]);
    close(pipefd[1]);
    const std::string cloud = (dir / "cloud").string();
    execl(NF_GAME_BINARY, NF_GAME_BINARY, "--headless", "--data-dir", dir.Path().c_str(), "--cloud",
          cloud.c_str(), "--fixed-step", "0.02", "--quit-after", "1", static_cast<char*>(nullptr));
    // Reached only when execl fails; 127 then breaks the exit status check below, and _exit skips
    // the test process's own exit handlers.
    _exit(127);
  }
  // As `| head -0` does: the reader is gone before the game writes its first line.
  close(pipefd[0]);
  close(pipefd[1]);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  // Writing to a pipe without a reader raises SIGPIPE, whose default action kills the process, so
  // a normal exit shows the signal did not end the game.
  EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
}
