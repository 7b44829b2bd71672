/*
 * Checks that the dispatcher is one shared instance with one event bus, so a listener added
 * through one access is reached through the next.
 */
#include <gtest/gtest.h>

#include "game/frame/EventDispatcher.h"

namespace game {
namespace {

TEST(GameEventDispatcher, OneInstanceOwningOneBus) {
  EventDispatcher& dispatcher = EventDispatcher::GetInstance();
  EXPECT_EQ(&dispatcher, &EventDispatcher::GetInstance());

  EventManager& bus = dispatcher.GetEventManagerInstance();
  EXPECT_TRUE(dispatcher.isInitEventManager);
  EXPECT_EQ(&bus, &dispatcher.GetEventManagerInstance());

  // Listeners added through one read are reached through the next.
  int hits = 0;
  bus.AddEventListener("GameEventDispatcherTest", Listener<>([&] { ++hits; }, &hits, 0));
  EventDispatcher::GetInstance().GetEventManagerInstance().TriggerEvent("GameEventDispatcherTest");
  EXPECT_EQ(hits, 1);
  // Removal matches owner and tag, not the callable, so an empty lambda will do. The shared bus
  // outlives `hits`.
  bus.RemoveEventListener("GameEventDispatcherTest", Listener<>([] {}, &hits, 0));
}

}  // namespace
}  // namespace game
