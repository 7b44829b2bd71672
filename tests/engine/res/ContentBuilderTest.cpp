/*
 * Builds game objects from JSON scene and template files and checks the result in the live world.
 * A test writes its files, loads the scene or instantiates the template, and then looks at fields,
 * references between objects, or the order of recorded component calls. Logged errors are checked
 * too, since a wrong entry may show up only there.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "tests/engine/res/ContentTest.h"

namespace engine::enginetest {
namespace {

using Strings = std::vector<std::string>;

// Registers one scene, "Level", and the builder that reads scenes from files. The base SetUp runs
// first.
class ContentBuildTest : public ContentTest {
 protected:
  void SetUp() override {
    ContentTest::SetUp();
    SceneManager::SetBuildList({"Level"});
    SceneManager::SetBuilder(BuildSceneFromFile);
  }
  // Loads the scene file "Level" written by the test.
  void LoadLevel(const std::string& json) {
    // The file must be written before the load, which reads it at once. ASSERT_TRUE leaves only
    // this helper, so the test body goes on after a failed load.
    WriteScene("Level", json);
    ASSERT_TRUE(SceneManager::LoadNow("Level"));
  }
};

bool Near(const glm::vec3& a, const glm::vec3& b) {
  // Rotations and scales go through float arithmetic, so vectors are compared per component within
  // 0.0001.
  return glm::all(glm::epsilonEqual(a, b, 1e-4f));
}

TEST_F(ContentBuildTest, SceneEntriesSetTheObjectAndItsComponentsFields) {
  LoadLevel(R"({"scene": "Level", "objects": [
    {"name": "Player", "tag": "Player", "layer": 8, "position": [1, 2, 3],
     "rotation": [0, 90, 0], "scale": [2, 2, 2],
     "rect": {"anchor": "topleft", "pos": [10, -20], "size": [300, 40]},
     "comment": "content notes are allowed",
     "components": [
       {"type": "FieldsProbe", "count": 7, "speed": 2.5, "label": "hero", "armed": true,
        "offset": [0, 1.5, 0], "tint": [1, 0.5, 0.25, 1], "steps": [1, 2, 3], "gait": "Run",
        "comment": "so are component notes"}]},
    {"name": "Second"}]})");
  // No errors also means that the "comment" entries, on an object and on a component, were
  // accepted.
  EXPECT_EQ(errors, Strings{});
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Level");
  ASSERT_EQ(World::Instance().ActiveScene().rootCount(), 2);

  GameObject* player = GameObject::Find("Player");
  ASSERT_NE(player, nullptr);
  EXPECT_TRUE(player->CompareTag("Player"));
  EXPECT_EQ(player->layer(), 8);
  const Transform* t = player->transform();
  EXPECT_TRUE(Near(t->localPosition, {1, 2, 3}));
  // A turn of 90 degrees about y takes the forward direction from +z to +x.
  EXPECT_TRUE(Near(t->forward(), {1, 0, 0}));
  EXPECT_TRUE(Near(t->localScale, {2, 2, 2}));
  // "topleft" sets both anchors and the pivot to (0, 1), so y is counted from the bottom up.
  // Position and size are taken over as written.
  EXPECT_EQ(t->rect.anchorMin, glm::vec2(0, 1));
  EXPECT_EQ(t->rect.anchorMax, glm::vec2(0, 1));
  EXPECT_EQ(t->rect.pivot, glm::vec2(0, 1));
  EXPECT_EQ(t->rect.anchoredPosition, glm::vec2(10, -20));
  EXPECT_EQ(t->rect.sizeDelta, glm::vec2(300, 40));

  auto* f = player->GetComponent<FieldsProbe>();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->count, 7);
  EXPECT_FLOAT_EQ(f->speed, 2.5f);
  EXPECT_EQ(f->label, "hero");
  EXPECT_TRUE(f->armed);
  EXPECT_EQ(f->offset, glm::vec3(0, 1.5f, 0));
  EXPECT_EQ(f->tint, glm::vec4(1, 0.5f, 0.25f, 1));
  EXPECT_EQ(f->steps, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(f->gait, Gait::Run);
}

// A plain path starts at the template's root, one beginning with "./" at the object that holds the
// component, and one beginning with "/" at the roots of the scene.
TEST_F(ContentBuildTest, TemplateReferencesResolveRelativeOwnAndAbsolute) {
  GameObject* base = GameObject::Create("Base");
  // Flag is not part of the template. It has to be in the scene for the absolute path "/Base/Flag"
  // to find it.
  GameObject* flag = GameObject::Create("Flag", base->transform());
  WriteTemplate("Units/Tank", R"({"name": "Tank",
    "components": [{"type": "LinkProbe", "target": "Turret/Gun", "fields": "Turret",
                    "list": ["Turret", "Turret/Gun", "."]}],
    "children": [{"name": "Turret",
      "components": [{"type": "FieldsProbe", "count": 1},
                     {"type": "LinkProbe", "target": "./Gun", "fields": "./"}],
      "children": [{"name": "Gun",
        "components": [{"type": "LinkProbe", "target": "/Base/Flag"}]}]}]})");
  GameObject* tank = Resources::Instantiate("Units/Tank");
  ASSERT_NE(tank, nullptr);
  EXPECT_EQ(errors, Strings{});

  GameObject* turret = tank->transform()->Find("Turret")->gameObject();
  GameObject* gun = tank->transform()->Find("Turret/Gun")->gameObject();
  auto* top = tank->GetComponent<LinkProbe>();
  EXPECT_EQ(top->target.get(), gun);
  // The path names an object, but the field wants a FieldsProbe, so the reference ends up at that
  // component on the Turret.
  EXPECT_EQ(top->fields.get(), turret->GetComponent<FieldsProbe>());
  ASSERT_EQ(top->list.size(), 3u);
  EXPECT_EQ(top->list[0].get(), turret);
  EXPECT_EQ(top->list[1].get(), gun);
  // A single "." means the object itself, here the root.
  EXPECT_EQ(top->list[2].get(), tank);

  auto* mid = turret->GetComponent<LinkProbe>();
  EXPECT_EQ(mid->target.get(), gun);
  EXPECT_EQ(mid->fields.get(), turret->GetComponent<FieldsProbe>());
  EXPECT_EQ(gun->GetComponent<LinkProbe>()->target.get(), flag);

  // Each instance resolves within itself.
  GameObject* other = Resources::Instantiate("Units/Tank", base->transform());
  ASSERT_NE(other, nullptr);
  // Two tanks now exist with the same names inside; the second must point at its own Gun and not
  // at the first one's.
  EXPECT_EQ(other->GetComponent<LinkProbe>()->target.get(),
            other->transform()->Find("Turret/Gun")->gameObject());
  EXPECT_EQ(other->transform()->parent(), base->transform());
}

TEST_F(ContentBuildTest, SceneUsesTemplatesAndReferencesAcrossItsRoots) {
  WriteTemplate("Units/Tank", R"({"name": "Tank",
    "components": [{"type": "LinkProbe", "target": "Turret"}],
    "children": [{"name": "Turret"}]})");
  LoadLevel(R"({"scene": "Level", "objects": [
    {"name": "Spawn", "active": false, "children": [{"name": "Point"}]},
    {"name": "Enemy", "template": "Units/Tank", "position": [5, 0, 0],
     "components": [{"type": "RequiredRefProbe", "must": "/Spawn/Point"}],
     "children": [{"name": "Extra", "components": [{"type": "LinkProbe", "target": "Turret"}]}]}]})");
  // Would fail if a reference were resolved before its target existed or if an inactive object
  // were passed over.
  EXPECT_EQ(errors, Strings{});
  GameObject* enemy = GameObject::Find("Enemy");  // the entry's name wins over the template's
  ASSERT_NE(enemy, nullptr);
  EXPECT_TRUE(Near(enemy->transform()->localPosition, {5, 0, 0}));
  GameObject* turret = enemy->transform()->Find("Turret")->gameObject();
  EXPECT_EQ(enemy->GetComponent<LinkProbe>()->target.get(), turret);
  // Absolute paths reach other roots of the scene, inactive ones too.
  GameObject* point =
      World::Instance().ActiveScene().Roots()[0]->transform()->Find("Point")->gameObject();
  EXPECT_EQ(enemy->GetComponent<RequiredRefProbe>()->must.get(), point);
  // Children the entry adds resolve from the entry's root.
  EXPECT_EQ(
      enemy->transform()->Find("Extra")->gameObject()->GetComponent<LinkProbe>()->target.get(),
      turret);
}

TEST_F(ContentBuildTest, InactiveEntriesAwakeOnlyWhenFirstActivated) {
  LoadLevel(R"({"scene": "Level", "objects": [
    {"name": "Awake", "components": [{"type": "CallProbe"}],
     "children": [{"name": "Hidden", "active": false, "components": [{"type": "CallProbe"}]}]},
    {"name": "Sleeper", "active": false, "components": [{"type": "CallProbe"}],
     "children": [{"name": "Inner", "components": [{"type": "CallProbe"}]}]}]})");
  // Awake and OnEnable run during the load, while Start waits for the first tick. Hidden, Sleeper
  // and Inner stay silent, the last one because its parent is inactive.
  EXPECT_EQ(TakeCalls(), (Strings{"Awake.Awake", "Awake.OnEnable"}));
  Tick(2);
  // Throws away the calls of the two ticks, so the next list holds only what the activation
  // causes.
  TakeCalls();

  GameObject* sleeper = World::Instance().ActiveScene().Roots()[1].get();
  sleeper->SetActive(true);
  // Activation wakes the whole branch at once, the parent fully before its child.
  EXPECT_EQ(TakeCalls(),
            (Strings{"Sleeper.Awake", "Sleeper.OnEnable", "Inner.Awake", "Inner.OnEnable"}));
  Tick();
  // All pending Starts come before the first Update, and all Updates before the first LateUpdate.
  // Awake had its Start in the earlier ticks, and Hidden is still inactive.
  EXPECT_EQ(TakeCalls(), (Strings{"Sleeper.Start", "Inner.Start", "Awake.Update", "Sleeper.Update",
                                  "Inner.Update", "Awake.LateUpdate", "Sleeper.LateUpdate",
                                  "Inner.LateUpdate"}));
}

TEST_F(ContentBuildTest, InactiveTemplateRootStaysAsleepWhenInstantiated) {
  WriteTemplate("Ui/Popup", R"({"name": "Popup", "active": false,
    "components": [{"type": "CallProbe"}]})");
  GameObject* parent = GameObject::Create("Parent");
  GameObject* popup = Resources::Instantiate("Ui/Popup", parent->transform());
  ASSERT_NE(popup, nullptr);
  Tick();
  // The active parent does not wake the popup; the template's own "active": false holds until
  // SetActive.
  EXPECT_EQ(TakeCalls(), Strings{});
  popup->SetActive(true);
  EXPECT_EQ(TakeCalls(), (Strings{"Popup.Awake", "Popup.OnEnable"}));
  Tick();
  EXPECT_EQ(TakeCalls(), (Strings{"Popup.Start", "Popup.Update", "Popup.LateUpdate"}));
}

TEST_F(ContentBuildTest, MissingOrBrokenTemplateGivesNullAndAnError) {
  EXPECT_EQ(Resources::Instantiate("Units/Nothing"), nullptr);
  EXPECT_TRUE(LoggedError("Units/Nothing"));
  // The JSON breaks off in the middle of the object, so parsing fails.
  WriteTemplate("Units/Broken", "{\"name\": \"Broken\", ");
  EXPECT_EQ(Resources::Instantiate("Units/Broken"), nullptr);
  EXPECT_TRUE(LoggedError("Broken"));
  // A path that climbs out with ".." gives null like a missing template.
  EXPECT_EQ(Resources::Instantiate("../outside"), nullptr);
  // None of the failed attempts may leave a half-built object in the scene.
  EXPECT_EQ(World::Instance().ActiveScene().rootCount(), 0);
}

}  // namespace
}  // namespace engine::enginetest
