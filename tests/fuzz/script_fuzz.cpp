// Automation scripts: any text is split into commands within the limits or refused with
// messages naming the script and the line, and the runner's own verbs then take whatever
// arguments the lines hold (against an empty world with the clock standing, so waits hold).
#include <cstdint>
#include <string>
#include <string_view>

#include "app/ScriptRunner.h"
#include "app/ScriptText.h"
#include "engine/app/Application.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

using fuzzsupport::Check;

constexpr std::string_view kBlanks = " \t\r\v\f\n";

void CheckParsed(std::string_view text) {
  const app::ParsedScript parsed = app::ParseScript(text);
  Check(parsed.ok() == (parsed.errorCount == 0), "ok() is no errors");
  Check(parsed.errors.size() <= app::ParsedScript::kMaxErrors &&
            parsed.errors.size() <= parsed.errorCount,
        "errors kept are bounded");
  if (text.size() > app::kMaxScriptBytes) Check(!parsed.ok(), "an oversized script is refused");
  int last = 0;
  for (const app::ScriptLine& line : parsed.lines) {
    Check(line.number > last, "lines come in order");
    last = line.number;
    Check(!line.words.empty() && line.words[0][0] != '#', "a command has a verb");
    for (const std::string& word : line.words) {
      Check(!word.empty() && word.size() <= app::kMaxScriptLineBytes, "words are bounded");
      Check(word.find_first_of(kBlanks) == std::string::npos, "words hold no blanks");
      if (auto n = app::ParseScriptNumber(word, -1e6, 1e6))
        Check(*n >= -1e6 && *n <= 1e6, "a number is within its range");
      if (auto n = app::ParseScriptInt(word, -100, 100))
        Check(*n >= -100 && *n <= 100, "an int is within its range");
      const std::string cut = app::CutScriptText(word);
      Check(cut.size() <= app::kMaxQuotedBytes + 3, "a quoted text is cut");
      for (char c : cut)
        Check(static_cast<unsigned char>(c) >= 0x20 && c != 0x7f, "a quoted text is printable");
    }
    if (line.words.size() > 2)
      Check(line.rest.rfind(line.words[2], 0) == 0, "the rest starts at the second argument");
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckParsed(text);

  app::ScriptRunner runner;
  // As the game and the front ends add theirs: verbs of the layers above are commands too.
  for (const char* verb :
       {"open-window", "open-popup", "close-window", "wait-ad", "autoplay", "toast", "screenshot"})
    runner.AddVerb(
        {verb, "", "", [](const app::ScriptCall&) { return app::ScriptResult::Done(); }});
  std::string error;
  if (!runner.LoadText(text, "fuzz.script", &error)) {
    Check(error.rfind("fuzz.script", 0) == 0, "a refused script names itself");
  } else {
    Check(error.empty(), "a script taken has no error");
    for (int frame = 0; frame < 4 && !runner.Finished() && runner.Step(); ++frame) {
    }
  }
  engine::Input::Reset();
  engine::SceneManager::Reset();
  engine::Application::ResetQuit();
  return 0;
}
