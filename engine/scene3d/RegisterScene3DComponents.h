#pragma once
// Content names for the 3D components (and the animator from engine/anim).
namespace engine {

void RegisterScene3DComponents();

}  // namespace engine
