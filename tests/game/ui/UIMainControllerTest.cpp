/*
 * Checks the menu's window handling: UIMainController keeps a stack of main windows and a separate
 * one of pop-ups, and UIWindowManager holds the window made for each type. Recording windows write
 * their hooks into a shared list, so the tests can compare the exact order of calls as well as the
 * stacks and the layer each panel sits under. The top main window lives in the front layer,
 * covered ones in the back layer and pop-ups in the help layer. The last tests cover the back key,
 * which quits on a quick second press.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "game/ui/GameUIRoot.h"
#include "game/ui/UIBaseWindow.h"
#include "game/ui/UIMainController.h"
#include "game/ui/UIWindowManager.h"
#include "game/ui/UIWindowPanel.h"
#include "tests/game/ui/UiTestFixture.h"

namespace game {
namespace {

// Global because the windows are created from templates by the engine and have no link to the
// test. SetUp empties it for each test.
std::vector<std::string> g_events;

// Writes down every window hook it receives, as "ShopPlane:Enable".
class UiTestRecordingWindow : public UIBaseWindow {
  NF_COMPONENT(UiTestRecordingWindow)
 public:
  void OnWindowEnable() override { Note("Enable"); }
  void OnWindwoDisable() override { Note("Disable"); }
  void OnWindowEnter() override { Note("Enter"); }
  void OnWindowExit() override { Note("Exit"); }

 private:
  // Uses the object's name, which the manager sets to the window type. A window from
  // RecieveReward.json, whose object is called Root there, therefore reports as
  // RecieveRewardPlane.
  void Note(const char* what) { g_events.push_back(name() + ":" + what); }
};

using Events = std::vector<std::string>;

class WindowStackTest : public testutil::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    g_events.clear();
    // Must come before any template is loaded, because the templates below name this type as text.
    engine::ComponentRegistry::Register<UiTestRecordingWindow>();
    std::ifstream panel(std::string(NF_CONTENT_DIR) +
                        "/Resources/UIInterface/Common/UIWindowPanel.json");
    std::stringstream text;
    text << panel.rdbuf();
    ASSERT_FALSE(text.str().empty());
    Write("UIInterface/Common/UIWindowPanel.json", text.str());
    // One template for each window that the tests open successfully, all with the recording
    // component.
    for (const char* name :
         {"ShopPlane", "Setting", "SelfProfile", "LuckDrawPlane", "RecieveReward"})
      Write(std::string("UIInterface/") + name + ".json",
            R"({"name": "Root", "components": [{"type": "UiTestRecordingWindow"}]})");
    // A template that forgot its window component.
    Write("UIInterface/LeaderBoard.json", R"({"name": "Root", "components": []})");
    BuildMenuScene();
  }

  // Builds one canvas with the back, front and help layers, then the controller that uses them. It
  // is separate from SetUp so that a test can build the scene again after a world reset; ui and
  // frontCanvas then point to the new objects.
  void BuildMenuScene() {
    auto* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* layers = canvas->transform();
    engine::GameObject::Create("UIRootBack", layers)->AddComponent<GameUIRoot>();
    auto* front = engine::GameObject::Create("UIRootFront", layers);
    frontCanvas = front->AddComponent<engine::Canvas>();
    front->AddComponent<GameUIRoot>();
    engine::GameObject::Create("UIRootHelp", layers)->AddComponent<GameUIRoot>();
    ui = engine::GameObject::Create("UIMainController")->AddComponent<UIMainController>();
  }

  engine::GameObject* Panel(UIType type) {
    // Null until a window of this type has been made, so the helpers below also work for windows
    // that were never opened.
    auto* window = UIWindowManager::GetInstance().FindWindow(type);
    return window ? window->Panel()->gameObject() : nullptr;
  }
  // Name of the layer the window's panel sits under.
  std::string Layer(UIType type) {
    auto* panel = Panel(type);
    auto* parent = panel ? panel->transform()->parent() : nullptr;
    return parent ? parent->gameObject()->name() : "";
  }
  bool Shown(UIType type) {
    auto* panel = Panel(type);
    return panel && panel->activeInHierarchy();
  }
  // Returns the events so far and empties the list, so each check sees only what happened since
  // the last one.
  Events TakeEvents() { return std::exchange(g_events, {}); }
  int ObjectsNamed(const std::string& name) {
    int n = 0;
    engine::World::Instance().ForEachObject([&](engine::GameObject& g) {
      // Counts without objects waiting to be destroyed, so leftovers of the current frame do not
      // look like duplicates.
      if (g.name() == name && !g.IsDestroyPending()) ++n;
    });
    return n;
  }

  UIMainController* ui = nullptr;
  engine::Canvas* frontCanvas = nullptr;
};

TEST_F(WindowStackTest, PushCoversTheTopWindowAndPopUncoversIt) {
  ASSERT_TRUE(ui->Push(UIType::ShopPlane));
  EXPECT_EQ(frontCanvas->renderMode, engine::RenderMode::ScreenSpaceCamera);
  ASSERT_TRUE(ui->Push(UIType::Setting));
  // The covered window gets Exit, not Disable, and gets it before the new window is enabled.
  EXPECT_EQ(TakeEvents(), (Events{"ShopPlane:Enable", "ShopPlane:Exit", "Setting:Enable"}));
  EXPECT_EQ(Layer(UIType::ShopPlane), "UIRootBack");
  EXPECT_TRUE(Shown(UIType::ShopPlane)) << "a covered window stays active";
  EXPECT_EQ(Layer(UIType::Setting), "UIRootFront");
  EXPECT_EQ(ui->GetCurrentUIType(), UIType::Setting);

  ASSERT_TRUE(ui->Pop());
  // The closing window is disabled first, then the one below is told it is on top again. It gets
  // Enter and not Enable, since it was never switched off.
  EXPECT_EQ(TakeEvents(), (Events{"Setting:Disable", "ShopPlane:Enter"}));
  EXPECT_FALSE(Shown(UIType::Setting));
  EXPECT_EQ(Layer(UIType::ShopPlane), "UIRootFront");
  EXPECT_TRUE(Shown(UIType::ShopPlane));
  EXPECT_EQ(ui->GetCurrentUIType(), UIType::ShopPlane);

  ASSERT_TRUE(ui->Pop());
  // With nothing below, no Enter follows, and the current type falls back to UnKnown.
  EXPECT_EQ(TakeEvents(), (Events{"ShopPlane:Disable"}));
  EXPECT_EQ(ui->GetCurrentUIType(), UIType::UnKnown);
}

TEST_F(WindowStackTest, PushingAWindowAlreadyOnTheStackClosesTheOnesAboveIt) {
  ui->Push(UIType::ShopPlane);
  ui->Push(UIType::Setting);
  ui->Push(UIType::SelfProfile);
  TakeEvents();
  ASSERT_TRUE(ui->Push(UIType::ShopPlane));
  // The stack is unwound one window at a time, so Setting gets Enter for a moment before it is
  // disabled in its turn. ShopPlane is uncovered, not enabled again.
  EXPECT_EQ(TakeEvents(),
            (Events{"SelfProfile:Disable", "Setting:Enter", "Setting:Disable", "ShopPlane:Enter"}));
  EXPECT_EQ(ui->WindowStack(), std::vector<UIType>{UIType::ShopPlane});
  EXPECT_EQ(ObjectsNamed("ShopPlane"), 1);
  EXPECT_EQ(Layer(UIType::ShopPlane), "UIRootFront");
  // The back layer keeps its own list of covered windows, which must shrink together with the main
  // stack.
  EXPECT_TRUE(ui->uiRootBack->WindowStack().empty());
}

TEST_F(WindowStackTest, WindowIsMadeOnceInItsPanelAndReused) {
  ui->Push(UIType::ShopPlane);
  auto* first = UIWindowManager::GetInstance().FindWindow(UIType::ShopPlane);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetUIType(), UIType::ShopPlane);
  EXPECT_EQ(first->gameObject()->name(), "ShopPlane");
  EXPECT_EQ(first->transform()->parent()->gameObject()->name(), "ShopPlanePanel");
  EXPECT_EQ(first->Panel()->uiwindow.get(), first);
  ui->Pop();
  // A frame passes so that anything destroyed by Pop would really be gone. The same pointer below
  // then proves the window was only hidden.
  Frame();
  ui->Push(UIType::ShopPlane);
  EXPECT_EQ(UIWindowManager::GetInstance().FindWindow(UIType::ShopPlane), first);
  EXPECT_EQ(ObjectsNamed("ShopPlanePanel"), 1);
  EXPECT_EQ(TakeEvents(), (Events{"ShopPlane:Enable", "ShopPlane:Disable", "ShopPlane:Enable"}));
}

TEST_F(WindowStackTest, ReplaceSwapsTheTopWindowWithoutEnterOrExit) {
  ui->Push(UIType::ShopPlane);
  ui->Push(UIType::Setting);
  TakeEvents();
  ASSERT_TRUE(ui->Replace(UIType::SelfProfile));
  // ShopPlane stays covered throughout, so it hears nothing until the Pop below uncovers it.
  EXPECT_EQ(TakeEvents(), (Events{"Setting:Disable", "SelfProfile:Enable"}));
  EXPECT_EQ(ui->WindowStack(), (std::vector<UIType>{UIType::ShopPlane, UIType::SelfProfile}));
  ui->Pop();
  EXPECT_EQ(TakeEvents(), (Events{"SelfProfile:Disable", "ShopPlane:Enter"}));
}

TEST_F(WindowStackTest, ClearHidesTheMainWindowsButLeavesPopUpsOnScreen) {
  ui->Push(UIType::ShopPlane);
  ui->Push(UIType::Setting);
  ui->HttpPush(UIType::LuckDrawPlane);
  TakeEvents();
  ui->Clear();
  // Both windows are disabled from the top down. Unlike repeated Pop calls, ShopPlane gets no
  // Enter in between.
  EXPECT_EQ(TakeEvents(), (Events{"Setting:Disable", "ShopPlane:Disable"}));
  EXPECT_FALSE(Shown(UIType::ShopPlane));
  EXPECT_FALSE(Shown(UIType::Setting));
  EXPECT_EQ(ui->GetCurrentUIType(), UIType::UnKnown);
  // The pop-up stack is emptied although its panel stays visible, so the pop-up is on screen but
  // no longer tracked.
  EXPECT_EQ(ui->GetCurrentHTTPUIType(), UIType::UnKnown);
  EXPECT_TRUE(Shown(UIType::LuckDrawPlane));
  EXPECT_EQ(Layer(UIType::LuckDrawPlane), "UIRootHelp");

  // A pop-up still on screen that opens again comes to the top of its layer.
  ui->HttpPush(UIType::RecieveRewardPlane);
  ui->Clear();
  // LuckDrawPlane is still visible below RecieveRewardPlane and no longer on the stack, so this is
  // a fresh push of a panel that already has a place in the layer.
  ASSERT_TRUE(ui->HttpPush(UIType::LuckDrawPlane));
  auto* help = ui->uiRootHelp->transform();
  // The last child draws on top, so the panel must have moved to the end of the layer.
  EXPECT_EQ(help->GetChild(help->childCount() - 1)->gameObject(), Panel(UIType::LuckDrawPlane));
}

TEST_F(WindowStackTest, PopUpsOpenAboveWithoutTouchingTheMainWindow) {
  ui->Push(UIType::ShopPlane);
  TakeEvents();
  ASSERT_TRUE(ui->HttpPush(UIType::LuckDrawPlane));
  ASSERT_TRUE(ui->HttpPush(UIType::RecieveRewardPlane));
  // ShopPlane gets no Exit, and the first pop-up gets none either when the second opens above it.
  EXPECT_EQ(TakeEvents(), (Events{"LuckDrawPlane:Enable", "RecieveRewardPlane:Enable"}));
  EXPECT_EQ(Layer(UIType::ShopPlane), "UIRootFront");
  EXPECT_EQ(ui->GetCurrentUIType(), UIType::ShopPlane);
  auto* help = ui->uiRootHelp->transform();
  EXPECT_EQ(help->GetChild(help->childCount() - 1)->gameObject(), Panel(UIType::RecieveRewardPlane))
      << "the newest pop-up draws on top";

  // Opening a held pop-up again closes the ones above it instead of doubling it.
  ASSERT_TRUE(ui->HttpPush(UIType::LuckDrawPlane));
  // LuckDrawPlane was active all along, so it gets neither Enable nor Enter.
  EXPECT_EQ(TakeEvents(), (Events{"RecieveRewardPlane:Disable"}));
  EXPECT_EQ(ui->HttpWindowStack(), std::vector<UIType>{UIType::LuckDrawPlane});

  ASSERT_TRUE(ui->HttpPop());
  EXPECT_EQ(TakeEvents(), (Events{"LuckDrawPlane:Disable"}));
  EXPECT_TRUE(Shown(UIType::ShopPlane));
}

TEST_F(WindowStackTest, ClosingOnAnEmptyStackIsAnErrorThatChangesNothing) {
  EXPECT_FALSE(ui->Pop());
  EXPECT_FALSE(ui->HttpPop());
  // Replace needs a top window to swap out, so on an empty stack it fails and does not act as a
  // Push.
  EXPECT_FALSE(ui->Replace(UIType::ShopPlane));
  EXPECT_EQ(log.Errors().size(), 3u);
  EXPECT_TRUE(TakeEvents().empty());
  // The refused Replace must not have made its window on the way.
  EXPECT_EQ(UIWindowManager::GetInstance().FindWindow(UIType::ShopPlane), nullptr);
}

TEST_F(WindowStackTest, AWindowThatCannotBeMadeLeavesTheStacksAsTheyWere) {
  ui->Push(UIType::ShopPlane);
  TakeEvents();
  struct Case {
    const char* what;
    UIType type;
  };
  // Three ways to fail at different depths: no path for the type, a path without a file, and a
  // template that loads but has no window component.
  for (const Case c : {Case{"UnKnown has no template", UIType::UnKnown},
                       Case{"template file missing", UIType::MoreGame},
                       Case{"template without a window", UIType::LeaderBoard}}) {
    SCOPED_TRACE(c.what);
    const auto errorsBefore = log.Errors().size();
    // The window has to be made before the stack or the layers are touched. If ShopPlane were
    // covered first, a failure here would leave it in the back layer with nothing on top.
    EXPECT_FALSE(ui->Push(c.type));
    EXPECT_FALSE(ui->HttpPush(c.type));
    EXPECT_FALSE(ui->Replace(c.type));
    EXPECT_GT(log.Errors().size(), errorsBefore);
    EXPECT_EQ(ui->WindowStack(), std::vector<UIType>{UIType::ShopPlane});
    EXPECT_TRUE(ui->HttpWindowStack().empty());
    EXPECT_EQ(Layer(UIType::ShopPlane), "UIRootFront");
    EXPECT_TRUE(Shown(UIType::ShopPlane));
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ(UIWindowManager::GetInstance().FindWindow(c.type), nullptr);
  }
  // Destruction takes effect with the frame, so the leftovers are counted only after it.
  Frame();
  EXPECT_EQ(ObjectsNamed("LeaderBoard"), 0) << "the broken instance is not left behind";
  // Root is the name inside the template, so this also catches an instance that was dropped before
  // it was renamed.
  EXPECT_EQ(ObjectsNamed("Root"), 0);
}

TEST_F(WindowStackTest, WindowsOfAnEarlierSceneAreMadeAgain) {
  ui->Push(UIType::ShopPlane);
  // Ends all objects of the scene, while the window manager is reached through GetInstance and
  // outlives it. Its entry for ShopPlane must not be handed out afterwards.
  engine::World::Instance().Reset();
  BuildMenuScene();
  TakeEvents();
  EXPECT_EQ(UIWindowManager::GetInstance().FindWindow(UIType::ShopPlane), nullptr);
  ASSERT_TRUE(ui->Push(UIType::ShopPlane));
  // Enable shows that a new window was made and opened from the start.
  EXPECT_EQ(TakeEvents(), (Events{"ShopPlane:Enable"}));
  EXPECT_EQ(Layer(UIType::ShopPlane), "UIRootFront");
}

TEST_F(WindowStackTest, ControllerIsReachableOnlyWhileItLives) {
  EXPECT_EQ(UIMainController::Instance(), ui);
  engine::Destroy(ui->gameObject());
  Frame();
  EXPECT_EQ(UIMainController::Instance(), nullptr);
}

class BackKeyTest : public WindowStackTest {
 protected:
  void PressBack() {
    // Down for one frame and up for the next, so each call counts as one separate press.
    engine::Input::SetKey("Escape", true);
    Frame();
    engine::Input::SetKey("Escape", false);
    Frame();
  }
};

TEST_F(BackKeyTest, SecondPressWithinHalfASecondQuits) {
  struct Case {
    float gap;  // seconds from the first press to the second
    bool quits;
  };
  for (const Case c : {Case{0.4f, true}, Case{0.6f, false}, Case{1.5f, false}}) {
    SCOPED_TRACE(c.gap);
    // The quit request is shared by the whole application and would otherwise carry over from the
    // case before.
    engine::Application::ResetQuit();
    Run(1.0f);  // any earlier press has run out
    PressBack();
    EXPECT_FALSE(engine::Application::IsQuitRequested());
    // For a gap of 0.4 the first press takes up 0.2 seconds and this run the other 0.2, so the
    // second press lands 0.4 seconds after the first.
    Run(c.gap - 0.2f);  // PressBack itself takes two frames
    PressBack();
    EXPECT_EQ(engine::Application::IsQuitRequested(), c.quits);
  }
}

TEST_F(BackKeyTest, ALatePressStartsANewCountdown) {
  PressBack();
  Run(0.6f);
  // About 0.8 seconds after the first press, so the first countdown has run out.
  PressBack();  // too late to quit, but it arms again
  EXPECT_FALSE(engine::Application::IsQuitRequested());
  Run(0.2f);
  // About 0.4 seconds after the second press but 1.2 after the first, so it can only quit if the
  // late press started a new countdown.
  PressBack();
  EXPECT_TRUE(engine::Application::IsQuitRequested());
}

TEST_F(BackKeyTest, CountsRealTimeWhileTheGameIsPaused) {
  engine::Time::SetTimeScale(0.0f);
  PressBack();
  Run(0.6f);
  PressBack();
  // If the countdown used scaled time, it would still be open here and the second press would
  // quit.
  EXPECT_FALSE(engine::Application::IsQuitRequested());
}

}  // namespace
}  // namespace game
