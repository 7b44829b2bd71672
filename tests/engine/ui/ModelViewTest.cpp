/*
 * Checks ModelView, a widget that shows a 3D mesh among flat UI quads. The first tests paint a
 * canvas into a UIDrawList and look at its batches: where the view falls in the order, when it is
 * left out and how a mask clips it. The last one skips painting, builds the scene directly and
 * projects the box's corners through its camera to see that the model stays in frame during a full
 * turn. Meshes come from the shared MeshLibrary, and time from the global clock, whose scale the
 * last test changes and puts back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Time.h"
#include "engine/render/MeshBuilders.h"
#include "engine/scene3d/MeshLibrary.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ModelView.h"
#include "engine/ui/RectMask.h"
#include "tests/engine/ui/UiWidgetsFixture.h"

namespace engine::enginetest {
namespace {

const glm::vec4 kViewRed{1, 0, 0, 1}, kViewBlue{0, 0, 1, 1};

// A stick a metre long along +Z, like a gun's barrel, and a tall block.
const glm::vec3 kStick{0.05f, 0.2f, 1.0f}, kBlock{0.3f, 0.5f, 0.3f};
// Registers the box on first use only. A later call with the same name keeps the first size, so a
// name must go with one size throughout.
const char* Mesh(const char* name, glm::vec3 size) {
  if (!MeshLibrary::Instance().Has(name)) MeshLibrary::Instance().Register(name, MakeBox(size));
  return name;
}
const char* StickMesh() { return Mesh("test_stick", kStick); }

class ModelViewTest : public UiTest {
 protected:
  // Backdrop, model, then a button-like rect over part of it: siblings in that order.
  ModelView* MakeShop(Transform* parent, const std::string& mesh) {
    MakeImage("Backdrop", parent, {0, 0}, {600, 300}, kViewRed);
    auto* view = MakeRect("Model", parent, {0, 0}, {560, 280})->AddComponent<ModelView>();
    view->mesh = mesh;
    // Spans x from 220 to 280, so it lies over the right end of the model, which also ends at 280.
    MakeImage("Button", parent, {250, 0}, {60, 100}, kViewBlue);
    return view;
  }
};

TEST_F(ModelViewTest, ViewSitsBetweenTheWidgetsBeforeAndAfterIt) {
  Canvas* c = MakeCanvas();
  MakeShop(c->transform(), StickMesh());
  UIDrawList list = Paint();
  // The same texture on both sides would merge into one batch if the view did not cut it.
  ASSERT_EQ(list.batches.size(), 3u);
  // A view of -1 marks a batch of quads. Other values index list.views, and such a batch carries
  // no indices of its own.
  EXPECT_EQ(list.batches[0].view, -1);
  EXPECT_EQ(list.batches[1].view, 0);
  EXPECT_EQ(list.batches[1].indexCount, 0u);
  EXPECT_EQ(list.batches[2].view, -1);
  // Goes from the batch to its first index and on to that vertex. Blue shows that the button, not
  // the backdrop, comes after the view.
  EXPECT_EQ(list.vertices[list.indices[list.batches[2].firstIndex]].color, kViewBlue);
  ASSERT_EQ(list.views.size(), 1u);
  // The view is centred and 560x280, so its top-left corner is at (-280, 140) in canvas units,
  // where y points up.
  const glm::vec2 lo = Px(-280, 140);
  EXPECT_EQ(list.views[0].rect, glm::vec4(lo.x, lo.y, 560, 280));
  ASSERT_NE(list.views[0].scene, nullptr);
  EXPECT_EQ(list.views[0].scene->meshes.size(), 1u);

  // Quads added after a view never join the batch before it.
  list.AddRect({0, 0, 4, 4}, kViewBlue);
  // The last batch is the button's, made of quads, so this rect joins it. The view and the rect
  // after it then each open a batch, making five.
  EXPECT_EQ(list.batches.size(), 3u) << "merges with the last quad batch";
  list.AddView({0, 0, 10, 10}, list.views[0].scene);
  list.AddRect({0, 0, 4, 4}, kViewBlue);
  EXPECT_EQ(list.batches.size(), 5u);
  list.Clear();
  EXPECT_TRUE(list.views.empty());
}

TEST_F(ModelViewTest, NothingIsPaintedForAnUnknownMeshAHiddenGroupOrNoArea) {
  struct Case {
    const char* what;
    const char* mesh;
    float groupAlpha;
    glm::vec2 size;
  };
  // Each case spoils one condition and leaves the others as in the test above, where a view is
  // painted.
  for (const Case& k : {Case{"unknown mesh", "no_such_mesh", 1.0f, {560, 280}},
                        Case{"empty mesh name", "", 1.0f, {560, 280}},
                        Case{"faded group", StickMesh(), 0.0f, {560, 280}},
                        Case{"no area", StickMesh(), 1.0f, {0, 280}}}) {
    SCOPED_TRACE(k.what);
    // Clears the canvas of the previous case, which would otherwise be painted as well.
    World::Instance().Reset();
    Canvas* c = MakeCanvas();
    c->gameObject()->AddComponent<CanvasGroup>()->alpha = k.groupAlpha;
    ModelView* view = MakeShop(c->transform(), k.mesh);
    view->transform()->rect.sizeDelta = k.size;
    const UIDrawList list = Paint();
    EXPECT_TRUE(list.views.empty());
    // Quads may still be there, since the backdrop and button do not depend on the mesh. Only view
    // batches are ruled out.
    for (const UIBatch& b : list.batches) EXPECT_EQ(b.view, -1);
  }
}

TEST_F(ModelViewTest, AMaskAboveClipsTheView) {
  Canvas* c = MakeCanvas();
  GameObject* mask = MakeRect("Mask", c->transform(), {0, 0}, {200, 100});
  mask->AddComponent<RectMask>();
  auto* view = MakeRect("Model", mask->transform(), {0, 0}, {560, 280})->AddComponent<ModelView>();
  view->mesh = StickMesh();
  const UIDrawList list = Paint();
  ASSERT_EQ(list.batches.size(), 1u);
  EXPECT_TRUE(list.batches[0].clip);
  // The clip rect is the mask's 200x100, not the larger 560x280 of the view.
  const glm::vec2 lo = Px(-100, 50);
  EXPECT_EQ(list.batches[0].clipRect, glm::vec4(lo.x, lo.y, 200, 100));
}

// Where a box model's corners land on the view, in normalised coordinates.
struct Projected {
  // Starts inside out, so the first corner replaces both bounds.
  glm::vec3 lo{1e9f}, hi{-1e9f};
  glm::vec3 front, back;  // the +Z and -Z ends
};
// Takes the box as centred on its origin, with corners at plus and minus half its size. Checking
// the eight corners is enough for the bounds, because a box in front of the camera projects to no
// point beyond them.
Projected Project(const Scene3D& s, glm::vec3 size) {
  const MeshDraw& d = s.meshes.at(0);
  const glm::mat4 m = s.camera.projection * s.camera.view * d.model;
  auto at = [&](glm::vec3 p) {
    const glm::vec4 c = m * glm::vec4(p, 1.0f);
    // Dividing by w turns clip coordinates into the -1 to 1 range that the tests compare against.
    return glm::vec3(c) / c.w;
  };
  const glm::vec3 h = size * 0.5f;
  Projected out;
  for (float x : {-h.x, h.x})
    for (float y : {-h.y, h.y})
      for (float z : {-h.z, h.z}) {
        const glm::vec3 p = at({x, y, z});
        out.lo = glm::min(out.lo, p);
        out.hi = glm::max(out.hi, p);
      }
  out.front = at({0, 0, h.z});
  out.back = at({0, 0, -h.z});
  return out;
}

TEST_F(ModelViewTest, TheModelStartsSideOnFillsTheViewAndStaysInsideAsItTurns) {
  GameObject* g = GameObject::Create("Model");
  auto* view = g->AddComponent<ModelView>();
  view->turnSpeed = 30.0f;
  // The shop freezes the level: the model turns on the real clock all the same.
  Time::SetTimeScale(0.0f);
  struct Case {
    const char* mesh;
    glm::vec3 size;
    glm::vec2 rect;
  };
  for (const Case& k :
       {Case{"test_stick", kStick, {560, 300}}, Case{"test_stick", kStick, {300, 400}},
        Case{"test_block", kBlock, {560, 300}}}) {
    SCOPED_TRACE(std::string(k.mesh) + " in " + std::to_string(int(k.rect.x)) + "x" +
                 std::to_string(int(k.rect.y)));
    view->mesh = Mesh(k.mesh, k.size);
    // Each case starts from the same pose, without what rounding the previous turn left behind.
    view->ResetTurn();
    const Projected start = Project(*view->BuildScene(k.rect), k.size);
    EXPECT_GT(start.front.x, start.back.x) << "the +Z end to the right, straight on";
    const glm::vec3 span = start.hi - start.lo;
    // The visible range is 2 wide, from -1 to 1, so the longer side must cover over 70 percent of
    // it.
    EXPECT_GT(std::max(span.x, span.y), 1.4f) << "most of the view";
    // 48 steps of 0.25 s at 30 degrees per second make 360 degrees. The poses checked run from 0
    // to 352.5.
    for (int step = 0; step < 48; ++step) {
      const Projected p = Project(*view->BuildScene(k.rect), k.size);
      EXPECT_GE(p.lo.x, -1.0f);
      EXPECT_LE(p.hi.x, 1.0f);
      EXPECT_GE(p.lo.y, -1.0f);
      EXPECT_LE(p.hi.y, 1.0f);
      EXPECT_GT(p.lo.z, -1.0f) << "inside the near plane";
      EXPECT_LT(p.hi.z, 1.0f) << "inside the far plane";
      Time::Advance(0.25f);  // 7.5 degrees
    }
  }
  // The angle wraps to about 0 instead of reaching 360. The tolerance allows for rounding over the
  // many small steps.
  EXPECT_NEAR(view->TurnDegrees(), 0.0f, 0.01f) << "a whole turn in 12 s";
  Time::Advance(0.25f);
  EXPECT_NEAR(view->TurnDegrees(), 7.5f, 0.01f);
  // Shown again: straight on.
  view->ResetTurn();
  // Compared exactly, as a reset leaves no rounding behind.
  EXPECT_EQ(view->TurnDegrees(), 0.0f);
  // The time scale is global, so it has to go back to 1 for the tests that follow.
  Time::SetTimeScale(1.0f);
}

}  // namespace
}  // namespace engine::enginetest
