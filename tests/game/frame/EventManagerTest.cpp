/*
 * Pins down the rules of EventManager, a bus that calls the listeners registered under an event
 * name. The listeners of a name share one list of argument types, and adding, removing or
 * triggering with other types throws EventBusError. Owner and tag identify a listener, not its
 * callable. A trigger works on a snapshot of the list, so changes made meanwhile count from the
 * next one, and a throwing listener is logged without stopping the rest. The fixture turns calls,
 * thrown texts and logged errors into strings to compare.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/frame/EventManager.h"
#include "game/frame/EventStringEnum.h"

namespace bus_test_types {
// Has a named namespace outside the anonymous one, so that its C++ name is exactly the
// bus_test_types::Point expected in an error text.
struct Point {
  int x = 0;
  int y = 0;
};
}  // namespace bus_test_types

namespace game {
namespace {

// Records calls in order; listeners are tagged so each entry says who ran.
class EventManagerTest : public ::testing::Test {
 protected:
  // Keeps errors only. The test for empty listeners installs an observer of its own to see the
  // other levels as well.
  void SetUp() override {
    engine::Log::SetObserver([this](engine::Log::Level level, std::string_view text) {
      if (level == engine::Log::Level::Error) errors.emplace_back(text);
    });
  }
  // The observer holds `this`, so it has to go before the fixture object does.
  void TearDown() override { engine::Log::SetObserver({}); }

  // Makes a listener that ignores its arguments and appends its label to `calls`. Its identity is
  // the fixture plus the tag; the label plays no part, so two recorders with tag 1 are the same
  // listener to the bus.
  template <class... Args>
  Listener<Args...> Recorder(std::uintptr_t tag, std::string label) {
    return Listener<Args...>([this, label](Args...) { calls.push_back(label); }, this, tag);
  }

  // Runs fn and returns the EventBusError text, or "" if nothing was thrown.
  template <class F>
  static std::string ErrorOf(F&& fn) {
    // Catches EventBusError only, so an exception of another type escapes and fails the test.
    try {
      fn();
    } catch (const EventBusError& e) {
      return e.what();
    }
    return "";
  }

  EventManager bus;
  std::vector<std::string> calls;
  std::vector<std::string> errors;
};

// The methods leave different marks: OnMoney adds 1 to `hits`, OnOther adds 100 and Peek counts in
// `peeks`, so the totals show which ones ran.
struct Wallet {
  int last = -1;
  int hits = 0;
  void OnMoney(int oldBalance) {
    last = oldBalance;
    ++hits;
  }
  void OnOther(int) { hits += 100; }
  void Peek(int) const { ++peeks; }
  mutable int peeks = 0;
};
// Adds nothing to Wallet; it serves to bind a base-class method to a derived object.
struct Purse : Wallet {};

// Global because plain functions can't capture anything. The test that uses it sets it to 0 first.
int g_freeCalls = 0;
void FreeListener() { ++g_freeCalls; }
void OtherFreeListener() { g_freeCalls += 100; }

TEST_F(EventManagerTest, CallsListenersInOrderWithTheirArguments) {
  std::vector<std::string> seen;
  const std::string map = EventStringEnum::OnChooseMap;
  bus.AddEventListener(
      map, Listener<const std::string&, int, bool>(
               [&](const std::string& scene, int n, bool locked) {
                 seen.push_back(scene + "/" + std::to_string(n) + (locked ? "/locked" : "/open"));
               },
               nullptr, 1));
  // This listener takes std::string by value and the one before it by const reference. Both count
  // as the same callable type, so the add doesn't throw.
  bus.AddEventListener(
      map, Listener<std::string, int, bool>(
               [&](std::string scene, int, bool) { seen.push_back("2:" + scene); }, nullptr, 2));
  // A literal travels as std::string and an int literal as int.
  bus.TriggerEvent(map, "Desert", 3, true);
  bus.TriggerEvent(map, std::string("Port"), 1, false);
  EXPECT_EQ(seen,
            (std::vector<std::string>{"Desert/3/locked", "2:Desert", "Port/1/open", "2:Port"}));

  float sensitivity = 0;
  bus.AddEventListener(EventStringEnum::OnSensitivityValueChanged,
                       Listener<float>([&](float v) { sensitivity = v; }, nullptr, 3));
  bus.TriggerEvent(EventStringEnum::OnSensitivityValueChanged, 0.5f);
  EXPECT_FLOAT_EQ(sensitivity, 0.5f);

  bus.AddEventListener(EventStringEnum::OnGameFinish, Recorder<>(1, "a"));
  bus.AddEventListener(EventStringEnum::OnGameFinish, Recorder<>(2, "b"));
  // The same identity may be added twice. Both entries are kept and each runs at its own place in
  // the order.
  bus.AddEventListener(EventStringEnum::OnGameFinish, Recorder<>(1, "a again"));
  bus.TriggerEvent(EventStringEnum::OnGameFinish);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a again"}));
  EXPECT_EQ(bus.ListenerCount(EventStringEnum::OnGameFinish), 3u);
}

TEST_F(EventManagerTest, NullCStringArrivesAsEmptyString) {
  std::string got = "unset";
  bus.AddEventListener("e", Listener<std::string>([&](std::string s) { got = s; }, nullptr, 1));
  // Building a std::string from a null pointer is undefined, so the bus has to turn it into an
  // empty text before the listener gets it.
  bus.TriggerEvent("e", static_cast<const char*>(nullptr));
  EXPECT_EQ(got, "");
}

// The identity of a bound method is the object together with the method. Bind yields an equal
// listener each time, so code that removes one needn't have kept the listener it added.
TEST_F(EventManagerTest, ListenerIdentity) {
  Wallet a, b;
  bus.AddEventListener("money", Listener<int>::Bind(&a, &Wallet::OnMoney));
  bus.AddEventListener("money", Listener<int>::Bind(&b, &Wallet::OnMoney));
  bus.AddEventListener("money", Listener<int>::Bind(&a, &Wallet::OnOther));
  // Same method, other object; same object, other method: both stay.
  bus.RemoveEventListener("money", Listener<int>::Bind(&a, &Wallet::OnMoney));
  bus.TriggerEvent("money", 7);
  // Exactly 100 means that only OnOther ran on `a`; OnMoney would have added 1.
  EXPECT_EQ(a.hits, 100);
  EXPECT_EQ(b.last, 7);
  EXPECT_EQ(bus.ListenerCount("money"), 2u);

  // A base-class method on a derived object, and a const method.
  Purse purse;
  // A const view of `b`, so the calls of Peek are counted in b.peeks.
  const Wallet& viewer = b;
  bus.AddEventListener("money", Listener<int>::Bind(&purse, &Wallet::OnMoney));
  bus.AddEventListener("money", Listener<int>::Bind(&viewer, &Wallet::Peek));
  bus.TriggerEvent("money", 8);
  EXPECT_EQ(purse.last, 8);
  EXPECT_EQ(b.peeks, 1);
  bus.RemoveEventListener("money", Listener<int>::Bind(&purse, &Wallet::OnMoney));
  bus.RemoveEventListener("money", Listener<int>::Bind(&viewer, &Wallet::Peek));
  // Back to the two from before: OnMoney on `b` and OnOther on `a`.
  EXPECT_EQ(bus.ListenerCount("money"), 2u);

  g_freeCalls = 0;
  bus.AddEventListener("free", Listener<>::FromFunction(&FreeListener));
  bus.AddEventListener("free", Listener<>::FromFunction(&OtherFreeListener));
  bus.RemoveEventListener("free", Listener<>::FromFunction(&FreeListener));
  bus.TriggerEvent("free");
  // FreeListener would have added 1, so 100 shows that the right one of the two functions was
  // removed.
  EXPECT_EQ(g_freeCalls, 100);

  // An explicit token equal to a function's address is still another listener.
  const auto addr = reinterpret_cast<std::uintptr_t>(&OtherFreeListener);
  // The tag has the same number as the function's address, but the two kinds of identity are kept
  // apart, so nothing is removed.
  bus.RemoveEventListener("free", Listener<>([] {}, nullptr, addr));
  EXPECT_EQ(bus.ListenerCount("free"), 1u);
}

TEST_F(EventManagerTest, RemoveTakesTheLastOccurrence) {
  // "first" and "last" share an identity, so removal must pick by position.
  bus.AddEventListener("e", Recorder<int>(1, "first"));
  bus.AddEventListener("e", Recorder<int>(2, "other"));
  bus.AddEventListener("e", Recorder<int>(1, "last"));
  // Tag 1 is at positions 0 and 2. The later one goes, which leaves "first" and "other" in their
  // old order.
  bus.RemoveEventListener("e", Recorder<int>(1, "any"));
  bus.TriggerEvent("e", 0);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "other"}));
}

TEST_F(EventManagerTest, RemoveOfUnknownThingsChangesNothing) {
  // Removing under an unknown name must not register that name as a side effect.
  bus.RemoveEventListener("never", Recorder<int>(1, "x"));
  EXPECT_FALSE(bus.IsContainsEvent("never"));

  bus.AddEventListener("e", Recorder<int>(1, "kept"));
  bus.RemoveEventListener("e", Recorder<int>(2, "never added"));
  EXPECT_EQ(bus.ListenerCount("e"), 1u);
  bus.TriggerEvent("e", 1);
  EXPECT_EQ(calls, (std::vector<std::string>{"kept"}));
}

// The type is checked before the list is touched, so after three refused adds the string listener
// is still alone and still works.
TEST_F(EventManagerTest, AddOfAnotherCallableTypeThrowsAndLeavesTheList) {
  const std::string name = EventStringEnum::OnSelectedMapChanged;
  bus.AddEventListener(name, Recorder<std::string>(1, "string"));

  // The texts are compared character for character, spacing included. In them std::string appears
  // as "string", and a listener without arguments as plain "Callback".
  EXPECT_EQ(ErrorOf([&] { bus.AddEventListener(name, Recorder<int>(2, "int")); }),
            "trying to add incorrect eventCode Is On_OnSelectedMapChanged  need Listener "
            "eventCode Is Callback<string> , given listener eventCode Is Callback<int>.");
  EXPECT_EQ(ErrorOf([&] { bus.AddEventListener(name, Recorder<>(3, "none")); }),
            "trying to add incorrect eventCode Is On_OnSelectedMapChanged  need Listener "
            "eventCode Is Callback<string> , given listener eventCode Is Callback.");
  EXPECT_EQ(
      ErrorOf([&] { bus.AddEventListener(name, Recorder<std::string, int, bool>(4, "three")); }),
      "trying to add incorrect eventCode Is On_OnSelectedMapChanged  need Listener "
      "eventCode Is Callback<string> , given listener eventCode Is "
      "Callback<string, int, bool>.");

  EXPECT_EQ(bus.ListenerCount(name), 1u);
  bus.TriggerEvent(name, "Harbor");
  EXPECT_EQ(calls, (std::vector<std::string>{"string"}));
}

// Owner and tag are the same in both listeners, and float against double in the second argument is
// the only difference. That is enough to throw instead of being treated as not found.
TEST_F(EventManagerTest, RemoveOfAnotherCallableTypeThrows) {
  bus.AddEventListener("e", Recorder<int, float>(1, "x"));
  EXPECT_EQ(ErrorOf([&] { bus.RemoveEventListener("e", Recorder<int, double>(1, "x")); }),
            "trying to remove incorrect eventCode Is e  need Listener eventCode Is "
            "Callback<int, float> , given listener eventCode Is Callback<int, double>.");
  EXPECT_EQ(bus.ListenerCount("e"), 1u);
}

TEST_F(EventManagerTest, EmptiedNameStaysKnownAndAcceptsAnyType) {
  const std::string name = EventStringEnum::OnMoneyNumChanged;
  bus.AddEventListener(name, Recorder<int>(1, "int"));
  bus.RemoveEventListener(name, Recorder<int>(1, "int"));
  EXPECT_TRUE(bus.IsContainsEvent(name));
  EXPECT_EQ(bus.ListenerCount(name), 0u);
  // Nothing to check the arguments against, so any trigger is silent.
  EXPECT_NO_THROW(bus.TriggerEvent(name, 1));
  EXPECT_NO_THROW(bus.TriggerEvent(name, "text", 2.0));
  EXPECT_TRUE(calls.empty());

  // The int type went with the last int listener, so the name can now take a string listener.
  bus.AddEventListener(name, Recorder<std::string>(2, "string"));
  bus.TriggerEvent(name, "now text");
  EXPECT_EQ(calls, (std::vector<std::string>{"string"}));

  // Removing the last listener keeps the name known, whereas Clear forgets the name itself.
  bus.Clear();
  EXPECT_FALSE(bus.IsContainsEvent(name));
  EXPECT_NO_THROW(bus.TriggerEvent(name));
}

// The expected message grows with the number of arguments given: none yields the head alone, one
// adds the needed type and the given one, and more use a longer form. The match is exact, so a
// change of wording has to be made here too.
TEST_F(EventManagerTest, TriggerWithOtherArgumentTypesThrowsExactText) {
  const std::string money = EventStringEnum::OnMoneyNumChanged;
  const std::string head =
      "triggerEvnet ON_MONEYNUM_CHANGED error : eventCode of parameters are "
      "not match.";
  bus.AddEventListener(money, Recorder<float>(1, "float"));
  bus.AddEventListener(money, Recorder<float>(2, "float 2"));

  EXPECT_EQ(ErrorOf([&] { bus.TriggerEvent(money); }), head);
  EXPECT_EQ(ErrorOf([&] { bus.TriggerEvent(money, 5); }),
            head + " Needed type Callback<float>, given p1 type int.");
  // No widening or narrowing between float and double.
  EXPECT_EQ(ErrorOf([&] { bus.TriggerEvent(money, 5.0); }),
            head + " Needed type Callback<float>, given p1 type double.");
  EXPECT_EQ(ErrorOf([&] { bus.TriggerEvent(money, 5, "x"); }),
            head + " Needed typeCallback<float>, given p1 p2 type [int], [typestring].");
  EXPECT_EQ(ErrorOf([&] { bus.TriggerEvent(money, true, 1.0f, 'c'); }),
            head + " Needed typeCallback<float>, given p1 p2 p3 type [bool], [typefloat],[4].");
  EXPECT_EQ(ErrorOf([&] { bus.TriggerEvent(money, 1, 2, 3, 4); }),
            head + " Needed typeCallback<float>, given p1 p2 p3 type [int], [typeint],[4].");
  // The check stops the trigger before any listener runs.
  EXPECT_TRUE(calls.empty());

  // The refused triggers left the list alone, so one with the right type still reaches both
  // listeners.
  bus.TriggerEvent(money, 5.0f);
  EXPECT_EQ(calls, (std::vector<std::string>{"float", "float 2"}));
}

// The bus has no short name for Point as it has for string, so the full C++ name appears in the
// message. A trigger with a Point still works as with the built-in types.
TEST_F(EventManagerTest, UnknownTypesAreNamedByTheirCppName) {
  bus.AddEventListener("p", Recorder<bus_test_types::Point>(1, "point"));
  EXPECT_EQ(ErrorOf([&] { bus.TriggerEvent("p", 1); }),
            "triggerEvnet p error : eventCode of parameters are not match. Needed type "
            "Callback<bus_test_types::Point>, given p1 type int.");
  bus.TriggerEvent("p", bus_test_types::Point{1, 2});
  EXPECT_EQ(calls, (std::vector<std::string>{"point"}));
}

TEST_F(EventManagerTest, ThrowingListenerIsLoggedAndTheNextRuns) {
  bus.AddEventListener(
      "e", Listener<int>([](int v) { throw std::runtime_error("bad value " + std::to_string(v)); },
                         nullptr, 1));
  // An int has no what(), so the log gets a fixed text with the event name, while a std::exception
  // is logged by its what() alone.
  bus.AddEventListener("e", Listener<int>([](int) { throw 42; }, nullptr, 2));
  bus.AddEventListener("e", Recorder<int>(3, "after"));
  EXPECT_NO_THROW(bus.TriggerEvent("e", 9));
  EXPECT_EQ(calls, (std::vector<std::string>{"after"}));
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0], "bad value 9");
  EXPECT_EQ(errors[1], "event e: listener threw a non-standard exception");
}

// The first listener adds one and the second removes one while the trigger is running. Neither
// change shows in that run: "removed later" is still called and "added" is not.
TEST_F(EventManagerTest, ChangesDuringATriggerShowNextTime) {
  bus.AddEventListener("e", Listener<>(
                                [&] {
                                  calls.push_back("adder");
                                  bus.AddEventListener("e", Recorder<>(9, "added"));
                                },
                                nullptr, 1));
  bus.AddEventListener("e", Listener<>(
                                [&] {
                                  calls.push_back("remover");
                                  bus.RemoveEventListener("e", Recorder<>(3, ""));
                                },
                                nullptr, 2));
  bus.AddEventListener("e", Recorder<>(3, "removed later"));

  bus.TriggerEvent("e");
  EXPECT_EQ(calls, (std::vector<std::string>{"adder", "remover", "removed later"}));
  calls.clear();
  // The adder registers tag 9 again in this run, and the remover no longer finds tag 3. Only one
  // "added" is seen, because the new one waits for a third trigger.
  bus.TriggerEvent("e");
  EXPECT_EQ(calls, (std::vector<std::string>{"adder", "remover", "added"}));
}

// The first listener clears the bus, its own entry included. The snapshot still carries "second"
// to its call, and afterwards the name is unknown.
TEST_F(EventManagerTest, ClearDuringATriggerFinishesTheSnapshot) {
  bus.AddEventListener("e", Listener<std::string>(
                                [&](const std::string&) {
                                  calls.push_back("clearer");
                                  bus.Clear();
                                },
                                nullptr, 1));
  bus.AddEventListener("e", Recorder<std::string>(2, "second"));
  bus.TriggerEvent("e", "x");
  EXPECT_EQ(calls, (std::vector<std::string>{"clearer", "second"}));
  EXPECT_FALSE(bus.IsContainsEvent("e"));
}

TEST_F(EventManagerTest, EmptyListenerIsIgnored) {
  // Replaces the observer from SetUp, which would pass over anything below an error, so the notice
  // is caught whatever its level. TearDown removes this one as well.
  engine::Log::SetObserver(
      [this](engine::Log::Level, std::string_view text) { errors.emplace_back(text); });
  bus.AddEventListener("e", Listener<int>(std::function<void(int)>(), nullptr, 1));
  // The listener is dropped but the name is registered all the same, in the state of a name whose
  // listeners were all removed.
  EXPECT_TRUE(bus.IsContainsEvent("e"));
  EXPECT_EQ(bus.ListenerCount("e"), 0u);
  EXPECT_EQ(errors, (std::vector<std::string>{"event e: empty listener ignored"}));
}

}  // namespace
}  // namespace game
