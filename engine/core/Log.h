#pragma once
// The game's log: information, warning and error lines to the console and,
// when a file is set, to that file. Turning it off silences both. The file is kept to
// 1 MB: a full one becomes "name.1" (three old files are kept, see RotatingFile.h).
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// A value cut for a log line: text longer than maxChars characters becomes its first maxChars
// characters and "… (N bytes)", N the whole size. Cuts between UTF-8 sequences, never
// inside one; a stray byte counts as one character.
std::string ClipForLog(std::string_view text, std::size_t maxChars = 300);

}  // namespace engine

namespace engine::Log {

enum class Level { Info, Warning, Error };

// Lines longer than this many characters are cut (ClipForLog) before they go anywhere.
constexpr std::size_t kMaxLineChars = 4096;

// Opens the log file (empty path: console only). Safe to call again.
void Init(const std::string& filePath, bool console = true);
void SetEnabled(bool enabled);
bool Enabled();

void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);

// Every line also goes to this observer (tests read the log through it).
// Pass an empty function to remove it.
using Observer = std::function<void(Level, std::string_view)>;
void SetObserver(Observer observer);

}  // namespace engine::Log
