/*
 * Parses the command line and runs the game, unless parsing yields an exit code.
 */
#include "app/GameApp.h"
#include "app/Options.h"

int main(int argc, char** argv) {
  app::Options options;
  if (auto code = app::ParseOptions(argc, argv, options)) return *code;
  app::GameApp game(std::move(options));
  return game.Run();
}
