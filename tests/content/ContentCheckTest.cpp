// Every scene and template of the game builds cleanly: known types and keys,
// fields of the right type, references that resolve, child names present.
#include <gtest/gtest.h>

#include "app/GameApp.h"
#include "engine/res/ContentBuilder.h"
#include "engine/res/ContentChecker.h"
#include "engine/res/Resources.h"
#include "engine/res/SceneFiles.h"
#include "game/frame/GameTypes.h"
#include "game/ui/UIResourceDefines.h"
#include "tests/support/WorldFixture.h"

namespace {

// Registers the game's component types on top of the base fixture. The content checks build
// components by type name, and an unregistered name is reported as an unknown type.
class ContentCheck : public testsupport::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    app::GameApp::RegisterAllComponents();
  }
};

// Joins the errors into one message, so a failing run lists them together instead of stopping at
// the first.
TEST_F(ContentCheck, AllContentIsValid) {
  auto errors = engine::CheckAllContent();
  std::string all;
  for (auto& e : errors) all += e + "\n";
  EXPECT_TRUE(errors.empty()) << all;
}

// The check runs one way: a listed scene without a file fails, while a scene file absent from the
// build list passes.
TEST_F(ContentCheck, EverySceneOfTheBuildHasAFile) {
  auto files = engine::ListSceneFiles();
  for (auto& name : app::GameApp::BuildList())
    EXPECT_NE(std::find(files.begin(), files.end(), name), files.end()) << name;
}

TEST_F(ContentCheck, EveryWindowHasATemplate) {
  // Window types are walked by number from 1 to 12, so a type numbered 13 is covered only once
  // this bound is raised.
  for (int t = 1; t <= 12; ++t) {
    auto type = static_cast<game::UIType>(t);
    const std::string path = game::UIResourceDefines::GetUIPath(type);
    EXPECT_NE(engine::Resources::LoadTemplate(path), nullptr) << path;
  }
}

TEST_F(ContentCheck, CheckerCatchesBrokenContent) {
  // Positive control: the checker must see faults, not just pass everything.
  nlohmann::json bad = {
      {"name", "Broken"},
      {"childern", nlohmann::json::array()},
      {"components",
       {{{"type", "NoSuchComponent"}}, {{"type", "Splash"}, {"bottomGrid", "Nowhere"}}}}};
  engine::ContentErrors errors;
  engine::ContentBuilder builder(errors, "test");
  auto obj = builder.Build(bad);
  // References are resolved in a second step after Build, so the 'Nowhere' and
  // '_image_SliderContent' expectations depend on this call as well.
  builder.Resolve(nullptr);
  std::string all;
  for (auto& e : errors.list) all += e + "\n";
  EXPECT_NE(all.find("unknown key 'childern'"), std::string::npos) << all;
  EXPECT_NE(all.find("unknown component type 'NoSuchComponent'"), std::string::npos) << all;
  EXPECT_NE(all.find("reference 'Nowhere' does not resolve"), std::string::npos) << all;
  EXPECT_NE(all.find("missing reference '_image_SliderContent'"), std::string::npos) << all;
}

}  // namespace
