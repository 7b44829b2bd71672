#pragma once
// Automation scripts as text: reading the file within bounds, splitting it into commands, and
// the strict number forms their arguments use. Nothing here touches the game, so a script can
// be checked (or fuzzed) without running one.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

inline constexpr std::size_t kMaxScriptBytes = 1024 * 1024;
inline constexpr std::size_t kMaxScriptLineBytes = 4096;
// Longer texts are cut where a message quotes them.
inline constexpr std::size_t kMaxQuotedBytes = 200;
// No wait or timeout runs longer than a day: a typo such as 1e300 fails instead of hanging.
inline constexpr double kMaxScriptSeconds = 24 * 60 * 60;

struct ScriptLine {
  int number = 0;                  // 1-based, counting blank and comment lines
  std::vector<std::string> words;  // the verb first
  std::string rest;                // the text after the first argument, inner blanks kept
};

struct ScriptError {
  int line = 0;  // 0: the text as a whole
  std::string message;
};

struct ParsedScript {
  std::vector<ScriptLine> lines;    // commands only, in order
  std::vector<ScriptError> errors;  // the first kMaxErrors found
  std::size_t errorCount = 0;       // all that were found
  static constexpr std::size_t kMaxErrors = 10;
  bool ok() const { return errorCount == 0; }
};

// Splits a script into commands: one per line, `#` starts a comment line, blank lines are
// skipped, a leading UTF-8 byte-order mark and CR line ends are accepted. A line longer than
// kMaxScriptLineBytes, a text longer than kMaxScriptBytes and (when isVerb is given) a verb it
// does not know are errors.
ParsedScript ParseScript(std::string_view text,
                         const std::function<bool(std::string_view)>& isVerb = {});

// Reads a script file whole: only a regular file of at most kMaxScriptBytes (a device, a FIFO
// or a folder is refused without blocking). False with the reason in *error.
bool ReadScriptFile(const std::string& path, std::string* text, std::string* error);

// A decimal number such as 2, 0.5 or 1e3 within [min, max]; nullopt for anything else
// (empty, blanks, a sign other than a leading '-', trailing text, hex, inf, nan, out of range).
std::optional<double> ParseScriptNumber(std::string_view text, double min, double max);
// A whole decimal number within [min, max] ("7", "-3"; not "7.0", "1e3" or "0x7").
std::optional<int> ParseScriptInt(std::string_view text, int min, int max);

// text cut to kMaxQuotedBytes (at a character boundary, "..." marking the cut) with control
// bytes shown as '?': safe to put in a console or log line whatever the script held.
std::string CutScriptText(std::string_view text);
// The same in single quotes.
std::string QuoteScriptText(std::string_view text);

}  // namespace app
