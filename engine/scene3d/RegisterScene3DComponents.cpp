/*
 * Registers the mesh renderer, camera, render settings and animator types with the component
 * registry in a single call, so that content can refer to them.
 */
#include "engine/scene3d/RegisterScene3DComponents.h"

#include "engine/anim/Animator.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/RenderSettings.h"

namespace engine {

void RegisterScene3DComponents() {
  ComponentRegistry::Register<MeshRenderer>();
  ComponentRegistry::Register<Camera>();
  ComponentRegistry::Register<RenderSettings>();
  ComponentRegistry::Register<Animator>();
}

}  // namespace engine
