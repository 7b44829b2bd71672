/*
 * Info, Warning and Error all go through Write, which drops the line when logging is off, cuts it
 * if it is too long, shows it to the observer and then hands it to one spdlog logger. Init builds
 * that logger from a stderr sink, a size-limited file sink, both or neither, and a later call
 * replaces it. A line written before any Init gets a console-only logger. The state behind S() has
 * no lock of its own; only the sinks serialise their writes.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/RotatingFile.h"

namespace engine {
namespace {

// Length of the UTF-8 sequence starting at i; 1 for a byte that does not start a whole one.
std::size_t SequenceLength(std::string_view text, std::size_t i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  // 0xC0, 0xC1 and 0xF5 upwards never start valid UTF-8, so they fall through to 1 like a stray
  // continuation byte. The result is at least 1, which keeps the loop in ClipForLog moving.
  const std::size_t n = lead < 0x80                    ? 1
                        : lead >= 0xC2 && lead <= 0xDF ? 2
                        : lead >= 0xE0 && lead <= 0xEF ? 3
                        : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                       : 1;
  if (i + n > text.size()) return 1;
  for (std::size_t k = 1; k < n; ++k)
    if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 1;
  return n;
}

}  // namespace

std::string ClipForLog(std::string_view text, std::size_t maxChars) {
  // A character is at least a byte, so a short text needs no counting.
  if (text.size() <= maxChars) return std::string(text);
  std::size_t end = 0;
  // Here end counts bytes and chars counts characters. With maxChars 2, the 4-byte "aéb" stops at
  // end 3 and gives "aé… (4 bytes)", while the 4-byte "éé" reaches its end and comes back whole.
  for (std::size_t chars = 0; end < text.size() && chars < maxChars; ++chars)
    end += SequenceLength(text, end);
  if (end >= text.size()) return std::string(text);
  return std::string(text.substr(0, end)) + "\u2026 (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace engine

namespace engine::Log {
namespace {

// Writes formatted lines to a file kept to its size.
class RotatingSink final : public spdlog::sinks::base_sink<std::mutex> {
 public:
  explicit RotatingSink(const std::string& path) : _file(path) {}
  bool Open() { return _file.Open(); }

 protected:
  // The base sink calls this with its mutex held, which gives RotatingFile the serialising it
  // needs. The formatter adds the line ending that Append leaves to its caller.
  void sink_it_(const spdlog::details::log_msg& msg) override {
    spdlog::memory_buf_t line;
    formatter_->format(msg, line);
    _file.Append({line.data(), line.size()});
  }
  // Every line is flushed as it is written.
  void flush_() override {}

 private:
  RotatingFile _file;
};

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
  if (!s.logger) Init("", true);
  return *s.logger;
}

void Write(Level level, std::string_view text) {
  auto& s = S();
  if (!s.enabled) return;
  // Declared outside the if because text may become a view into it and must stay valid until the
  // logger call below.
  std::string clipped;
  if (text.size() > kMaxLineChars) text = clipped = ClipForLog(text, kMaxLineChars);
  if (s.observer) s.observer(level, text);
  auto& lg = Logger();
  switch (level) {
    case Level::Info:
      // The text is passed as an argument, not as the format string, so braces inside it are
      // printed as they are.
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
    auto file = std::make_shared<RotatingSink>(filePath);
    // A log file we cannot open must not stop the game.
    if (file->Open())
      sinks.push_back(file);
    else
      fprintf(stderr, "log: cannot open %s\n", filePath.c_str());
  }
  // Built directly, not through spdlog's factories, so the name is not registered and a second
  // Init cannot clash with it.
  auto logger = std::make_shared<spdlog::logger>("ninefronts", sinks.begin(), sinks.end());
  logger->set_pattern("[%H:%M:%S.%e] [%l] %v");
  logger->set_level(spdlog::level::info);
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
