/*
 * Checks the jointed soldier figure by looking at its named parts after some frames have run:
 * where they stand, which mesh, colour and texture they carry, and how poses and death move them.
 * Fields are set before Frames runs, because the parts and poses examined are the ones those
 * frames produced. Renderer, Top and At turn a part name into its renderer, its highest world
 * point and its world position. Frames run at 60 a second, so 18 of them are 0.3 s.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRegistry.h"
#include "engine/res/FieldReader.h"
#include "engine/scene3d/MeshRenderer.h"
#include "kit/npc/CharacterDamage.h"
#include "kit/npc/NpcAI.h"
#include "kit/visual/SoldierFigure.h"
#include "tests/support/WorldFixture.h"

namespace kit {
namespace {

class SoldierFigureTest : public testsupport::WorldFixture {
 protected:
  SoldierFigure* Make(glm::vec3 at = {0, 0, 0}) {
    auto* g = engine::GameObject::Create("Soldier");
    g->transform()->localPosition = at;
    return g->AddComponent<SoldierFigure>();
  }
  // Gives null both for a part that was not built and for one without a renderer, so a test can
  // assert on the result before using it.
  static engine::MeshRenderer* Renderer(SoldierFigure* f, const char* part) {
    auto* g = f->Part(part);
    return g ? g->GetComponent<engine::MeshRenderer>() : nullptr;
  }
  // World-space top of a part's mesh.
  static float Top(SoldierFigure* f, const char* part) {
    // Takes the highest of the eight corners of the mesh bounds after the model matrix, so a part
    // that has tipped over is measured as it lies; boundsMax.y alone would be right only for an
    // upright part. The part must exist and its mesh must be registered.
    auto* mr = Renderer(f, part);
    const engine::MeshEntry* e = engine::MeshRegistry::Global().Get(mr->meshId());
    float top = -1e9f;
    const glm::mat4 m = mr->ModelMatrix();
    for (float x : {e->boundsMin.x, e->boundsMax.x})
      for (float y : {e->boundsMin.y, e->boundsMax.y})
        for (float z : {e->boundsMin.z, e->boundsMax.z})
          top = std::max(top, (m * glm::vec4(x, y, z, 1)).y);
    return top;
  }
  static glm::vec3 At(SoldierFigure* f, const char* part) {
    return f->Part(part)->transform()->position();
  }
};

TEST_F(SoldierFigureTest, BuildsAPersonSizedBodyWithAGun) {
  SoldierFigure* f = Make({5, 0, 3});
  Frames(2);
  for (const char* part : {"Hips", "Torso", "Head", "Helmet", "ArmL", "ForearmL", "ArmR",
                           "ForearmR", "LegL", "ShinL", "LegR", "ShinR", "Gun"}) {
    SCOPED_TRACE(part);
    ASSERT_NE(Renderer(f, part), nullptr);
    EXPECT_TRUE(Renderer(f, part)->isActiveAndEnabled());
  }
  // Accepts a helmet top between 1.79 and 1.95.
  EXPECT_NEAR(Top(f, "Helmet"), 1.87f, 0.08f);
  EXPECT_GT(At(f, "Head").y, At(f, "Torso").y);
  EXPECT_GT(At(f, "Torso").y, At(f, "ShinL").y);
  // Left is left: +X is the figure's right.
  EXPECT_LT(At(f, "ArmL").x, 5.0f);
  EXPECT_GT(At(f, "ArmR").x, 5.0f);
  // The gun is held in front at the hands.
  EXPECT_GT(At(f, "Gun").z, 3.1f);
  // The hand has no part of its own here: it is the point 0.29 below the forearm's origin in the
  // forearm's own space. The w of 1 makes the matrix apply its translation too.
  const glm::vec3 hand =
      glm::vec3(Renderer(f, "ForearmR")->gameObject()->transform()->LocalToWorld() *
                glm::vec4(0, -0.29f, 0, 1));
  EXPECT_LT(glm::length(hand - At(f, "Gun")), 0.15f);
  // Boots reach the ground and no lower.
  float lowest = 1e9f;
  // Samples the middle of each shin mesh's underside, which is enough while the idle legs hang
  // straight.
  for (const char* shin : {"ShinL", "ShinR"}) {
    auto* mr = Renderer(f, shin);
    const engine::MeshEntry* e = engine::MeshRegistry::Global().Get(mr->meshId());
    lowest = std::min(lowest, (mr->ModelMatrix() * glm::vec4(0, e->boundsMin.y, 0, 1)).y);
  }
  EXPECT_NEAR(lowest, 0.0f, 0.04f);
}

TEST_F(SoldierFigureTest, FactionAndOverridesChooseTheLook) {
  struct Case {
    const char* name;
    int aiFaction;  // 0: no NpcAI
    bool aiZombie;
    // 0 leaves the choice to NpcAI. In "field wins" the 1 here beats the AI's 3 and gives "camo"
    // instead of "camo_red".
    int fieldFaction;
    // Alpha 0 means no colour override; with alpha above 0 the torso takes this colour and drops
    // its texture.
    glm::vec4 body;
    const char* texture;
    bool helmet, gun;
  } cases[] = {
      {"ally by ai", 1, false, 0, glm::vec4(0), "camo", true, true},
      {"enemy by ai", 3, false, 0, glm::vec4(0), "camo_red", true, true},
      {"no ai is an enemy", 0, false, 0, glm::vec4(0), "camo_red", true, true},
      {"field wins", 3, false, 1, glm::vec4(0), "camo", true, true},
      {"zombie", 3, true, 0, glm::vec4(0), "rags", false, false},
      {"plain colour", 1, false, 0, {0.2f, 0.3f, 0.9f, 1}, "", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Clean();
    auto* g = engine::GameObject::Create("Soldier");
    if (c.aiFaction) {
      auto* ai = g->AddComponent<NpcAI>();
      ai->factionNum = c.aiFaction;
      ai->zombie = c.aiZombie;
      ai->firstWaypoint = 0;
    }
    // The fields are filled in after AddComponent but before the first frame, so the figure has to
    // pick its look when that frame runs, not while it is being added.
    auto* f = g->AddComponent<SoldierFigure>();
    f->faction = c.fieldFaction;
    f->bodyColor = c.body;
    Frames(1);
    EXPECT_EQ(Renderer(f, "Torso")->texture, c.texture);
    if (c.body.a > 0) {
      EXPECT_EQ(Renderer(f, "Torso")->color, c.body);
    }
    EXPECT_EQ(f->Part("Helmet") != nullptr, c.helmet);
    EXPECT_EQ(f->Part("Gun") != nullptr, c.gun);
    // Skin is not the uniform.
    EXPECT_NE(Renderer(f, "Head")->color, Renderer(f, "Torso")->color);
    EXPECT_TRUE(Renderer(f, "Head")->texture.empty());
  }
}

TEST_F(SoldierFigureTest, PosesMoveTheRightParts) {
  // The figures stand apart along X but share z = 0, so a knee's world z is directly its swing
  // from the hip line.
  SoldierFigure* idle = Make({0, 0, 0});
  SoldierFigure* walk = Make({3, 0, 0});
  walk->pose = NpcPose::Walk;
  SoldierFigure* shoot = Make({6, 0, 0});
  shoot->pose = NpcPose::Shoot;
  Frames(30);
  EXPECT_EQ(idle->shownPose(), NpcPose::Idle);
  // Idle legs hang straight; walking legs swing back and forth.
  EXPECT_NEAR(At(idle, "ShinL").z, 0.0f, 0.02f);
  // The start values lie beyond any real position, so the first sample replaces both. Sixty frames
  // then cover one second of walking.
  float minZ = 1e9f, maxZ = -1e9f;
  for (int i = 0; i < 60; ++i) {
    Frames(1);
    minZ = std::min(minZ, At(walk, "ShinL").z);
    maxZ = std::max(maxZ, At(walk, "ShinL").z);
  }
  EXPECT_GT(maxZ - minZ, 0.25f) << "the knee travels with the stride";
  // Shooting raises the gun to the shoulder.
  EXPECT_GT(At(shoot, "Gun").y, At(idle, "Gun").y + 0.12f);
  // Switching back to idle settles the legs again.
  walk->pose = NpcPose::Idle;
  Frames(60);
  EXPECT_NEAR(At(walk, "ShinL").z, 0.0f, 0.03f);
}

TEST_F(SoldierFigureTest, DyingSoldierFallsToTheGroundInAboutHalfASecond) {
  auto* g = engine::GameObject::Create("Soldier");
  auto* ai = g->AddComponent<NpcAI>();
  ai->firstWaypoint = 0;
  auto* dmg = g->AddComponent<CharacterDamage>();
  auto* f = g->AddComponent<SoldierFigure>();
  Frames(5);
  // Measured before the hit, to show that the low head height further down comes from the fall and
  // not from a figure that was short all along.
  const float standing = Top(f, "Head");
  EXPECT_GT(standing, 1.6f);
  dmg->ApplyDamage(1000.0f, {0, 0, 1}, {0, 0, -5}, nullptr, true, false);
  Frames(18);  // 0.3 s: on the way down
  EXPECT_EQ(f->shownPose(), NpcPose::Die);
  EXPECT_GT(f->fallen(), 0.3f);
  EXPECT_LT(f->fallen(), 1.0f);
  Frames(24);  // 0.7 s in all
  // An exact comparison: the fall has to stop at 1, not creep towards it or run past it.
  EXPECT_EQ(f->fallen(), 1.0f);
  EXPECT_LT(Top(f, "Head"), 0.5f) << "lying on the ground";
  float lowest = 1e9f;
  // At gives the parts' origins, not their undersides, so this catches a body whose joints drop
  // below the ground at y = 0.
  for (const char* part : {"Torso", "Head", "Hips"}) lowest = std::min(lowest, At(f, part).y);
  EXPECT_GT(lowest, 0.0f) << "not sunk into it";
}

TEST_F(SoldierFigureTest, ReadsItsFieldsAndRebuilds) {
  const auto entry = nlohmann::json::parse(
      R"({"faction": 1, "gun": "Longbow L-88", "height": 1.6, "pose": "Shoot",
          "skinColor": [0.3, 0.2, 0.1, 1]})");
  engine::ContentErrors errors;
  // The reader keeps track of the keys that were asked for. An empty UnreadFields afterwards shows
  // that Read consumed every key in the entry, so a key it ignored would fail here.
  engine::FieldReader r(entry, "test", errors);
  SoldierFigure* f = Make();
  f->Read(r);
  EXPECT_TRUE(errors.list.empty());
  EXPECT_TRUE(r.UnreadFields().empty());
  Frames(2);
  EXPECT_EQ(f->shownPose(), NpcPose::Shoot);
  // The gun is given by its display name and has to resolve to the same mesh as weapon number 8.
  EXPECT_EQ(Renderer(f, "Gun")->mesh, GunModels::MeshNameFor(8));
  EXPECT_EQ(Renderer(f, "Head")->color, glm::vec4(0.3f, 0.2f, 0.1f, 1));
  EXPECT_NEAR(Top(f, "Helmet"), 1.6f, 0.1f);

  f->gun = "none";
  // The figure was already built with a gun, so the changed field is followed by an explicit
  // Rebuild.
  f->Rebuild();
  Frames(2);
  EXPECT_EQ(f->Part("Gun"), nullptr);
  // The parts hang below a single child of the figure's object; a rebuild that left the old set in
  // place would make this 2.
  EXPECT_EQ(f->gameObject()->transform()->childCount(), 1) << "the old parts are gone";
}

}  // namespace
}  // namespace kit
