// The automation script's line reader: any text is either taken line by line or refused with a
// message naming the script and the line.
#include <cstdint>
#include <string>
#include <vector>

#include "app/ScriptRunner.h"
#include "tests/fuzz/FuzzSupport.h"

using fuzzsupport::Check;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  app::ScriptRunner runner;
  // As the game and the front ends add theirs: verbs of the layers above are commands too.
  for (const char* verb : {"open-window", "open-popup", "close-window", "wait-ad", "autoplay",
                           "toast", "screenshot"})
    runner.AddVerb(verb, [](const std::vector<std::string>&, const std::string&) { return ""; });
  std::string error;
  if (!runner.LoadText(text, "fuzz.script", &error)) {
    Check(error.rfind("fuzz.script:", 0) == 0, "a refused script names itself and the line");
  } else {
    Check(error.empty(), "a script taken has no error");
  }
  return 0;
}
