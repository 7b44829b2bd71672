/*
 * Builds gun, grenade and medical kit meshes from simple solids and registers each under a name
 * the first time it is asked for. A catalogue id or a model name is resolved to a family and
 * variant, Build runs that family's part list, and the combined result goes to the mesh renderer.
 * Later requests find the mesh by its name, so the name is the cache key. Unknown ids and names
 * end at the plain rifle. In gun space the barrel points along +Z, Y is up and the stock lies
 * towards -Z.
 */
#include "kit/visual/GunModels.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <glm/gtc/matrix_transform.hpp>
#include <set>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/MeshBuilders.h"
#include "engine/scene3d/MeshRenderer.h"

namespace kit {
namespace {

using engine::MeshPart;

const glm::vec4 kSteel{0.2f, 0.21f, 0.23f, 1}, kBlack{0.09f, 0.09f, 0.1f, 1},
    kBright{0.42f, 0.43f, 0.45f, 1};
// Furniture (stocks, grips, guards) tells the variants apart.
const std::array<glm::vec4, 4> kFurniture = {{{0.11f, 0.11f, 0.12f, 1},
                                              {0.55f, 0.47f, 0.32f, 1},
                                              {0.3f, 0.34f, 0.22f, 1},
                                              {0.42f, 0.25f, 0.12f, 1}}};

// Parts placed in the gun's own space.
class Parts {
 public:
  // The box is turned about its own centre, since the rotation is applied before the move to `at`.
  // Positive pitch tips the top towards +Z and the bottom towards -Z.
  void Box(glm::vec3 size, glm::vec3 at, glm::vec4 color, float pitchDeg = 0.0f) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), at);
    if (pitchDeg != 0.0f) m = glm::rotate(m, glm::radians(pitchDeg), {1, 0, 0});
    _parts.push_back({engine::MakeBox(size), m, color});
  }
  // A tube along Z, centred on `at`.
  void Tube(float radius, float length, glm::vec3 at, glm::vec4 color, int segments = 12) {
    // The cylinder mesh stands along Y; a quarter turn about X lays it along Z.
    const glm::mat4 m =
        glm::rotate(glm::translate(glm::mat4(1.0f), at), glm::radians(90.0f), {1, 0, 0});
    _parts.push_back({engine::MakeCylinder(radius, length, segments), m, color});
  }
  // A tube along Y (grenade bodies, levers).
  void Upright(float radius, float height, glm::vec3 at, glm::vec4 color, int segments = 12) {
    _parts.push_back({engine::MakeCylinder(radius, height, segments),
                      glm::translate(glm::mat4(1.0f), at), color});
  }
  // Stretch is applied about the ball's own centre before the move, so it changes the shape but
  // not the position.
  void Ball(float radius, glm::vec3 at, glm::vec3 stretch, glm::vec4 color) {
    _parts.push_back({engine::MakeSphere(radius, 14),
                      glm::scale(glm::translate(glm::mat4(1.0f), at), stretch), color});
  }
  engine::MeshData Done() const { return engine::Combine(_parts); }

 private:
  std::vector<MeshPart> _parts;
};

// Variant 1 gets a bright, longer slide and a wooden grip; any other value gives the standard
// pistol. Muzzle and front sight are placed from `len`: the slide's front is at 0.05 + 0.19 / 2 =
// 0.145, or 0.16 for variant 1.
void Pistol(Parts& p, int v) {
  const glm::vec4 slide = v == 1 ? kBright : kSteel;
  const float len = v == 1 ? 0.22f : 0.19f;
  p.Box({0.032f, 0.036f, len}, {0, 0.05f, 0.05f}, slide);
  p.Box({0.028f, 0.024f, 0.15f}, {0, 0.021f, 0.035f}, kBlack);
  p.Box({0.03f, 0.11f, 0.045f}, {0, -0.035f, -0.015f}, kFurniture[v == 1 ? 3 : 0], -14.0f);
  p.Box({0.008f, 0.03f, 0.045f}, {0, -0.002f, 0.035f}, kBlack);  // trigger guard
  p.Tube(0.008f, 0.02f, {0, 0.05f, 0.05f + len / 2}, kBlack);
  p.Box({0.006f, 0.008f, 0.01f}, {0, 0.072f, 0.05f + len / 2 - 0.01f}, kBlack);  // front sight
}

// Colour repeats every four variants and barrel length every three, so variants 0 to 3 get barrels
// of 0.3, 0.34, 0.38 and 0.3, and variant 3 differs from 0 by colour alone. The variant must not
// be negative, as it becomes an array index.
void Rifle(Parts& p, int v) {
  const glm::vec4 f = kFurniture[static_cast<std::size_t>(v % 4)];
  const float barrel = 0.3f + 0.04f * static_cast<float>(v % 3);
  p.Box({0.05f, 0.07f, 0.34f}, {0, 0.03f, 0.06f}, kSteel);                  // receiver
  p.Box({0.056f, 0.058f, 0.24f}, {0, 0.03f, 0.34f}, f);                     // handguard
  // The centre works out as 0.34 + barrel / 2, which pins the rear end at 0.34, the middle of the
  // handguard, whatever the length. The front end is then 0.34 + barrel, where the flash hider is
  // centred.
  p.Tube(0.012f, barrel, {0, 0.035f, 0.46f + barrel / 2 - 0.12f}, kBlack);  // barrel
  p.Tube(0.017f, 0.05f, {0, 0.035f, 0.34f + barrel}, kBlack);               // flash hider
  p.Box({0.045f, 0.085f, 0.26f}, {0, 0.005f, -0.24f}, f);                   // stock
  p.Box({0.047f, 0.11f, 0.03f}, {0, -0.005f, -0.37f}, kBlack);              // butt pad
  p.Box({0.032f, 0.14f, 0.065f}, {0, -0.07f, 0.12f}, kBlack, 12.0f);        // magazine
  p.Box({0.032f, 0.09f, 0.04f}, {0, -0.04f, -0.02f}, f, -18.0f);            // grip
  p.Box({0.02f, 0.03f, 0.12f}, {0, 0.08f, 0.04f}, kBlack);                  // rail / rear sight
  p.Box({0.008f, 0.04f, 0.01f}, {0, 0.08f, 0.43f}, kBlack);                 // front sight
}

// Only the furniture colour depends on the variant. The two thin side boxes run from z -0.07 back
// to -0.27, where the butt plate joins them.
void Smg(Parts& p, int v) {
  const glm::vec4 f = kFurniture[v == 1 ? 2 : 0];
  p.Box({0.048f, 0.065f, 0.26f}, {0, 0.03f, 0.05f}, kSteel);
  p.Tube(0.011f, 0.14f, {0, 0.035f, 0.24f}, kBlack);
  p.Tube(0.02f, 0.08f, {0, 0.035f, 0.2f}, kBlack);                 // suppressor shroud
  p.Box({0.03f, 0.18f, 0.045f}, {0, -0.09f, 0.1f}, kBlack, 4.0f);  // long magazine
  p.Box({0.032f, 0.09f, 0.04f}, {0, -0.04f, -0.02f}, f, -16.0f);
  p.Box({0.012f, 0.05f, 0.2f}, {0.018f, 0.02f, -0.17f}, kBlack);  // wire stock
  p.Box({0.012f, 0.05f, 0.2f}, {-0.018f, 0.02f, -0.17f}, kBlack);
  p.Box({0.045f, 0.08f, 0.02f}, {0, 0.01f, -0.27f}, f);
  p.Box({0.018f, 0.025f, 0.08f}, {0, 0.075f, 0.05f}, kBlack);
}

void Shotgun(Parts& p, int v) {
  const glm::vec4 wood = kFurniture[v == 1 ? 0 : 3];
  p.Box({0.05f, 0.065f, 0.22f}, {0, 0.03f, 0.03f}, kSteel);
  p.Tube(0.016f, 0.5f, {0, 0.045f, 0.39f}, kSteel);
  p.Tube(0.013f, 0.4f, {0, 0.012f, 0.34f}, kBlack);                 // magazine tube
  // The pump's radius of 0.025 encloses the magazine tube of 0.013; a smaller one would vanish
  // inside it.
  p.Tube(0.025f, 0.15f, {0, 0.015f, 0.3f}, wood, 10);               // pump
  p.Box({0.045f, 0.09f, 0.3f}, {0, -0.005f, -0.22f}, wood, -4.0f);  // stock
  p.Box({0.03f, 0.08f, 0.04f}, {0, -0.035f, -0.04f}, wood, -20.0f);
  p.Box({0.008f, 0.012f, 0.01f}, {0, 0.066f, 0.62f}, kBright);  // bead
}

void Sniper(Parts& p, int v) {
  const glm::vec4 f = kFurniture[v == 1 ? 0 : 2];
  p.Box({0.05f, 0.07f, 0.3f}, {0, 0.03f, 0.04f}, kSteel);
  p.Tube(0.013f, 0.62f, {0, 0.04f, 0.5f}, kBlack);
  p.Tube(0.02f, 0.07f, {0, 0.04f, 0.83f}, kBlack);                // muzzle brake
  p.Box({0.05f, 0.1f, 0.38f}, {0, -0.005f, -0.27f}, f);           // stock
  p.Box({0.055f, 0.05f, 0.3f}, {0, 0.01f, 0.24f}, f);             // fore-end
  p.Box({0.03f, 0.1f, 0.05f}, {0, -0.06f, 0.1f}, kBlack, 8.0f);   // magazine
  p.Box({0.032f, 0.09f, 0.04f}, {0, -0.04f, -0.04f}, f, -20.0f);  // grip
  p.Tube(0.022f, 0.3f, {0, 0.115f, 0.05f}, kBlack, 16);           // scope body
  p.Tube(0.03f, 0.07f, {0, 0.115f, 0.22f}, kBlack, 16);           // objective bell
  p.Tube(0.027f, 0.06f, {0, 0.115f, -0.12f}, kBlack, 16);         // eyepiece
  p.Upright(0.012f, 0.05f, {0, 0.085f, -0.01f}, kSteel);          // rings
  p.Upright(0.012f, 0.05f, {0, 0.085f, 0.12f}, kSteel);
  // A thin disc from z 0.256 to 0.26, just ahead of the objective bell, which ends at 0.255. Moved
  // back by more than its thickness and that gap, it would be hidden inside the bell.
  p.Tube(0.025f, 0.004f, {0, 0.115f, 0.258f}, {0.25f, 0.45f, 0.7f, 1});  // lens glint
}

// The variant is ignored. The barrel reaches z 0.78 and the shroud 0.66, so 0.12 of barrel shows
// in front.
void MachineGun(Parts& p, int) {
  const glm::vec4 f = kFurniture[2];
  p.Box({0.07f, 0.1f, 0.4f}, {0, 0.03f, 0.06f}, kSteel);
  p.Tube(0.03f, 0.42f, {0, 0.04f, 0.45f}, kBlack, 14);      // shroud
  p.Tube(0.015f, 0.56f, {0, 0.04f, 0.5f}, kSteel);          // barrel
  p.Box({0.1f, 0.13f, 0.12f}, {-0.02f, -0.07f, 0.1f}, f);   // ammunition box
  p.Box({0.05f, 0.09f, 0.28f}, {0, 0.0f, -0.26f}, kBlack);  // stock
  p.Box({0.035f, 0.09f, 0.04f}, {0, -0.045f, -0.04f}, kBlack, -16.0f);
  p.Box({0.02f, 0.05f, 0.16f}, {0, 0.11f, 0.08f}, kBlack);               // carry handle
  // Pitch turns about X alone, so the legs lean along the gun and stay 0.06 apart instead of
  // spreading.
  p.Box({0.012f, 0.2f, 0.012f}, {0.03f, -0.06f, 0.62f}, kBlack, 30.0f);  // bipod legs
  p.Box({0.012f, 0.2f, 0.012f}, {-0.03f, -0.06f, 0.62f}, kBlack, 30.0f);
}

void Launcher(Parts& p, int) {
  const glm::vec4 wood = kFurniture[3];
  p.Tube(0.034f, 0.36f, {0, 0.04f, 0.24f}, kSteel, 16);
  // The disc starts inside the tube, which ends at z 0.42, and sticks out to 0.435, so its dark
  // face covers the tube's front cap.
  p.Tube(0.026f, 0.02f, {0, 0.04f, 0.425f}, kBlack, 16);  // dark bore at the front
  p.Box({0.055f, 0.08f, 0.12f}, {0, 0.025f, 0.02f}, kSteel);
  p.Box({0.05f, 0.045f, 0.2f}, {0, -0.005f, 0.2f}, wood);  // fore-end
  p.Box({0.05f, 0.1f, 0.3f}, {0, -0.015f, -0.18f}, wood, -6.0f);
  p.Box({0.015f, 0.05f, 0.03f}, {0, 0.09f, 0.08f}, kBlack);  // leaf sight
}

void Grenade(Parts& p) {
  const glm::vec4 olive{0.28f, 0.32f, 0.18f, 1};
  // The stretch makes the body 0.042 high above its centre, and the cap below starts at 0.035, so
  // the two overlap without a gap.
  p.Ball(0.035f, {0, 0.0f, 0}, {1.0f, 1.2f, 1.0f}, olive);
  p.Upright(0.014f, 0.03f, {0, 0.05f, 0}, kSteel);
  p.Box({0.012f, 0.07f, 0.008f}, {0, 0.03f, 0.024f}, kSteel, -10.0f);  // lever
  p.Upright(0.012f, 0.004f, {0.018f, 0.062f, 0}, kBright);             // pin ring
}

void MedKit(Parts& p) {
  const glm::vec4 white{0.92f, 0.92f, 0.9f, 1}, red{0.8f, 0.1f, 0.1f, 1};
  p.Box({0.22f, 0.15f, 0.08f}, {0, 0.0f, 0}, white);
  p.Box({0.06f, 0.02f, 0.03f}, {0, 0.085f, 0}, kBlack);  // handle
  // The cross stands proud of both faces.
  for (float z : {0.041f, -0.041f}) {
    // The case's faces lie at z 0.04 and -0.04. Bars 0.004 thick centred at 0.041 reach from 0.039
    // to 0.043: sunk in slightly, yet clear of the face, which avoids flicker between coplanar
    // surfaces.
    p.Box({0.1f, 0.03f, 0.004f}, {0, 0, z}, red);
    p.Box({0.03f, 0.1f, 0.004f}, {0, 0, z}, red);
  }
}

struct CatalogueGun {
  int id;
  const char* displayName;
  GunFamily family;
  int variant;
};

// Entries are found by id or display name, not by position. An id also becomes part of a mesh
// name, so two entries must not share one.
const CatalogueGun kCatalogue[] = {
    {0, "Warden P9", GunFamily::Pistol, 0},
    {1, "Ranger AR", GunFamily::Rifle, 0},
    {2, "Hornet SMG", GunFamily::Smg, 0},
    {3, "Bulldog P50", GunFamily::Pistol, 1},
    {4, "Kestrel K7", GunFamily::Rifle, 1},
    {5, "Breaker 12", GunFamily::Shotgun, 0},
    {6, "Tempest SMG-2", GunFamily::Smg, 1},
    {7, "Nomad AR-30", GunFamily::Rifle, 2},
    {8, "Longbow L-88", GunFamily::Sniper, 0},
    {9, "Ironclad R-3", GunFamily::Rifle, 3},
    {10, "Thunderclap S-10", GunFamily::Shotgun, 1},
    {11, "Anvil LMG-7", GunFamily::MachineGun, 0},
    {12, "Sentinel SR-2", GunFamily::Sniper, 1},
    {13, "M79", GunFamily::GrenadeLauncher, 0},
    {14, "Grenade Pack", GunFamily::Grenade, 0},
    {15, "Medical Kit Pack", GunFamily::MedKit, 0},
};

// Returns a pointer into the static table, or null for an id that is not listed; callers turn null
// into the rifle.
const CatalogueGun* Find(int id) {
  for (const auto& g : kCatalogue)
    if (g.id == id) return &g;
  return nullptr;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  // The cast to unsigned char is needed because tolower is undefined for negative values, which
  // plain char can hold for non-ASCII bytes.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Unknown model names reported so far: each is reported once.
std::set<std::string>& Warned() {
  static std::set<std::string> warned;
  return warned;
}

}  // namespace

GunFamily GunModels::FamilyOf(int catalogueId) {
  const CatalogueGun* g = Find(catalogueId);
  return g ? g->family : GunFamily::Rifle;
}

// These words serve twice, as names FamilyByName accepts and as the ending of the family's mesh
// name. They must stay lower case, since they are compared with lowered input.
const char* GunModels::FamilyName(GunFamily f) {
  switch (f) {
    case GunFamily::Pistol:
      return "pistol";
    case GunFamily::Rifle:
      return "rifle";
    case GunFamily::Smg:
      return "smg";
    case GunFamily::Shotgun:
      return "shotgun";
    case GunFamily::Sniper:
      return "sniper";
    case GunFamily::MachineGun:
      return "machinegun";
    case GunFamily::GrenadeLauncher:
      return "launcher";
    case GunFamily::Grenade:
      return "grenade";
    case GunFamily::MedKit:
      return "medkit";
  }
  return "rifle";
}

// Tries family names, then aliases, then catalogue names, and gives nullopt when none fits. Case
// is ignored but the whole text must match, spaces included: "MedicalKit" is found as an alias,
// "Medical Kit" is not.
std::optional<GunFamily> GunModels::FamilyByName(std::string_view name) {
  const std::string n = Lower(name);
  static const std::pair<const char*, GunFamily> kAliases[] = {
      {"assaultrifle", GunFamily::Rifle}, {"machinegun", GunFamily::MachineGun},
      {"lmg", GunFamily::MachineGun},     {"grenadelauncher", GunFamily::GrenadeLauncher},
      {"medicalkit", GunFamily::MedKit},  {"health", GunFamily::MedKit},
  };
  // Relies on the families being numbered from 0 without gaps and MedKit being the last; a family
  // added after it would be skipped here and in RegisterAll.
  for (int f = 0; f <= static_cast<int>(GunFamily::MedKit); ++f)
    if (n == FamilyName(static_cast<GunFamily>(f))) return static_cast<GunFamily>(f);
  for (const auto& [alias, f] : kAliases)
    if (n == alias) return f;
  for (const auto& g : kCatalogue)
    if (n == Lower(g.displayName)) return g.family;
  return std::nullopt;
}

engine::MeshData GunModels::Build(GunFamily family, int variant) {
  Parts p;
  switch (family) {
    case GunFamily::Pistol:
      Pistol(p, variant);
      break;
    case GunFamily::Rifle:
      Rifle(p, variant);
      break;
    case GunFamily::Smg:
      Smg(p, variant);
      break;
    case GunFamily::Shotgun:
      Shotgun(p, variant);
      break;
    case GunFamily::Sniper:
      Sniper(p, variant);
      break;
    case GunFamily::MachineGun:
      MachineGun(p, variant);
      break;
    case GunFamily::GrenadeLauncher:
      Launcher(p, variant);
      break;
    case GunFamily::Grenade:
      Grenade(p);
      break;
    case GunFamily::MedKit:
      MedKit(p);
      break;
  }
  return p.Done();
}

std::string GunModels::MeshName(GunFamily family) {
  return std::string("gun_") + FamilyName(family);
}

// Only composes the name, without checking the id or registering a mesh. Digits keep it apart from
// the family names: "gun_3" against "gun_pistol".
std::string GunModels::MeshName(int catalogueId) { return "gun_" + std::to_string(catalogueId); }

engine::MeshId GunModels::Mesh(GunFamily family) {
  const std::string name = MeshName(family);
  // Looking up first keeps repeated calls from building and registering the same mesh again.
  if (const engine::MeshId id = engine::MeshRenderer::FindMesh(name)) return id;
  return engine::MeshRenderer::RegisterMesh(name, Build(family));
}

engine::MeshId GunModels::MeshFor(int catalogueId) {
  const CatalogueGun* g = Find(catalogueId);
  // An unknown id shares the family mesh "gun_rifle" instead of registering another rifle under
  // its own number.
  if (!g) return Mesh(GunFamily::Rifle);
  const std::string name = MeshName(catalogueId);
  if (const engine::MeshId id = engine::MeshRenderer::FindMesh(name)) return id;
  return engine::MeshRenderer::RegisterMesh(name, Build(g->family, g->variant));
}

// Builds everything ahead of use. The other lookups register on demand, so this only moves the
// cost forward.
void GunModels::RegisterAll() {
  for (const auto& g : kCatalogue) MeshFor(g.id);
  for (int f = 0; f <= static_cast<int>(GunFamily::MedKit); ++f) Mesh(static_cast<GunFamily>(f));
}

// Registers the mesh before handing out its name, so that a caller can look the name up right
// away. For an unknown id such as 99 the answer is "gun_rifle", because nothing is registered as
// "gun_99".
std::string GunModels::MeshNameFor(int catalogueId) {
  if (!Find(catalogueId)) {
    Mesh(GunFamily::Rifle);
    return MeshName(GunFamily::Rifle);
  }
  MeshFor(catalogueId);
  return MeshName(catalogueId);
}

std::string GunModels::MeshNameFor(std::string_view modelName) {
  const std::string n = Lower(modelName);
  // Catalogue names go first because FamilyByName knows them too but drops the variant: "Bulldog
  // P50" must give "gun_3", the variant 1 pistol, and not "gun_pistol".
  for (const auto& g : kCatalogue)
    if (n == Lower(g.displayName)) {
      MeshFor(g.id);
      return MeshName(g.id);
    }
  GunFamily f = GunFamily::Rifle;
  if (auto known = FamilyByName(modelName)) {
    f = *known;
  } else {
    // insert reports true only for a name not yet in the set. The lowered form is stored, so
    // spellings that differ in case share one warning; the logged text is cut to 60 characters.
    if (Warned().insert(n).second)
      engine::Log::Warning("gun model '" + std::string(modelName.substr(0, 60)) +
                           "' is unknown; showing a rifle");
  }
  Mesh(f);
  return MeshName(f);
}

// After this, an unknown name that was already reported is logged again at its next lookup.
void GunModels::ForgetWarnings() { Warned().clear(); }

engine::MeshId GunModels::MeshFor(std::string_view modelName) {
  // MeshNameFor has to run first, since it registers the mesh that FindMesh then looks up.
  return engine::MeshRenderer::FindMesh(MeshNameFor(modelName));
}

// One point per family in gun space, whatever the variant, kept by hand in step with the part
// lists. For the shotgun the barrel ends at 0.39 + 0.5 / 2 = 0.64 and the point lies 0.01 beyond
// it. Moving a barrel means changing its number here as well.
glm::vec3 GunModels::MuzzleOffset(GunFamily family) {
  switch (family) {
    case GunFamily::Pistol:
      return {0, 0.05f, 0.17f};
    case GunFamily::Rifle:
      return {0, 0.035f, 0.68f};
    case GunFamily::Smg:
      return {0, 0.035f, 0.32f};
    case GunFamily::Shotgun:
      return {0, 0.045f, 0.65f};
    case GunFamily::Sniper:
      return {0, 0.04f, 0.87f};
    case GunFamily::MachineGun:
      return {0, 0.04f, 0.79f};
    case GunFamily::GrenadeLauncher:
      return {0, 0.04f, 0.43f};
    // These have no barrel, so the offset is the model's origin.
    case GunFamily::Grenade:
    case GunFamily::MedKit:
      return {0, 0, 0};
  }
  return {0, 0, 0};
}

}  // namespace kit
