// A long session through the menu keeps nothing: the whole game in-process, the bot playing
// each of the nine maps and the player going back to the menu. The first round loads what each
// map loads once (meshes, clips, templates); after it, every trip must leave the menu holding
// what it held before.
#include <gtest/gtest.h>

#include "bench/MenuCycle.h"
#include "tests/support/TempDir.h"

namespace {

using benchcycle::Counts;
using benchcycle::kMapCount;
using benchcycle::MenuCycleRun;

TEST(MenuCycle, AfterARoundOfTheNineMapsEachTripLeavesTheCountsAsTheyWere) {
  testsupport::TempDir data("nf-cycle");
  MenuCycleRun run(data.String());
  ASSERT_TRUE(run.ok()) << run.failure();
  for (int map = 0; map < kMapCount; ++map)
    ASSERT_TRUE(run.Cycle(map, false, 1.0)) << run.failure();
  const Counts warm = run.Count();
  for (int map = 0; map < kMapCount; ++map) {
    ASSERT_TRUE(run.Cycle(map, false, 1.0)) << run.failure();
    EXPECT_EQ(run.Count(), warm) << "back from map " << map + 1;
  }
}

}  // namespace
