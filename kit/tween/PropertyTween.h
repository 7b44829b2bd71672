#pragma once
// A tween of one value read and written through two functions: scale, position, colour, alpha,
// angles. The functions reach into the target, so the tween only calls them while the target
// lives (TweenCore checks before every update).
#include <functional>
#include <utility>

#include "kit/tween/TweenCore.h"

namespace kit {

template <class T>
class PropertyTween : public TweenCore {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(const T&)>;

  PropertyTween(Getter get, Setter set, T to)
      : _get(std::move(get)), _set(std::move(set)), _to(to) {}

  // Starts from this value instead of the one the target has when the tween begins.
  void SetFrom(T from) {
    _from = from;
    _fixedFrom = true;
  }
  const T& From() const { return _from; }
  const T& To() const { return _to; }

 protected:
  void Begin() override {
    if (!_fixedFrom) _from = _get();
  }
  void Apply(float eased, int) override { _set(_from + (_to - _from) * eased); }
  void RestoreStart() override { _set(_from); }

 private:
  Getter _get;
  Setter _set;
  T _from{};
  T _to;
  bool _fixedFrom = false;
};

}  // namespace kit
