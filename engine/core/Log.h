#pragma once
// The game's log: information, warning and error lines to the console and,
// when a file is set, to that file. Turning it off silences both.
#include <functional>
#include <string>
#include <string_view>

namespace engine::Log {

enum class Level { Info, Warning, Error };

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
