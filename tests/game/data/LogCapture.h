#pragma once
// Collects the log lines written while it lives, so tests can see that bad input was reported.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace game::testutil {

class LogCapture {
 public:
  LogCapture() {
    engine::Log::SetObserver([this](engine::Log::Level level, std::string_view text) {
      (level == engine::Log::Level::Error ? _errors : _warnings).emplace_back(text);
    });
  }
  ~LogCapture() { engine::Log::SetObserver({}); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& Errors() const { return _errors; }
  const std::vector<std::string>& Warnings() const { return _warnings; }

 private:
  std::vector<std::string> _errors;
  std::vector<std::string> _warnings;
};

}  // namespace game::testutil
