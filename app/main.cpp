#include <csignal>
#include <cstdio>

#include "app/GameApp.h"
#include "app/Options.h"

int main(int argc, char** argv) {
  // Console output is best effort: a reader that goes away (`| head`) must not end the game.
  std::signal(SIGPIPE, SIG_IGN);
  app::Options options;
  if (auto code = app::ParseOptions(argc, argv, options)) return *code;
  if (options.helpScript) {
    std::fputs(app::GameApp::ScriptHelp().c_str(), stdout);
    return 0;
  }
  app::GameApp game(std::move(options));
  return game.Run();
}
