/*
 * Checks how the dispatcher keeps, runs and drops listeners grouped by numeric event id. The
 * fixture sends log text into vectors and hands out listeners that write a label into a shared
 * list, so a test can compare both the exact messages and the order of the calls. Tokens returned
 * on adding are the handle for removal, and zero stands for a refusal. The later tests change the
 * listener list from inside a running dispatch, or throw from it. Apart from the shared-instance
 * test at the end, each test works on its own dispatcher, so nothing carries over between them.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "kit/tween/TweenEventDispatcher.h"

namespace kit {
namespace {

class TweenEventDispatcherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The observer holds a pointer to this fixture, so TearDown has to clear it before the fixture
    // is gone. Anything that is not an Error lands in warnings, Info included.
    engine::Log::SetObserver([this](engine::Log::Level level, std::string_view text) {
      (level == engine::Log::Level::Error ? errors : warnings).emplace_back(text);
    });
  }
  void TearDown() override { engine::Log::SetObserver({}); }

  // The label is copied into the callback, so a temporary string may be passed in; calls is
  // reached through the fixture.
  TweenEventDispatcher::Callback Recorder(std::string label) {
    return [this, label](const TweenEvent&) { calls.push_back(label); };
  }

  TweenEventDispatcher dispatcher;
  std::vector<std::string> calls;
  std::vector<std::string> warnings;
  std::vector<std::string> errors;
};

TEST_F(TweenEventDispatcherTest, DispatchPassesIdAndData) {
  std::vector<std::string> seen;
  dispatcher.AddListener(4, [&](const TweenEvent& e) {
    // any_cast throws when the payload is not exactly a float, so the dispatch must pass 0.25f and
    // not 0.25. to_string prints six decimals, which gives "4:0.250000".
    seen.push_back(std::to_string(e.id) + ":" +
                   (e.data.has_value() ? std::to_string(std::any_cast<float>(e.data)) : "none"));
  });
  dispatcher.AddListener(5, Recorder("other id"));
  dispatcher.Dispatch(4, 0.25f);
  dispatcher.Dispatch(4);
  EXPECT_EQ(seen, (std::vector<std::string>{"4:0.250000", "4:none"}));
  EXPECT_TRUE(calls.empty());
}

TEST_F(TweenEventDispatcherTest, IdsOutsideTheRangeAreRefused) {
  EXPECT_NE(dispatcher.AddListener(0, Recorder("0")), 0u);
  // Both ends of the range, 0 and 29, are accepted; the loop below takes the nearest ids outside
  // it, -1 and 30.
  EXPECT_NE(dispatcher.AddListener(TweenEventDispatcher::kMaxEventId, Recorder("29")), 0u);
  for (int id : {-1, 30, 1000}) {
    SCOPED_TRACE(id);
    warnings.clear();
    EXPECT_EQ(dispatcher.AddListener(id, Recorder("bad")), 0u);
    EXPECT_EQ(warnings, (std::vector<std::string>{"event dispatcher: id " + std::to_string(id) +
                                                  " is outside 0..29, listener refused"}));
    EXPECT_EQ(dispatcher.ListenerCount(id), 0u);
    // Emptied again so that the count of two covers just the Dispatch and the RemoveListener, one
    // warning each.
    warnings.clear();
    dispatcher.Dispatch(id, 1);
    dispatcher.RemoveListener(id, 1);
    EXPECT_EQ(warnings.size(), 2u);
  }
  dispatcher.Dispatch(0);
  dispatcher.Dispatch(29);
  EXPECT_EQ(calls, (std::vector<std::string>{"0", "29"}));
}

TEST_F(TweenEventDispatcherTest, SixthListenerIsRefusedAndTheFiveKept) {
  for (int i = 0; i < TweenEventDispatcher::kMaxListenersPerId; ++i) {
    EXPECT_NE(dispatcher.AddListener(7, Recorder(std::to_string(i))), 0u);
  }
  // A full id turns the newcomer away and does not push out an older listener, as the dispatch
  // below shows.
  EXPECT_EQ(dispatcher.AddListener(7, Recorder("sixth")), 0u);
  EXPECT_EQ(warnings, (std::vector<std::string>{
                          "event dispatcher: id 7 already has 5 listeners, listener refused"}));
  EXPECT_EQ(dispatcher.ListenerCount(7), 5u);
  dispatcher.Dispatch(7);
  EXPECT_EQ(calls, (std::vector<std::string>{"0", "1", "2", "3", "4"}));
  // Other ids have their own five.
  EXPECT_NE(dispatcher.AddListener(8, Recorder("8")), 0u);
}

TEST_F(TweenEventDispatcherTest, RemoveByToken) {
  const auto a = dispatcher.AddListener(3, Recorder("a"));
  const auto b = dispatcher.AddListener(3, Recorder("b"));
  EXPECT_NE(a, b);
  dispatcher.RemoveListener(4, a);        // wrong id
  dispatcher.RemoveListener(3, 0);        // never a token
  dispatcher.RemoveListener(3, b + 100);  // unknown
  EXPECT_EQ(dispatcher.ListenerCount(3), 2u);
  dispatcher.RemoveListener(3, a);
  // Removing the same token twice must not take b along with it.
  dispatcher.RemoveListener(3, a);
  dispatcher.Dispatch(3);
  EXPECT_EQ(calls, (std::vector<std::string>{"b"}));

  // Freed places can be filled again, and old tokens never match new listeners.
  for (int i = 0; i < 4; ++i) EXPECT_NE(dispatcher.AddListener(3, Recorder("n")), 0u);
  // Clear must not start the token count again: if c were given the value of b, the stale removal
  // below would drop the new listener.
  dispatcher.Clear();
  const auto c = dispatcher.AddListener(3, Recorder("c"));
  EXPECT_NE(c, a);
  EXPECT_NE(c, b);
  dispatcher.RemoveListener(3, b);
  EXPECT_EQ(dispatcher.ListenerCount(3), 1u);
}

TEST_F(TweenEventDispatcherTest, RemovalDuringDispatchSkipsListenersNotYetRun) {
  // Both tokens are captured by reference because their values are known only after the lambda has
  // been built; they are read later, during Dispatch.
  std::uint64_t self = 0, victim = 0;
  self = dispatcher.AddListener(1, [&](const TweenEvent&) {
    calls.push_back("self");
    dispatcher.RemoveListener(1, self);
    dispatcher.RemoveListener(1, victim);
    // This listener waits for the next dispatch: the first run gives self, kept, and the second
    // gives kept, added. Without that rule, a listener that adds another could keep one dispatch
    // going on.
    dispatcher.AddListener(1, Recorder("added"));
  });
  dispatcher.AddListener(1, Recorder("kept"));
  victim = dispatcher.AddListener(1, Recorder("victim"));

  dispatcher.Dispatch(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"self", "kept"}));
  calls.clear();
  dispatcher.Dispatch(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"kept", "added"}));
}

TEST_F(TweenEventDispatcherTest, ClearDuringDispatchStopsTheRest) {
  dispatcher.AddListener(2, [&](const TweenEvent&) {
    calls.push_back("clearer");
    // The listener that is running is itself among those removed, so Dispatch has to cope with its
    // list being emptied under it.
    dispatcher.Clear();
  });
  dispatcher.AddListener(2, Recorder("after"));
  dispatcher.Dispatch(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"clearer"}));
  EXPECT_EQ(dispatcher.ListenerCount(2), 0u);
}

TEST_F(TweenEventDispatcherTest, ThrowingListenerIsLoggedAndTheNextRuns) {
  dispatcher.AddListener(6, [](const TweenEvent&) { throw std::runtime_error("boom"); });
  // An int does not derive from std::exception, so it has no what() text and gets its own message.
  dispatcher.AddListener(6, [](const TweenEvent&) { throw 1; });
  dispatcher.AddListener(6, Recorder("after"));
  EXPECT_NO_THROW(dispatcher.Dispatch(6));
  EXPECT_EQ(calls, (std::vector<std::string>{"after"}));
  EXPECT_EQ(errors,
            (std::vector<std::string>{
                "event dispatcher: listener for id 6 failed: boom",
                "event dispatcher: listener for id 6 failed with a non-standard exception"}));
}

TEST_F(TweenEventDispatcherTest, EmptyCallbackIsRefused) {
  // The refusal comes when the listener is added, so the mistake is reported there and not at some
  // later dispatch.
  EXPECT_EQ(dispatcher.AddListener(9, TweenEventDispatcher::Callback()), 0u);
  EXPECT_EQ(dispatcher.ListenerCount(9), 0u);
  EXPECT_EQ(warnings,
            (std::vector<std::string>{"event dispatcher: empty listener for id 9 refused"}));
}

// Only addresses are compared; adding a listener to the shared instance would leave it there for
// other tests.
TEST(TweenEventDispatcherInstance, IsShared) {
  EXPECT_EQ(&TweenEventDispatcher::Instance(), &TweenEventDispatcher::Instance());
}

}  // namespace
}  // namespace kit
