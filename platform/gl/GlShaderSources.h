#pragma once
// GLSL 330 core sources for every pass.

namespace platform::shaders {

extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kSpriteVertex;
extern const char* const kSpriteFragment;
extern const char* const kUIVertex;
extern const char* const kUIFragment;

}  // namespace platform::shaders
