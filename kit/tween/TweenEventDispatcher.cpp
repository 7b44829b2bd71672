/*
 * Keeps one list of listeners per id and calls them synchronously from Dispatch. Entries are
 * shared pointers so that a running dispatch can still hold those that RemoveListener or Clear has
 * taken out of the list, and the removed flag tells it to skip them. AddListener hands out the
 * token that RemoveListener needs.
 */
#include "kit/tween/TweenEventDispatcher.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace kit {
namespace {

std::string OutOfRange(int id, const char* what) {
  return "event dispatcher: id " + std::to_string(id) + " is outside 0.." +
         std::to_string(TweenEventDispatcher::kMaxEventId) + ", " + what;
}

}  // namespace

TweenEventDispatcher& TweenEventDispatcher::Instance() {
  static TweenEventDispatcher instance;
  return instance;
}

std::uint64_t TweenEventDispatcher::AddListener(int id, Callback cb) {
  if (!InRange(id)) {
    engine::Log::Warning(OutOfRange(id, "listener refused"));
    return 0;
  }
  if (!cb) {
    engine::Log::Warning("event dispatcher: empty listener for id " + std::to_string(id) +
                         " refused");
    return 0;
  }
  auto& list = _listeners[id];
  if (list.size() >= static_cast<std::size_t>(kMaxListenersPerId)) {
    engine::Log::Warning("event dispatcher: id " + std::to_string(id) + " already has " +
                         std::to_string(kMaxListenersPerId) + " listeners, listener refused");
    return 0;
  }
  auto entry = std::make_shared<Entry>();
  // Counting starts at 1, which leaves 0 free to mean refused.
  entry->token = _nextToken++;
  entry->cb = std::move(cb);
  list.push_back(entry);
  return entry->token;
}

void TweenEventDispatcher::RemoveListener(int id, std::uint64_t token) {
  if (!InRange(id)) {
    engine::Log::Warning(OutOfRange(id, "remove ignored"));
    return;
  }
  auto& list = _listeners[id];
  const auto it =
      std::find_if(list.begin(), list.end(), [token](const auto& e) { return e->token == token; });
  if (it == list.end()) return;
  (*it)->removed = true;
  list.erase(it);
}

void TweenEventDispatcher::Dispatch(int id) { Dispatch(id, std::any()); }

void TweenEventDispatcher::Dispatch(int id, std::any data) {
  if (!InRange(id)) {
    engine::Log::Warning(OutOfRange(id, "dispatch ignored"));
    return;
  }
  // At most five, so the snapshot lives on the stack.
  std::array<std::shared_ptr<Entry>, kMaxListenersPerId> snapshot;
  const auto& list = _listeners[id];
  // Taken before any callback runs, since listeners may change the list. Only this many snapshot
  // slots are filled, the rest are null.
  const std::size_t count = list.size();
  std::copy(list.begin(), list.end(), snapshot.begin());

  const TweenEvent event{id, std::move(data)};
  for (std::size_t i = 0; i < count; ++i) {
    // The snapshot's reference keeps the entry alive, so a listener can remove itself without
    // destroying the function that is running.
    const Entry& entry = *snapshot[i];
    if (entry.removed) continue;
    try {
      entry.cb(event);
    } catch (const std::exception& e) {
      engine::Log::Error("event dispatcher: listener for id " + std::to_string(id) +
                         " failed: " + e.what());
    } catch (...) {
      engine::Log::Error("event dispatcher: listener for id " + std::to_string(id) +
                         " failed with a non-standard exception");
    }
  }
}

std::size_t TweenEventDispatcher::ListenerCount(int id) const {
  return InRange(id) ? _listeners[id].size() : 0;
}

void TweenEventDispatcher::Clear() {
  for (auto& list : _listeners) {
    // Flag first, then clear: a dispatch in progress works from its snapshot and notices the
    // removal only through the flag.
    for (auto& entry : list) entry->removed = true;
    list.clear();
  }
}

}  // namespace kit
