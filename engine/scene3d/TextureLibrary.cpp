/*
 * Turns a texture name into a texture id, making the texture on first use and remembering the id.
 * Find checks its cache, then Load tries the table of surface makers and after that picture files,
 * falling back to white. The table is shared by the static methods while the name-to-id cache
 * belongs to the single instance, so AddSurface has to update both.
 */
#include "engine/scene3d/TextureLibrary.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/ProceduralTextures.h"
#include "engine/render/SurfaceTextures.h"
#include "engine/render/TextureRegistry.h"
#include "engine/res/Resources.h"

namespace engine {
namespace {

using Maker = TextureLibrary::SurfaceMaker;

// The engine's own surfaces; the kit and the game add theirs at start-up.
std::vector<std::pair<std::string, Maker>>& Surfaces() {
  // The table holds functions, not images: nothing is generated until Load calls a maker.
  static std::vector<std::pair<std::string, Maker>> list = {
      {"concrete", [] { return MakeConcreteTexture(256); }},
      {"concrete_dark",
       [] {
         return MakeConcreteTexture(256, {0.6f, 0.6f, 0.62f, 1}, 7);
       }},
      {"bricks",
       [] {
         return MakeBrickTexture(256, 8, 4, {0.58f, 0.27f, 0.2f, 1}, {0.72f, 0.7f, 0.64f, 1}, 0.08f,
                                 3);
       }},
      {"bricks_grey",
       [] {
         return MakeBrickTexture(256, 8, 3, {0.55f, 0.54f, 0.5f, 1}, {0.35f, 0.34f, 0.32f, 1},
                                 0.07f, 5);
       }},
      {"sand", [] { return MakeSandTexture(256); }},
      {"grass", [] { return MakeGrassTexture(256); }},
      {"dirt", [] { return MakeDirtTexture(256); }},
      {"metal", [] { return MakeMetalPlateTexture(256); }},
      {"metal_green",
       [] {
         return MakeMetalPlateTexture(256, {0.55f, 0.65f, 0.45f, 1}, 4);
       }},
      {"crate", [] { return MakeCrateTexture(256); }},
      {"asphalt",
       [] {
         return MakeNoiseTexture(256, 32, {0.16f, 0.16f, 0.17f, 1}, {0.3f, 0.3f, 0.31f, 1}, 9);
       }},
      {"tiles",
       [] {
         return MakeGridTexture(256, 4, {0.78f, 0.78f, 0.74f, 1}, {0.45f, 0.45f, 0.42f, 1}, 3);
       }},
      {"hazard",
       [] {
         return MakeStripeTexture(128, 4, {0.95f, 0.75f, 0.1f, 1}, {0.1f, 0.1f, 0.1f, 1}, true);
       }},
      {"checker",
       [] {
         return MakeCheckerTexture(128, 8, {0.8f, 0.8f, 0.8f, 1}, {0.45f, 0.45f, 0.45f, 1});
       }},
  };
  return list;
}

// Long or odd names are shortened in the log.
std::string Shown(const std::string& name) {
  // A 100-byte name is logged as its first 80 bytes and three dots.
  return name.size() > 80 ? name.substr(0, 80) + "..." : name;
}

}  // namespace

TextureLibrary& TextureLibrary::Instance() {
  static TextureLibrary library;
  return library;
}

const std::vector<std::string>& TextureLibrary::SurfaceNames() {
  static std::vector<std::string> names;
  // Surfaces are only ever added, so a list of the same length is the same list.
  if (names.size() != Surfaces().size()) {
    names.clear();
    for (auto& [name, make] : Surfaces()) names.push_back(name);
  }
  return names;
}

void TextureLibrary::AddSurface(const std::string& name, SurfaceMaker make) {
  auto& list = Surfaces();
  auto it = std::find_if(list.begin(), list.end(), [&](auto& s) { return s.first == name; });
  if (it != list.end())
    it->second = std::move(make);
  else
    list.emplace_back(name, std::move(make));
  // A texture made from an earlier maker of that name is made again on its next use.
  Instance()._byName.erase(name);
}

bool TextureLibrary::IsSurfaceName(const std::string& name) {
  const auto& names = SurfaceNames();
  return std::find(names.begin(), names.end(), name) != names.end();
}

TextureId TextureLibrary::Find(const std::string& name) {
  if (name.empty()) return kWhiteTexture;
  auto it = _byName.find(name);
  // A remembered id counts only while the registry still has its texture; otherwise the name is
  // loaded again.
  if (it != _byName.end() && TextureRegistry::Global().Get(it->second)) return it->second;
  const TextureId id = Load(name);
  // A failed load is remembered as white too, so the next lookup need not search and warn again.
  _byName[name] = id;
  return id;
}

TextureId TextureLibrary::Load(const std::string& name) {
  auto& reg = TextureRegistry::Global();
  // Surfaces come first, so a picture that shares a surface's name is not reached. A maker must
  // not call AddSurface, since growing the list could move the function while it runs.
  for (auto& [surface, make] : Surfaces())
    if (surface == name) return reg.CreateFromImage(make());
  const auto item = Resources::Locate(name, ResourceKind::Picture);
  if (!item) {
    Log::Warning("texture '" + Shown(name) + "' is neither a surface nor a picture; drawing white");
    return kWhiteTexture;
  }
  Pixmap img;
  // A successful read is not enough: the image must also be Valid before it goes to the registry.
  if (!LoadPng(item->file, img) || !img.Valid()) {
    Log::Warning("texture '" + Shown(name) + "' could not be read; drawing white");
    return kWhiteTexture;
  }
  return reg.CreateFromImage(img);
}

}  // namespace engine
