#pragma once
// A handle to a sequence, with the steps that lay it out. Steps are taken until the sequence
// first updates (in practice: in the frame it was made). Give a tween its delay and loops before
// appending it: its place on the time line is worked out then.
//
//   auto seq = kit::Tween::Sequence();
//   seq.Append(kit::Tween::Scale(icon, 1.2f, 0.2f)).Join(kit::Tween::Fade(image, 1.0f, 0.2f))
//       .AppendInterval(0.5f).AppendCallback(done);
#include <functional>
#include <memory>

#include "kit/tween/SequenceTween.h"
#include "kit/tween/TweenHandle.h"

namespace kit {

class SequenceHandle : public TweenHandle {
 public:
  SequenceHandle() = default;
  explicit SequenceHandle(std::shared_ptr<SequenceTween> sequence);

  // The tween leaves the runner and plays as part of the sequence.
  SequenceHandle& Append(const TweenHandle& tween);
  SequenceHandle& Join(const TweenHandle& tween);
  SequenceHandle& AppendInterval(float seconds);
  SequenceHandle& AppendCallback(std::function<void()> fn);
  // Length of one pass, without the sequence's own delay.
  float Length() const;

 private:
  SequenceTween* Sequence() const { return static_cast<SequenceTween*>(_tween.get()); }
};

}  // namespace kit
