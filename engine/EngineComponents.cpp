/*
 * Makes the engine's UI component types known to the ComponentRegistry, with one Register call for
 * each type. A type is passed only as a template argument, so whatever the registry needs to know
 * about it has to come from the class itself.
 */
#include "engine/EngineComponents.h"

#include "engine/res/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ModelView.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

// Call this before loading content that uses these types. A new UI component needs its header
// included above and a line here.
void RegisterEngineComponents() {
  ComponentRegistry::Register<Canvas>();
  ComponentRegistry::Register<CanvasScaler>();
  ComponentRegistry::Register<Text>();
  ComponentRegistry::Register<Image>();
  ComponentRegistry::Register<RawImage>();
  ComponentRegistry::Register<Button>();
  ComponentRegistry::Register<Toggle>();
  ComponentRegistry::Register<ToggleGroup>();
  ComponentRegistry::Register<RectMask>();
  ComponentRegistry::Register<CanvasGroup>();
  ComponentRegistry::Register<Slider>();
  ComponentRegistry::Register<InputField>();
  ComponentRegistry::Register<ScrollRect>();
  ComponentRegistry::Register<GridLayoutGroup>();
  ComponentRegistry::Register<HorizontalLayoutGroup>();
  ComponentRegistry::Register<VerticalLayoutGroup>();
  ComponentRegistry::Register<ContentSizeFitter>();
  ComponentRegistry::Register<ModelView>();
}

}  // namespace engine
