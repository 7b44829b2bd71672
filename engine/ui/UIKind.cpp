/*
 * Gives a component a set of bits that say how the UI walks treat it. The first component of a
 * type pays for the casts in Classify; later ones find the bits in a list kept for the whole run.
 * Bits describe the type alone, so callers still check enabled and destroy state themselves.
 */
#include "engine/ui/UIKind.h"

#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ModelView.h"
#include "engine/ui/RectMask.h"

namespace engine {
namespace {

std::uint32_t Classify(const Component& c) {
  std::uint32_t k = 0;
  // The tests are independent: a type derived from several of these gets a bit for each.
  if (dynamic_cast<const Graphic*>(&c)) k |= kUIGraphic;
  if (dynamic_cast<const Image*>(&c)) k |= kUIImage;
  if (dynamic_cast<const RawImage*>(&c)) k |= kUIRawImage;
  if (dynamic_cast<const Text*>(&c)) k |= kUIText;
  if (dynamic_cast<const CanvasGroup*>(&c)) k |= kUICanvasGroup;
  if (dynamic_cast<const RectMask*>(&c)) k |= kUIRectMask;
  if (dynamic_cast<const Button*>(&c)) k |= kUIButton;
  if (dynamic_cast<const LayoutGroup*>(&c)) k |= kUILayoutGroup;
  if (dynamic_cast<const ContentSizeFitter*>(&c)) k |= kUIFitter;
  if (dynamic_cast<const ModelView*>(&c)) k |= kUIModelView;
  return k;
}

}  // namespace

std::uint32_t UIKinds::Of(const Component& c) {
  // Main thread only, like the rest of the UI. A handful of types: a flat list is fastest.
  static std::vector<std::pair<const std::type_info*, std::uint32_t>> known;
  // The dynamic type, so a subclass gets its own entry.
  const std::type_info* type = &typeid(c);
  for (const auto& [t, kind] : known)
    if (t == type) return kind;
  const std::uint32_t kind = Classify(c);
  known.emplace_back(type, kind);
  return kind;
}

}  // namespace engine
