/*
 * Sends each log line first to the observer, if one is set, and then to an spdlog logger writing
 * to the console, a file or both. The logger, the on/off switch and the observer share one state,
 * and Init replaces only the logger.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <vector>

namespace engine::Log {
namespace {

struct State {
  std::shared_ptr<spdlog::logger> logger;
  bool enabled = true;
  Observer observer;
};

State& S() {
  static State s;
  return s;
}

spdlog::logger& Logger() {
  auto& s = S();
  // Logging before Init works: the first line sets up a console-only logger.
  if (!s.logger) Init("", true);
  return *s.logger;
}

void Write(Level level, std::string_view text) {
  auto& s = S();
  // Tested first, so switching the log off silences the observer too.
  if (!s.enabled) return;
  if (s.observer) s.observer(level, text);
  auto& lg = Logger();
  switch (level) {
    case Level::Info:
      // The text is passed as an argument, not as the format, so braces in it print as they are.
      lg.info("{}", text);
      break;
    case Level::Warning:
      lg.warn("{}", text);
      break;
    case Level::Error:
      lg.error("{}", text);
      break;
  }
}

}  // namespace

void Init(const std::string& filePath, bool console) {
  std::vector<spdlog::sink_ptr> sinks;
  if (console) sinks.push_back(std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
  if (!filePath.empty()) {
    try {
      // False means append: earlier contents of the file are kept.
      sinks.push_back(std::make_shared<spdlog::sinks::basic_file_sink_mt>(filePath, false));
    } catch (const spdlog::spdlog_ex& e) {
      // A log file we cannot open must not stop the game.
      fprintf(stderr, "log: cannot open %s: %s\n", filePath.c_str(), e.what());
    }
  }
  auto logger = std::make_shared<spdlog::logger>("ninefronts", sinks.begin(), sinks.end());
  logger->set_pattern("[%H:%M:%S.%e] [%l] %v");
  logger->set_level(spdlog::level::info);
  // Flushes after every line, so the last ones survive a crash.
  logger->flush_on(spdlog::level::info);
  S().logger = logger;
}

void SetEnabled(bool enabled) { S().enabled = enabled; }
bool Enabled() { return S().enabled; }
void Info(std::string_view text) { Write(Level::Info, text); }
void Warning(std::string_view text) { Write(Level::Warning, text); }
void Error(std::string_view text) { Write(Level::Error, text); }
void SetObserver(Observer observer) { S().observer = std::move(observer); }

}  // namespace engine::Log
