/*
 * Registers the soldier figure and first-person gun as component types, then the gun meshes and
 * camouflage surfaces, ready before content refers to them.
 */
#include "kit/visual/RegisterVisualComponents.h"

#include "engine/res/ComponentRegistry.h"
#include "kit/visual/CamoSurfaces.h"
#include "kit/visual/GunModels.h"
#include "kit/visual/SoldierFigure.h"
#include "kit/visual/ViewModel.h"

namespace kit {

void RegisterVisualComponents() {
  engine::ComponentRegistry::Register<SoldierFigure>();
  engine::ComponentRegistry::Register<ViewModel>();
  GunModels::RegisterAll();
  AddCamoSurfaces();
}

}  // namespace kit
