#pragma once
// Integer-keyed events of the tween library: ids 0..29, at most five listeners each.
//
// Dispatch runs a snapshot of the id's listeners in the order they were added. A listener
// removed while a dispatch is running is skipped if it has not run yet (Clear counts as removing
// all); one added during the dispatch first runs on the next one. Tokens are never reused, not
// even after Clear, so a stale token can never remove a newer listener.
// Single-threaded.
#include <any>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace kit {

struct TweenEvent {
  int id;
  std::any data;  // empty when the event carries nothing
};

class TweenEventDispatcher {
 public:
  static constexpr int kMaxEventId = 29;
  static constexpr int kMaxListenersPerId = 5;
  using Callback = std::function<void(const TweenEvent&)>;

  // The dispatcher the tween library shares; separate instances are for tools and tests.
  static TweenEventDispatcher& Instance();

  TweenEventDispatcher() = default;
  TweenEventDispatcher(const TweenEventDispatcher&) = delete;
  TweenEventDispatcher& operator=(const TweenEventDispatcher&) = delete;

  // Returns the listener's token, or 0 when refused (with a warning): id outside 0..29, empty
  // callback, or the id already has five listeners (those five are kept).
  std::uint64_t AddListener(int id, Callback cb);
  // A token not registered under id (or 0) has no effect.
  void RemoveListener(int id, std::uint64_t token);
  // Out-of-range ids only log a warning. A listener that throws is logged; the rest still run.
  void Dispatch(int id);
  void Dispatch(int id, std::any data);
  std::size_t ListenerCount(int id) const;
  void Clear();

 private:
  struct Entry {
    std::uint64_t token = 0;
    Callback cb;
    bool removed = false;  // seen by dispatches already holding this entry
  };

  static bool InRange(int id) { return id >= 0 && id <= kMaxEventId; }

  std::array<std::vector<std::shared_ptr<Entry>>, kMaxEventId + 1> _listeners;
  std::uint64_t _nextToken = 1;
};

}  // namespace kit
