/*
 * Reads a layer mask field from content, either as a ready bit mask or as a list of layer numbers.
 * The caller's mask changes only when the whole value is valid.
 */
#include "game/mission/MaskField.h"

#include "engine/core/Log.h"

namespace game::mission {

void ReadMask(engine::FieldReader& r, const char* field, engine::LayerMask& out) {
  nlohmann::json j;
  if (!r.Get(field, j)) return;
  if (j.is_number_unsigned() || (j.is_number_integer() && j.get<long long>() >= 0)) {
    // Bits above the lowest 32 are dropped.
    out = static_cast<engine::LayerMask>(j.get<unsigned long long>() & 0xffffffffull);
    return;
  }
  if (j.is_array()) {
    // Built apart from out, so a bad layer midway leaves the caller's default whole.
    engine::LayerMask m = 0;
    for (const auto& e : j) {
      if (!e.is_number_integer() || e.get<int>() < 0 || e.get<int>() >= engine::kLayerCount) {
        engine::Log::Error(std::string("layer mask '") + field + "' holds a bad layer");
        return;
      }
      m |= engine::LayerBit(e.get<int>());
    }
    out = m;
    return;
  }
  engine::Log::Error(std::string("layer mask '") + field + "' must be a number or a layer list");
}

}  // namespace game::mission
