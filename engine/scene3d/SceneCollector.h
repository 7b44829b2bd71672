#pragma once
// Fills a frame's 3D scene from the world: the main camera, the render settings, every active
// MeshRenderer and the live effects. Nothing is drawn when there is no main camera. Renderers
// wholly outside the camera's view are left out.
#include "engine/render/RenderFrame.h"

namespace engine {

class World;

void CollectScene(World& world, Scene3D& scene, float aspect);

}  // namespace engine
