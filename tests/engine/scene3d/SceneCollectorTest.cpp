/*
 * Builds small worlds and checks what CollectScene copies from them into a Scene3D: the main
 * camera's matrices, the visible meshes with their materials, and the sky, fog and light settings.
 * The fixture's helpers create cameras and renderers, Collect takes a fresh snapshot, and DrawsAt
 * finds a draw again by its position, since the tests do not rely on names in the result. Without
 * a usable main camera the snapshot is disabled and holds no meshes, so a test that expects draws
 * creates a camera first.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/MeshRegistry.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/RenderSettings.h"
#include "engine/scene3d/SceneCollector.h"
#include "tests/support/WorldFixture.h"

namespace engine {
namespace {

// Compares element by element, as matrices built by different chains of multiplications differ in
// their last digits. glm indexes the column first, then the row.
bool MatNear(const glm::mat4& a, const glm::mat4& b, float eps = 1e-4f) {
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r)
      if (std::abs(a[c][r] - b[c][r]) > eps) return false;
  return true;
}

class SceneCollect : public testsupport::WorldFixture {
 protected:
  // A main camera at the origin looking down +Z.
  Camera* MakeCamera(const char* tag = "MainCamera") {
    auto* g = GameObject::Create("Cam");
    g->SetTag(tag);
    return g->AddComponent<Camera>();
  }
  // With no parent the local position is also the world position, which is what the calls to
  // DrawsAt rely on.
  MeshRenderer* MakeRenderer(const char* name, glm::vec3 at, Transform* parent = nullptr) {
    auto* g = GameObject::Create(name, parent);
    g->transform()->localPosition = at;
    return g->AddComponent<MeshRenderer>();
  }
  // The aspect ratio is fixed here; a test that compares projection matrices has to use the same
  // 16:9.
  Scene3D Collect() {
    Scene3D s;
    CollectScene(World::Instance(), s, 16.0f / 9.0f);
    return s;
  }
  // The draws whose model matrix puts the mesh centre at `p`.
  static int DrawsAt(const Scene3D& s, glm::vec3 p) {
    int n = 0;
    // The fourth column of a model matrix is its translation. A renderer's offset is part of that,
    // so a mesh with an offset is found at the shifted place and not at its object's position.
    for (auto& d : s.meshes)
      if (glm::length(glm::vec3(d.model[3]) - p) < 1e-3f) ++n;
    return n;
  }
};

// Tag, component and object must all be right for a camera to count. Each faulty row breaks
// exactly one of the three.
TEST_F(SceneCollect, MainCameraIsTheEnabledTaggedOne) {
  struct Case {
    const char* name;
    const char* tag;
    bool componentEnabled;
    bool objectActive;
    bool drawn;
  } cases[] = {
      {"tagged", "MainCamera", true, true, true},
      {"untagged", "Untagged", true, true, false},
      {"disabled", "MainCamera", false, true, false},
      {"inactive object", "MainCamera", true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the previous row's objects, since a working camera left over from "tagged" would make
    // the rows after it draw.
    Clean();
    MakeRenderer("Box", {0, 0, 5});
    Camera* cam = MakeCamera(c.tag);
    cam->SetEnabled(c.componentEnabled);
    cam->gameObject()->SetActive(c.objectActive);
    EXPECT_EQ(Camera::main() != nullptr, c.drawn);
    const Scene3D s = Collect();
    EXPECT_EQ(s.enabled, c.drawn);
    // The box stands 5 units in front of the camera, so the camera is the one thing that can keep
    // it out of the list.
    EXPECT_EQ(s.meshes.empty(), !c.drawn);
  }
}

TEST_F(SceneCollect, CameraMatricesComeFromTheMainCamera) {
  // A decoy, created first and placed far away, so that taking the first camera instead of the
  // tagged one gives a wrong position.
  MakeCamera("Untagged")->transform()->localPosition = {50, 50, 50};
  Camera* cam = MakeCamera();
  cam->transform()->localPosition = {1, 2, 3};
  cam->transform()->SetLocalEulerAngles({0, 90, 0});
  cam->fieldOfView = 50.0f;
  const Scene3D s = Collect();
  ASSERT_TRUE(s.enabled);
  EXPECT_LT(glm::length(s.camera.position - glm::vec3(1, 2, 3)), 1e-5f);
  EXPECT_TRUE(MatNear(s.camera.view, cam->ViewMatrix()));
  EXPECT_TRUE(MatNear(s.camera.projection, cam->ProjectionMatrix(16.0f / 9.0f)));
}

// Seven renderers are made and two may be drawn, Child and Plain. The others are ruled out by a
// disabled component, an inactive object, an inactive parent, zero alpha and destruction.
TEST_F(SceneCollect, OnlyActiveEnabledRenderersWithTheirModelMatrices) {
  MakeCamera();
  // Parent turned and scaled: the child's matrix is the parent's times its own, then the
  // renderer's offset and size.
  auto* parent = GameObject::Create("Parent");
  parent->transform()->localPosition = {0, 0, 10};
  parent->transform()->SetLocalEulerAngles({0, 30, 0});
  parent->transform()->localScale = glm::vec3(2.0f);
  MeshRenderer* child = MakeRenderer("Child", {1, 0, 0}, parent->transform());
  child->offset = {0, 0.5f, 0};
  child->size = {1, 3, 1};

  MeshRenderer* plain = MakeRenderer("Plain", {-2, 0, 8});
  MeshRenderer* disabled = MakeRenderer("Disabled", {2, 0, 8});
  disabled->SetEnabled(false);
  MeshRenderer* inactive = MakeRenderer("Inactive", {3, 0, 8});
  inactive->gameObject()->SetActive(false);
  auto* hiddenParent = GameObject::Create("HiddenParent");
  MakeRenderer("UnderHidden", {4, 0, 8}, hiddenParent->transform());
  hiddenParent->SetActive(false);
  MeshRenderer* invisible = MakeRenderer("Invisible", {5, 0, 8});
  invisible->color.a = 0.0f;
  MeshRenderer* destroyed = MakeRenderer("Destroyed", {6, 0, 8});
  Destroy(destroyed->gameObject());
  // Runs a frame between the Destroy call and the snapshot, so the destruction has been carried
  // out by then.
  Frames(1);

  const Scene3D s = Collect();
  ASSERT_EQ(s.meshes.size(), 2u);
  EXPECT_EQ(DrawsAt(s, {-2, 0, 8}), 1);
  // Offset comes before size in the product, so size does not stretch the offset: 0.5 up, doubled
  // by the parent's scale, is 1 unit in the world. In the other order it would be 0.5 * 3 * 2 = 3.
  const glm::mat4 expected = glm::scale(
      glm::translate(parent->transform()->LocalToWorld() * child->transform()->LocalMatrix(),
                     {0, 0.5f, 0}),
      {1, 3, 1});
  int matched = 0;
  for (auto& d : s.meshes)
    if (MatNear(d.model, expected)) ++matched;
  EXPECT_EQ(matched, 1);
  // No mesh name was set on these renderers, so this also fixes "box" as the default.
  EXPECT_EQ(s.meshes[0].mesh, MeshRenderer::FindMesh("box"));

  // Coming back on is seen at once.
  disabled->SetEnabled(true);
  inactive->gameObject()->SetActive(true);
  plain->gameObject()->SetActive(false);
  const Scene3D again = Collect();
  // Child, Disabled and Inactive make three. Plain has just been switched off, and the rest are
  // still ruled out.
  EXPECT_EQ(again.meshes.size(), 3u);
  EXPECT_EQ(DrawsAt(again, {-2, 0, 8}), 0);
}

// Culling has to go by a mesh's bounds and not by its centre. The wide floor is centred at x = -40
// but is 70 wide, so it reaches x = -5 and runs from z = -25 to 45, into the view.
TEST_F(SceneCollect, RenderersOutsideTheViewAreLeftOut) {
  // A far clip of 100 puts the object at z = 150 out of range, although it is straight ahead.
  MakeCamera()->farClip = 100.0f;
  struct Case {
    const char* name;
    glm::vec3 at;
    glm::vec3 scale;
    bool drawn;
  } cases[] = {
      {"ahead", {0, 0, 10}, {1, 1, 1}, true},
      {"behind", {0, 0, -10}, {1, 1, 1}, false},
      {"far left", {-60, 0, 10}, {1, 1, 1}, false},
      {"beyond far clip", {0, 0, 150}, {1, 1, 1}, false},
      // Its centre is out of view, its edge is not.
      {"wide floor off to the side", {-40, 0, 10}, {70, 1, 70}, true},
      {"straddling the camera", {0, 0, 0}, {1, 1, 1}, true},
  };
  for (const Case& c : cases) {
    MakeRenderer(c.name, c.at)->transform()->localScale = c.scale;
  }
  const Scene3D s = Collect();
  // Rows are told apart by position alone, so no two may share one. The count must be exactly 1,
  // which also catches a mesh that is drawn twice.
  for (const Case& c : cases) EXPECT_EQ(DrawsAt(s, c.at), c.drawn ? 1 : 0) << c.name;
}

// One renderer with each material field set, and one whose mesh name is unknown and which must be
// skipped without disturbing the first.
TEST_F(SceneCollect, MaterialsAndUnknownMeshes) {
  MakeCamera();
  MeshRenderer* crate = MakeRenderer("Crate", {0, 0, 5});
  crate->texture = "crate";
  crate->color = {0.5f, 0.6f, 0.7f, 1.0f};
  crate->uvScale = {2, 3};
  crate->unlit = true;
  crate->emissive = {0.1f, 0.2f, 0.3f};
  MeshRenderer* ghost = MakeRenderer("Ghost", {1, 0, 5});
  ghost->mesh = "no such mesh";
  std::vector<std::string> warnings;
  Log::SetObserver([&](Log::Level l, std::string_view t) {
    if (l == Log::Level::Warning) warnings.emplace_back(t);
  });
  const Scene3D s = Collect();
  // A second snapshot stands for the next frame: it meets the unknown mesh again and must not warn
  // again.
  Collect();
  ASSERT_EQ(s.meshes.size(), 1u);
  const Material& m = s.meshes[0].material;
  // Shows that "crate" was found, since a name that is not known falls back to the white texture.
  EXPECT_NE(m.texture, kWhiteTexture);
  EXPECT_EQ(m.color, crate->color);
  EXPECT_EQ(m.uvScale, glm::vec2(2, 3));
  EXPECT_TRUE(m.unlit);
  EXPECT_EQ(m.emissive, glm::vec3(0.1f, 0.2f, 0.3f));
  // The unknown mesh is reported once, not every frame.
  int ghostWarnings = 0;
  // Counts only warnings that contain the mesh name, so an unrelated warning does not fail the
  // test.
  for (auto& w : warnings) ghostWarnings += w.find("no such mesh") != std::string::npos;
  EXPECT_EQ(ghostWarnings, 1);
}

// Among several RenderSettings the one enabled last is used, and with none enabled the defaults
// apply.
TEST_F(SceneCollect, RenderSettingsLastEnabledWinsElseDefaults) {
  MakeCamera();
  const Scene3D plain = Collect();
  EXPECT_TRUE(plain.sky.enabled) << "a level without settings still has a sky";
  EXPECT_FALSE(plain.fog.enabled);

  auto* a = GameObject::Create("A")->AddComponent<RenderSettings>();
  a->fog.enabled = true;
  a->fog.color = {1, 0, 0};
  auto* b = GameObject::Create("B")->AddComponent<RenderSettings>();
  b->fog.enabled = true;
  b->fog.color = {0, 1, 0};
  b->light.direction = {0, -1, 0};
  b->sky.top = {0.1f, 0.2f, 0.3f};
  EXPECT_EQ(RenderSettings::Current(), b);
  Scene3D s = Collect();
  EXPECT_EQ(s.fog.color, glm::vec3(0, 1, 0));
  EXPECT_EQ(s.sky.top, glm::vec3(0.1f, 0.2f, 0.3f));
  // Sky settings hold no such direction of their own in this test; it is taken over from the
  // light, so shading and the visible sun agree.
  EXPECT_EQ(s.sky.sunDirection, glm::vec3(0, -1, 0)) << "the sun disc follows the light";

  // Switching off the later one falls back to the earlier one, which was enabled all along.
  b->SetEnabled(false);
  EXPECT_EQ(RenderSettings::Current(), a);
  EXPECT_EQ(Collect().fog.color, glm::vec3(1, 0, 0));
  Destroy(a->gameObject());
  Frames(1);
  // B still exists but is disabled, so with A gone there are no current settings, and a caller has
  // to be ready for null.
  EXPECT_EQ(RenderSettings::Current(), nullptr);
}

}  // namespace
}  // namespace engine
