/*
 * Checks that scene changes, immediate, at the end of a frame or asynchronous, swap the right
 * objects at the right moment. The fixture registers two scene names and a builder that makes one
 * probed root per scene, then starts from a loaded "Menu". Tests ask for "Battle", tick the world,
 * and read the probes' calls, the active scene name and the build counts. SceneManager keeps the
 * builder in static state, so TearDown has to replace it before the fixture dies.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "tests/engine/core/EngineTest.h"

namespace engine::enginetest {
namespace {

using Strings = std::vector<std::string>;

// Two scenes in the build list; each builds one root "<scene>Root" with a probe.
class SceneLoadTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SceneManager::SetBuildList({"Menu", "Battle"});
    SceneManager::SetBuilder([this](const std::string& name, Scene& into) {
      // Counts builder runs per scene, which shows that a scene is not built twice and that a
      // refused name is not built at all.
      ++builds[name];
      auto root = std::make_shared<GameObject>(name + "Root");
      root->Attach(std::make_shared<CallProbe>(), false);
      World::Instance().AddRoot(root, &into);
      return true;
    });
    // LoadNow acts without waiting for a frame. The tick and TakeCalls after it clear away Menu's
    // start-up callbacks, so tests see only what follows.
    ASSERT_TRUE(SceneManager::LoadNow("Menu"));
    Tick();
    TakeCalls();
  }
  void TearDown() override {
    SceneManager::SetBuilder({});  // it points at this fixture
    EngineTest::TearDown();
  }
  // Returns null when no active root of that name is found; tests also use this to show that a
  // scene has gone.
  static CallProbe* RootProbe(const std::string& scene) {
    GameObject* g = GameObject::Find(scene + "Root");
    return g ? g->GetComponent<CallProbe>() : nullptr;
  }
  std::map<std::string, int> builds;
};

TEST_F(SceneLoadTest, LoadSceneSwapsAtTheEndOfTheFrame) {
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Menu");
  CallProbe* menu = RootProbe("Menu");
  ASSERT_NE(menu, nullptr);
  // A Ref turns false once its object is destroyed, whereas the raw `menu` pointer would dangle
  // after the swap.
  Ref<GameObject> menuRef(menu->gameObject());
  bool accepted = false;
  // Asks for the load in the middle of a frame. Menu still gets its LateUpdate before it is torn
  // down.
  menu->hook = [&](std::string_view w) {
    if (w == "Update") accepted = SceneManager::LoadScene("Battle");
  };
  Tick();
  EXPECT_TRUE(accepted);
  // The old scene is fully torn down before the new one wakes. Start waits for the next frame.
  EXPECT_EQ(TakeCalls(),
            (Strings{"MenuRoot.Update", "MenuRoot.LateUpdate", "MenuRoot.OnDisable",
                     "MenuRoot.OnDestroy", "BattleRoot.Awake", "BattleRoot.OnEnable"}));
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Battle");
  EXPECT_FALSE(menuRef);
  EXPECT_EQ(World::Instance().ActiveScene().rootCount(), 1);
  Tick();
  EXPECT_EQ(TakeCalls(),
            (Strings{"BattleRoot.Start", "BattleRoot.Update", "BattleRoot.LateUpdate"}));
}

TEST_F(SceneLoadTest, DontDestroyOnLoadObjectsSurviveTheSwap) {
  CallProbe* keeper = MakeProbe("Keeper");
  MakeProbe("KeptChild", keeper->transform());
  DontDestroyOnLoad(keeper->gameObject());
  Ref<CallProbe> keeperRef(keeper);
  Tick();
  TakeCalls();

  SceneManager::LoadScene("Battle");
  Tick();
  Strings calls = TakeCalls();
  for (auto& c : calls) {
    // rfind with position 0 tests for a prefix. The suffix "Update" below accepts LateUpdate as
    // well.
    if (c.rfind("Keep", 0) == 0 || c.rfind("Kept", 0) == 0) {
      EXPECT_TRUE(c.ends_with("Update")) << c;  // no OnDisable, no OnDestroy
    }
  }
  ASSERT_TRUE(keeperRef);
  // The object now belongs to the persistent scene, and its child came along without being named
  // itself.
  EXPECT_EQ(keeper->gameObject()->scene(), &World::Instance().PersistentScene());
  EXPECT_NE(GameObject::Find("Keeper/KeptChild"), nullptr);
  Tick();
  // Within each pass the active scene's objects come before the persistent ones.
  EXPECT_EQ(TakeCalls(),
            (Strings{"BattleRoot.Start", "BattleRoot.Update", "Keeper.Update", "KeptChild.Update",
                     "BattleRoot.LateUpdate", "Keeper.LateUpdate", "KeptChild.LateUpdate"}));
}

TEST_F(SceneLoadTest, NameOutsideTheBuildListIsRefusedWithAnError) {
  EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
  EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
  EXPECT_FALSE(SceneManager::LoadNow("Nowhere"));
  EXPECT_FALSE(SceneManager::LoadScene(""));
  // Gives a load queued by mistake the time to happen before the state is checked.
  Tick(3);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Menu");
  EXPECT_NE(RootProbe("Menu"), nullptr);
  // count() leaves the map alone; operator[] would insert the missing name.
  EXPECT_EQ(builds.count("Nowhere"), 0u);
  // One error for each of the four refused calls, the empty name included.
  EXPECT_EQ(errors.size(), 4u);
  EXPECT_TRUE(LoggedError("'Nowhere'"));
}

TEST_F(SceneLoadTest, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
  SceneManager::SetAsyncLoadSeconds(0.5f);
  auto op = SceneManager::LoadSceneAsync("Battle");
  ASSERT_NE(op, nullptr);
  op->allowSceneActivation = false;
  float last = 0.0f;
  // Twelve steps are 1.5 s, three times the load time, so it is the activation flag and not the
  // clock that holds progress at 0.9.
  for (int i = 0; i < 12; ++i) {
    Tick();
    EXPECT_GE(op->progress, last);
    EXPECT_LE(op->progress, 0.9f);
    last = op->progress;
  }
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  EXPECT_FALSE(op->isDone);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Menu");  // the old scene goes on meanwhile
  EXPECT_NE(RootProbe("Menu"), nullptr);
  // Built already while Menu is still active; activation later swaps it in without building again.
  EXPECT_EQ(builds["Battle"], 1);

  op->allowSceneActivation = true;
  Tick();
  EXPECT_TRUE(op->isDone);
  EXPECT_FLOAT_EQ(op->progress, 1.0f);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Battle");
  EXPECT_EQ(RootProbe("Menu"), nullptr);
  EXPECT_NE(RootProbe("Battle"), nullptr);
  EXPECT_EQ(builds["Battle"], 1);
}

TEST_F(SceneLoadTest, AsyncLoadCompletesByItselfOnRealTime) {
  SceneManager::SetAsyncLoadSeconds(0.5f);
  Time::SetTimeScale(0.0f);  // a paused game still loads
  auto op = SceneManager::LoadSceneAsync("Battle");
  ASSERT_NE(op, nullptr);
  // 0.375 s of the 0.5 s have passed; the fourth step reaches it. Activation was left at its
  // default, which allows it.
  Tick(3);
  EXPECT_FALSE(op->isDone);
  EXPECT_GT(op->progress, 0.0f);
  Tick();
  EXPECT_TRUE(op->isDone);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Battle");
}

}  // namespace
}  // namespace engine::enginetest
