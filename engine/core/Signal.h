#pragma once
// A list of callbacks (a button's click, a toggle's change). Handlers are
// removed by the id Add returned; invoking walks a snapshot.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... A>
class Signal {
 public:
  using Id = std::uint64_t;
  Id Add(std::function<void(A...)> fn) {
    Id id = ++_next;
    _handlers.push_back({id, std::move(fn)});
    return id;
  }
  void Remove(Id id) {
    std::erase_if(_handlers, [id](auto& h) { return h.first == id; });
  }
  void RemoveAll() { _handlers.clear(); }
  std::size_t Count() const { return _handlers.size(); }
  void Invoke(A... args) const {
    auto snapshot = _handlers;
    for (auto& h : snapshot) h.second(args...);
  }

 private:
  std::vector<std::pair<Id, std::function<void(A...)>>> _handlers;
  Id _next = 0;
};

}  // namespace engine
