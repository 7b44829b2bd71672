#pragma once
// The spawn point walk both mission controllers use: from a random start, the first point
// (walking forward, wrapping) among those that produced the fewest soldiers so far.
#include <vector>

namespace game::mission {

class SpawnPointWalk {
 public:
  // `uses` holds how many soldiers each point produced; it outlives the walk.
  explicit SpawnPointWalk(std::vector<int>& uses) : _uses(uses) {}

  // The chosen index, -1 without points or after 1000 refused probes. The caller counts the
  // point in `uses` once the soldier stands there.
  int Choose();

  static constexpr int kMaxProbes = 1000;

 private:
  std::vector<int>& _uses;
  int _threshold = 1;  // carries over from one soldier to the next within one call
};

}  // namespace game::mission
