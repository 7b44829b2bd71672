#pragma once
// Shared by the application service tests: environment, temp folders and log lines that
// are put back the way they were.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "tests/support/TempDir.h"

namespace engine::testing_support {

// Sets (or, with nullopt, unsets) an environment variable for one scope.
class ScopedEnv {
 public:
  ScopedEnv(std::string name, const std::optional<std::string>& value) : _name(std::move(name)) {
    if (const char* old = getenv(_name.c_str())) _old = old;
    Set(value);
  }
  ~ScopedEnv() { Set(_old); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;
  void Set(const std::optional<std::string>& value) {
    if (value) {
      setenv(_name.c_str(), value->c_str(), 1);
    } else {
      unsetenv(_name.c_str());
    }
  }

 private:
  std::string _name;
  std::optional<std::string> _old;
};

// A fresh application state, a temp folder and the warning lines logged meanwhile.
class AppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = testsupport::CurrentTestDir() / "app";
    std::filesystem::create_directories(dir);
    _wasEnabled = Log::Enabled();
    Log::SetEnabled(true);
    Log::SetObserver([this](Log::Level level, std::string_view text) {
      if (level != Log::Level::Info) warnings.emplace_back(text);
    });
  }
  void TearDown() override {
    Log::SetObserver({});
    Log::SetEnabled(_wasEnabled);
    Application::ResetForTests();
  }

  std::filesystem::path dir;
  std::vector<std::string> warnings;

 private:
  bool _wasEnabled = true;
};

}  // namespace engine::testing_support
