// Every test starts from the process's start state, whichever tests ran before it in this
// process: one reset of all static state, which also gives every test the same random seed.
#include <gtest/gtest.h>

#include "game/GameReset.h"

namespace testsupport {
namespace {

class ResetEachTest : public ::testing::EmptyTestEventListener {
  // Runs before the test's fixture is made.
  void OnTestStart(const ::testing::TestInfo&) override { game::ResetAllStaticState(); }
};

// Registered before main runs; GoogleTest owns and deletes the listener.
[[maybe_unused]] const bool kRegistered = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new ResetEachTest);
  return true;
}();

}  // namespace
}  // namespace testsupport
