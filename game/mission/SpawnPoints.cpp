#include "game/mission/SpawnPoints.h"

#include "engine/core/Random.h"

namespace game::mission {

int SpawnPointWalk::Choose() {
  const int n = static_cast<int>(_uses.size());
  if (n == 0) return -1;
  int index = engine::Random::Range(0, n);
  int refused = 0;
  for (int probe = 0; probe < kMaxProbes; ++probe) {
    if (_uses[static_cast<std::size_t>(index)] < _threshold) return index;
    index = (index + 1) % n;
    // A whole lap refused: allow one more use per point.
    if (++refused % n == 0) ++_threshold;
  }
  return -1;
}

}  // namespace game::mission
