#pragma once
// What the physics world's objects carry so a hit can be traced back to its component cheaply:
// the user index says whose object it is, the second user index holds the flags below.

namespace engine::objecttag {

constexpr int kCollider = 1;  // user pointer: the standalone Collider
constexpr int kBody = 2;      // user pointer: the Rigidbody; child shapes map to its colliders

constexpr int kTrigger = 1;    // reports overlaps, blocks nothing
constexpr int kNoPairs = 2;    // the solver never needs contacts for it
constexpr int kEmptyBody = 4;  // a body without colliders: queries never see it

}  // namespace engine::objecttag
