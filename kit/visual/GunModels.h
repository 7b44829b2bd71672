#pragma once
// Gun meshes built from boxes and cylinders, one look per family, by catalogue id or model
// name. Each is held at the origin (the firing hand), barrel along +Z, +Y up, in metres, and
// registered as a named mesh so renderers (the view model, soldiers, the shop) can share it.
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Mesh.h"

namespace kit {

enum class GunFamily {
  Pistol,
  Rifle,
  Smg,
  Shotgun,
  Sniper,
  MachineGun,
  GrenadeLauncher,
  Grenade,
  MedKit
};

class GunModels {
 public:
  // Catalogue ids outside the known table are rifles.
  static GunFamily FamilyOf(int catalogueId);
  // A family name ("pistol", "sniper", "grenade"...), a catalogue gun kind ("AssaultRifle",
  // "MachineGun"...) or a catalogue display name ("Longbow L-88"); any case.
  static std::optional<GunFamily> FamilyByName(std::string_view name);
  static const char* FamilyName(GunFamily family);

  static engine::MeshData Build(GunFamily family, int variant = 0);
  // The registered mesh's name: "gun_<family>" or "gun_<id>" for a catalogue gun.
  static std::string MeshName(GunFamily family);
  static std::string MeshName(int catalogueId);
  // Registers on first use; later calls return the same id.
  static engine::MeshId Mesh(GunFamily family);
  static engine::MeshId MeshFor(int catalogueId);
  // The registered mesh name for a catalogue gun (its family's for an unknown id).
  static std::string MeshNameFor(int catalogueId);
  // A model name as FamilyByName reads it; unknown names log once and give the rifle.
  static engine::MeshId MeshFor(std::string_view modelName);
  // The same, as the registered mesh's name (for a MeshRenderer's `mesh`).
  static std::string MeshNameFor(std::string_view modelName);
  // Registers every catalogue gun's and every family's mesh, so content that names a mesh
  // (a pickup's "gun_<id>") finds it from the first frame.
  static void RegisterAll();
  // The tip of the barrel in the model's space (where the flash shows).
  static glm::vec3 MuzzleOffset(GunFamily family);
  // Forgets which unknown model names were reported, so they are reported again.
  static void ForgetWarnings();
};

}  // namespace kit
