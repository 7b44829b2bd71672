/*
 * Ties the life of a folder on disk to an object, and the running test's shared folder to a
 * listener. CurrentTestDir fills a single static slot on first use, and the listener empties it at
 * each test's end, which runs the destructor that removes or keeps the folder.
 */
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <memory>
#include <system_error>

namespace testsupport {
namespace {

bool SomethingFailed() {
  auto* unit = ::testing::UnitTest::GetInstance();
  // Takes the narrowest result that applies: the running test, else the suite (a folder held for a
  // whole suite), else the whole run.
  if (unit->current_test_info()) return ::testing::Test::HasFailure();
  if (const auto* suite = unit->current_test_suite()) return suite->Failed();
  return unit->Failed();
}

std::unique_ptr<TempDir>& CurrentSlot() {
  static std::unique_ptr<TempDir> dir;
  return dir;
}

// Ends the current test's folder with the test, while the test's result is still known.
class CurrentDirEnder : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo&) override { CurrentSlot().reset(); }
};

const bool kListening = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new CurrentDirEnder);
  return true;
}();

}  // namespace

TempDir::TempDir(std::string_view prefix) {
  std::string pattern =
      (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
  if (mkdtemp(pattern.data()) == nullptr) {
    ADD_FAILURE() << "cannot make a temporary folder " << pattern;
    return;
  }
  // mkdtemp has replaced the X's in place by now. After a failure the path stays empty, and the
  // destructor does nothing.
  _path = pattern;
}

TempDir::~TempDir() {
  if (_path.empty()) return;
  if (SomethingFailed()) {
    std::fprintf(stderr, "kept for a look: %s\n", _path.c_str());
    return;
  }
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

const std::filesystem::path& CurrentTestDir() {
  (void)kListening;
  auto& slot = CurrentSlot();
  if (!slot) slot = std::make_unique<TempDir>("nf-test");
  return slot->Path();
}

}  // namespace testsupport
