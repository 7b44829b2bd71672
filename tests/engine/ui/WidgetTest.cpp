/*
 * Tests when buttons and toggles react to a click, and how a toggle group keeps its members, their
 * check marks and their listeners in step. Button cases vary one condition at a time and count the
 * callbacks. The group tests share a fixture that records each change as text, so they can compare
 * the order of notifications as well as the final states. The last test builds the same kind of
 * group from a JSON template to check that its references resolve.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/EngineComponents.h"
#include "engine/ui/Graphic.h"
#include "tests/engine/res/ContentTest.h"

namespace engine::enginetest {
namespace {

using Strings = std::vector<std::string>;

struct ClickCase {
  const char* name;
  // Each case that must not fire turns off exactly one of these, so a failure points at the
  // condition that was ignored.
  bool interactable, active, parentActive, enabled;
  bool fires;
};
void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }

class ButtonPressTest : public EngineTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ButtonPressTest, FiresOnlyWhenItCouldBePressed) {
  const auto& c = GetParam();
  GameObject* parent = GameObject::Create("Window");
  auto* button = GameObject::Create("Ok", parent->transform())->AddComponent<Button>();
  int clicks = 0;
  // The counter is a local captured by reference, so the button must not be clicked once the test
  // body has returned.
  button->onClick.Add([&clicks] { ++clicks; });
  button->interactable = c.interactable;
  button->gameObject()->SetActive(c.active);
  // Only the parent is switched off in ParentInactive; the button's own active flag stays true, so
  // the click has to take its ancestors into account.
  parent->SetActive(c.parentActive);
  button->SetEnabled(c.enabled);
  button->Click();
  // An exact count also catches a listener that is called twice.
  EXPECT_EQ(clicks, c.fires ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    States, ButtonPressTest,
    ::testing::Values(ClickCase{"Live", true, true, true, true, true},
                      ClickCase{"NotInteractable", false, true, true, true, false},
                      ClickCase{"Inactive", true, false, true, true, false},
                      ClickCase{"ParentInactive", true, true, false, true, false},
                      ClickCase{"Disabled", true, true, true, false, false}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// Three toggles in one group, each with a check mark child; the first is on.
class ToggleGroupTest : public EngineTest {
 protected:
  // Group and check mark are wired before the state is set, so that setting it can act on both.
  // The listener comes last, and the initial state is set without notifying, so changes is empty
  // when a test begins.
  void SetUp() override {
    EngineTest::SetUp();
    GameObject* g = GameObject::Create("Tabs");
    group = g->AddComponent<ToggleGroup>();
    for (const char* n : {"A", "B", "C"}) {
      GameObject* obj = GameObject::Create(n, g->transform());
      auto* t = obj->AddComponent<Toggle>();
      t->group = Ref<ToggleGroup>(group);
      t->graphic = Ref<GameObject>(GameObject::Create("Check", obj->transform()));
      // toggles is still empty only in the first round, so A starts on and B and C off.
      t->SetIsOnWithoutNotify(toggles.empty());
      // n is captured as a pointer, which stays valid because it points to a string literal. An
      // entry is the name and the new state, such as "B+".
      t->onValueChanged.Add(
          [this, n](bool on) { changes.push_back(n + std::string(on ? "+" : "-")); });
      toggles.push_back(t);
    }
  }
  // Reads the states in the order A, B, C and checks on the way that each mark's own active flag
  // matches its toggle. It returns a value, so it can use EXPECT but not ASSERT, which needs a
  // void function.
  std::vector<bool> States() const {
    std::vector<bool> out;
    for (auto* t : toggles) {
      EXPECT_EQ(t->graphic->activeSelf(), t->isOn()) << t->name();
      out.push_back(t->isOn());
    }
    return out;
  }
  ToggleGroup* group = nullptr;
  std::vector<Toggle*> toggles;
  Strings changes;
};

TEST_F(ToggleGroupTest, TurningOneOnTurnsTheOthersOff) {
  toggles[1]->Click();
  EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
  // The order is part of the check: the toggle that goes off is announced before the one that
  // comes on.
  EXPECT_EQ(changes, (Strings{"A-", "B+"}));
  changes.clear();
  toggles[2]->SetIsOn(true);
  EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(changes, (Strings{"B-", "C+"}));
}

// A group without allowSwitchOff treats a click on its active toggle as no change, so nobody is
// notified. With it, A goes off and no other toggle takes its place, leaving none on.
TEST_F(ToggleGroupTest, ClickingTheOneThatIsOnKeepsItOnUnlessSwitchingOffIsAllowed) {
  toggles[0]->Click();
  EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(changes, Strings{});
  group->allowSwitchOff = true;
  toggles[0]->Click();
  EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(changes, (Strings{"A-"}));
}

TEST_F(ToggleGroupTest, ToggleThatCannotBePressedIgnoresClicks) {
  toggles[1]->interactable = false;
  toggles[1]->Click();
  toggles[2]->gameObject()->SetActive(false);
  toggles[2]->Click();
  EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(changes, Strings{});
}

TEST_F(ToggleGroupTest, SetIsOnWithoutNotifyChangesStateSilently) {
  toggles[1]->SetIsOnWithoutNotify(true);
  EXPECT_TRUE(toggles[1]->isOn());
  // The list is shared by all three toggles, so this also rules out a notification from A.
  EXPECT_EQ(changes, Strings{});
}

class ToggleContentTest : public ContentTest {
 protected:
  void SetUp() override {
    ContentTest::SetUp();
    // The template below names its components by type, so those types must be registered before it
    // is instantiated.
    RegisterEngineComponents();
  }
};

TEST_F(ToggleContentTest, ToggleWiredFromContentFindsItsGroupAndCheckMark) {
  // The check mark's path is written in two ways, "./Check" and "Two/Check", and both must resolve
  // without an error being logged. Two leaves out isOn and is expected to start off.
  WriteTemplate("Ui/Tabs", R"({"name": "Tabs", "components": [{"type": "ToggleGroup"}],
    "children": [
      {"name": "One", "components": [{"type": "Toggle", "isOn": true, "group": ".",
                                      "graphic": "./Check"}],
       "children": [{"name": "Check"}]},
      {"name": "Two", "components": [{"type": "Toggle", "group": ".", "graphic": "Two/Check"}],
       "children": [{"name": "Check"}]}]})");
  GameObject* tabs = Resources::Instantiate("Ui/Tabs");
  // Stops before the null pointer would be used below.
  ASSERT_NE(tabs, nullptr);
  EXPECT_EQ(errors, Strings{});
  auto* one = tabs->transform()->Find("One")->gameObject()->GetComponent<Toggle>();
  auto* two = tabs->transform()->Find("Two")->gameObject()->GetComponent<Toggle>();
  ASSERT_TRUE(one && two);
  EXPECT_EQ(one->group.get(), tabs->GetComponent<ToggleGroup>());
  // Awake shows the check mark of the one that starts on.
  EXPECT_TRUE(one->graphic->activeSelf());
  EXPECT_FALSE(two->graphic->activeSelf());
  // One click exercises the loaded references together: the group turns One off, and both marks
  // follow their toggles.
  two->Click();
  EXPECT_FALSE(one->isOn());
  EXPECT_TRUE(two->isOn());
  EXPECT_FALSE(one->graphic->activeSelf());
  EXPECT_TRUE(two->graphic->activeSelf());
}

}  // namespace
}  // namespace engine::enginetest
