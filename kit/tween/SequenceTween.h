#pragma once
// Tweens, pauses and callbacks laid out on one time line and played as a single tween.
//
// Append puts a tween after everything so far, Join starts it with the one added last,
// AppendInterval leaves a gap and AppendCallback runs a function at the current end. The
// layout is fixed once the sequence has begun. Callbacks run when the play head passes them
// going forward. A tween that loops forever has no end to queue behind, so it plays once here.
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "kit/tween/TweenCore.h"

namespace kit {

class SequenceTween : public TweenCore {
 public:
  // Each returns false (with a warning) when the step is refused.
  bool Append(const std::shared_ptr<TweenCore>& tween);
  bool Join(const std::shared_ptr<TweenCore>& tween);
  bool AppendInterval(float seconds);
  bool AppendCallback(std::function<void()> fn);

  int KillTarget(const engine::Object* target, bool complete) override;
  float Length() const { return _end; }

 protected:
  void Begin() override {}
  void Apply(float eased, int loop) override;
  void RestoreStart() override;

 private:
  struct Item {
    std::shared_ptr<TweenCore> tween;
    double start = 0.0;
    // Where the item was at the last update; -inf before it began.
    double last = -std::numeric_limits<double>::infinity();
  };
  struct Callback {
    double at = 0.0;
    std::function<void()> fn;
  };

  bool Place(const std::shared_ptr<TweenCore>& tween, double start, const char* step);
  void MoveItems(double head);
  bool Forward(int loop) const;
  // Runs the callbacks placed in (from, to].
  void RunCallbacks(double from, double to);

  std::vector<Item> _items;
  std::vector<Callback> _callbacks;
  double _end = 0.0;
  double _lastStart = 0.0;
  // Furthest point the play head reached in the pass it is in; below 0 before the first update.
  double _head = -1.0;
  int _headLoop = 0;
};

}  // namespace kit
