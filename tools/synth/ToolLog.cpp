// The engine's log lines, for the synthesiser: straight to stderr, since the tool does not
// link the engine's logging library.
#include <cstdio>
#include <string_view>

#include "engine/core/Log.h"

namespace engine::Log {
namespace {

void Write(const char* level, std::string_view text) {
  std::fprintf(stderr, "[%s] %.*s\n", level, static_cast<int>(text.size()), text.data());
}

}  // namespace

void Info(std::string_view text) { Write("info", text); }
void Warning(std::string_view text) { Write("warning", text); }
void Error(std::string_view text) { Write("error", text); }

}  // namespace engine::Log
