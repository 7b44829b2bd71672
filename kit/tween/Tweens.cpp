/*
 * Keeps the list of running tweens and advances them once per tick. A tween's own in-runner flag
 * decides whether it belongs here; the list may lag behind that flag until DropFinished sweeps it.
 * Tick and the kill calls walk a copy of the list, because tween callbacks may add, take or kill
 * tweens meanwhile.
 */
#include "kit/tween/Tweens.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/FrameHookSlot.h"
#include "engine/core/Time.h"
#include "kit/tween/TweenCore.h"

namespace kit {
namespace {

struct Runner {
  std::vector<std::shared_ptr<TweenCore>> tweens;
  engine::FrameHookSlot hook{[] { Tweens::Tick(); }};
  int ticking = 0;  // while above 0, dropping waits for the end of the tick
};

Runner& R() {
  // Never destroyed: the world may still hold the hook at exit.
  static Runner* runner = new Runner();
  return *runner;
}

bool Gone(const std::shared_ptr<TweenCore>& t) {
  return !t->InRunner() || t->IsKilled() || t->IsComplete();
}

// Clears the flag of finished tweens first, then erases every entry without one, which also
// removes those that Take unflagged.
void DropFinished() {
  auto& r = R();
  if (r.ticking > 0) return;
  for (auto& t : r.tweens)
    if (Gone(t)) t->SetInRunner(false);
  std::erase_if(r.tweens, [](const auto& t) { return !t->InRunner(); });
}

}  // namespace

void Tweens::Add(std::shared_ptr<TweenCore> tween) {
  if (!tween || tween->InRunner() || tween->Owned() || tween->IsKilled()) return;
  auto& r = R();
  r.hook.Ensure();
  tween->SetInRunner(true);
  r.tweens.push_back(std::move(tween));
}

void Tweens::Take(TweenCore* tween) {
  if (!tween || !tween->InRunner()) return;
  tween->SetInRunner(false);
  DropFinished();
}

void Tweens::Tick() {
  auto& r = R();
  const float game = engine::Time::deltaTime();
  const float real = engine::Time::unscaledDeltaTime();
  // What the callbacks start runs from the next tick.
  const auto snapshot = r.tweens;
  ++r.ticking;
  // The flag is read again for each entry: a tween that a sequence adopted earlier in this tick
  // must not be advanced here as well.
  for (auto& t : snapshot)
    if (t->InRunner()) t->Advance(game, real);
  --r.ticking;
  DropFinished();
}

void Tweens::KillAll(bool complete) {
  auto& r = R();
  const auto snapshot = r.tweens;
  for (auto& t : snapshot)
    if (t->InRunner()) t->Kill(complete);
  DropFinished();
}

int Tweens::KillTarget(const engine::Object* target, bool complete) {
  if (!target) return 0;
  const auto snapshot = R().tweens;
  int killed = 0;
  for (auto& t : snapshot)
    if (t->InRunner()) killed += t->KillTarget(target, complete);
  DropFinished();
  return killed;
}

bool Tweens::Kill(std::uint64_t id, bool complete) {
  const auto snapshot = R().tweens;
  for (auto& t : snapshot) {
    // A tween killed earlier in the same tick can still be listed, so it counts as not running.
    if (t->InRunner() && t->Id() == id && !t->IsKilled()) {
      t->Kill(complete);
      DropFinished();
      return true;
    }
  }
  return false;
}

std::size_t Tweens::ActiveCount() {
  const auto& tweens = R().tweens;
  return static_cast<std::size_t>(
      std::count_if(tweens.begin(), tweens.end(), [](const auto& t) { return !Gone(t); }));
}

}  // namespace kit
