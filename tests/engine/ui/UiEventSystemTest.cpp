/*
 * Checks how the EventSystem finds the object under a pointer and which handlers then hear about
 * it. A raycast picks the topmost target, and the event goes from there to the nearest handler up
 * the tree, which may be an ancestor. Presses are tracked by pointer id from PointerDown through
 * PointerMove to PointerUp, and several tests break that sequence on purpose with drags, destroyed
 * targets or lost releases. PointerProbe and DownProbe record what arrives, while Button shows the
 * outcome as clicks.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "tests/engine/ui/UiWidgetsFixture.h"

namespace engine::enginetest {
namespace {

using Strings = std::vector<std::string>;

// Writes down the pointer events it gets as "<object>.<event>".
class PointerProbe : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
  NF_COMPONENT(PointerProbe)
 public:
  // Not owned. The vector must outlive the last event delivered here; null turns recording off.
  Strings* log = nullptr;
  void OnPointerDown(const PointerEvent&) override { Note("down"); }
  void OnPointerUp(const PointerEvent&) override { Note("up"); }
  void OnPointerClick(const PointerEvent&) override { Note("click"); }
  void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
  void OnDrag(const PointerEvent&) override { Note("drag"); }
  void OnEndDrag(const PointerEvent&) override { Note("end"); }

 private:
  void Note(const char* what) {
    if (log) log->push_back(name() + "." + what);
  }
};

// Only presses.
class DownProbe : public Component, public IPointerDownHandler {
  NF_COMPONENT(DownProbe)
 public:
  int downs = 0;
  void OnPointerDown(const PointerEvent&) override { ++downs; }
};

using UiEventTest = UiTest;

// Gives the name of the target that was hit, not of the object that would handle the event. "-"
// stands for no hit, so that misses can be compared as strings too.
std::string HitName(glm::vec2 px) {
  GameObject* g = EventSystem::Instance().Raycast(px);
  return g ? g->name() : "-";
}

TEST_F(UiEventTest, TopMostTargetTakesTheHit) {
  Canvas* c = MakeCanvas();
  Image* back = MakeImage("Back", c->transform(), {0, 0}, {400, 400});
  MakeImage("BackChild", back->transform(), {100, 0}, {100, 100});
  Image* front = MakeImage("Front", c->transform(), {0, 0}, {100, 100});
  // A canvas sorted above, made first, covering the top-left.
  MakeImage("Over", MakeCanvas(kScreen, {}, 0, 5)->transform(), {-150, 150}, {100, 100});
  MakeCanvas(kScreen, {}, 0, -5);  // one below, with nothing in it

  // Front and Back overlap here, and the later sibling wins.
  EXPECT_EQ(HitName(Px(0, 0)), "Front");
  // Front ends at x = 50 and BackChild runs from 50 to 150, so this shows a child winning over its
  // parent.
  EXPECT_EQ(HitName(Px(100, 0)), "BackChild");
  EXPECT_EQ(HitName(Px(-150, -150)), "Back");
  EXPECT_EQ(HitName(Px(-150, 150)), "Over");
  EXPECT_EQ(HitName(Px(500, 0)), "-");

  // Front is taken out of the raycast in three ways: its own flag, its group and its enabled
  // state. The first two are undone before the next is tried, so each is seen to work alone.
  front->raycastTarget = false;
  EXPECT_EQ(HitName(Px(0, 0)), "Back");
  front->raycastTarget = true;
  front->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
  EXPECT_EQ(HitName(Px(0, 0)), "Back");
  front->gameObject()->GetComponent<CanvasGroup>()->blocksRaycasts = true;
  front->SetEnabled(false);
  EXPECT_EQ(HitName(Px(0, 0)), "Back");
  // Front is still disabled, so with Back inactive nothing is left at the centre. Over belongs to
  // another canvas and is still hit.
  back->gameObject()->SetActive(false);
  EXPECT_EQ(HitName(Px(0, 0)), "-");
  EXPECT_EQ(HitName(Px(-150, 150)), "Over");
}

TEST_F(UiEventTest, TargetWithoutAHandlerBlocksWhatLiesUnder) {
  Canvas* c = MakeCanvas();
  Image* img = MakeImage("Fire", c->transform(), {0, 0}, {200, 100});
  int clicks = 0;
  img->gameObject()->AddComponent<Button>()->onClick.Add([&] { ++clicks; });
  MakeImage("Banner", c->transform(), {-100, 0}, {100, 300});  // covers the left half

  // The banner runs from x = -150 to -50, so this point lies on its right edge, which has to count
  // as inside. The banner has no handler, yet the click must not fall through to the button.
  Click(Px(-50, 0));
  EXPECT_EQ(clicks, 0);
  // Being over the UI depends on a target being there, not on anything handling the click.
  EXPECT_TRUE(Events().IsPointerOverUI(Px(-50, 0)));
  Click(Px(50, 0));
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(Events().IsPointerOverUI(Px(300, 0)));
}

TEST_F(UiEventTest, MaskedPartsCannotBeHit) {
  Canvas* c = MakeCanvas();
  MakeImage("Under", c->transform(), {0, 0}, {600, 600});
  Image* view = MakeImage("View", c->transform(), {0, 0}, {100, 100});
  view->gameObject()->AddComponent<RectMask>();
  // Keeps View itself from taking the hit, so that only Item or Under can answer. Its mask still
  // applies.
  view->raycastTarget = false;
  MakeImage("Item", view->transform(), {0, 0}, {300, 300});

  // The mask reaches 50 from the centre and Item reaches 150. (40, 40) is inside both, while (120,
  // 0) is inside Item only.
  EXPECT_EQ(HitName(Px(40, 40)), "Item");
  EXPECT_EQ(HitName(Px(120, 0)), "Under");  // the item reaches here, but it is clipped
}

struct Gesture {
  const char* name;
  std::vector<glm::vec2> path;  // down at the first point, up at the last, moves between
  int clicks;
};
void PrintTo(const Gesture& g, std::ostream* os) { *os << g.name; }

class UiClickTest : public UiTest, public ::testing::WithParamInterface<Gesture> {};

// A 200x100 button at the centre.
TEST_P(UiClickTest, ClicksOnlyWhenReleasedOverWhatWasPressed) {
  const auto& g = GetParam();
  Canvas* c = MakeCanvas();
  Image* img = MakeImage("Ok", c->transform(), {0, 0}, {200, 100});
  MakeImage("Label", img->transform(), {0, 0}, {50, 20});  // hits on it count for the button
  // Covers y from 150 to 250, so that ReleasedOnAnotherButton ends on a real button that was not
  // the one pressed.
  MakeImage("Other", c->transform(), {0, 200}, {200, 100})->gameObject()->AddComponent<Button>();
  int clicks = 0;
  img->gameObject()->AddComponent<Button>()->onClick.Add([&] { ++clicks; });
  Events().PointerDown(EventSystem::kMouse, g.path.front());
  // Sends only the points between the first and the last. A path of two points sends no move at
  // all, just a press and a release.
  for (std::size_t i = 1; i + 1 < g.path.size(); ++i)
    Events().PointerMove(EventSystem::kMouse, g.path[i]);
  Events().PointerUp(EventSystem::kMouse, g.path.back());
  EXPECT_EQ(clicks, g.clicks);
}

// Only the two ends of a path decide. SlideWithin travels 180 across but stays within the edges at
// 100 and 50, and OutAndBack leaves the button and still clicks because it is released at (5, 5).
// A press that began elsewhere never clicks, even if released on the button.
INSTANTIATE_TEST_SUITE_P(
    Gestures, UiClickTest,
    ::testing::Values(Gesture{"Tap", {Px(10, 10), Px(10, 10)}, 1},
                      Gesture{"TapOnLabel", {Px(0, 0), Px(0, 0)}, 1},
                      Gesture{"SlideWithin", {Px(-90, 0), Px(0, 0), Px(90, 40)}, 1},
                      Gesture{"ReleasedOutside", {Px(0, 0), Px(300, 0)}, 0},
                      Gesture{"ReleasedOnAnotherButton", {Px(0, 0), Px(0, 200)}, 0},
                      Gesture{"PressedOutside", {Px(300, 0), Px(0, 0)}, 0},
                      Gesture{"OutAndBack", {Px(0, 0), Px(300, 0), Px(300, 300), Px(5, 5)}, 1}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(UiEventTest, NearestHandlerUpTheTreeGetsTheEvents) {
  Canvas* c = MakeCanvas();
  GameObject* panel = MakeRect("Panel", c->transform(), {0, 0}, {300, 300});
  Strings log;
  panel->AddComponent<PointerProbe>()->log = &log;
  GameObject* row = MakeRect("Row", panel->transform(), {0, 0}, {300, 50});
  auto* own = row->AddComponent<DownProbe>();  // takes presses, nothing else
  MakeImage("Icon", row->transform(), {0, 0}, {40, 40});
  MakeImage("Plain", panel->transform(), {0, 100}, {40, 40});

  // Plain has no handler and covers y from 80 to 120, clear of the row, so its events climb
  // straight to the panel.
  Click(Px(0, 100));
  EXPECT_EQ(log, (Strings{"Panel.down", "Panel.up", "Panel.click"}));
  log.clear();
  // Hits Icon, whose nearest press handler is the row. The panel could handle a click, but it must
  // not get one for a press it never received.
  Click(Px(0, 0));
  EXPECT_EQ(own->downs, 1);
  // The row took the press, so the panel gets neither the press nor the click.
  EXPECT_EQ(log, Strings{});
}

TEST_F(UiEventTest, DraggingAnAncestorLetsGoOfThePressedButton) {
  Canvas* c = MakeCanvas();
  Image* list = MakeImage("List", c->transform(), {0, 0}, {300, 300});
  Strings log;
  list->gameObject()->AddComponent<PointerProbe>()->log = &log;
  Image* item = MakeImage("Item", list->transform(), {0, 0}, {300, 50});
  auto* button = item->gameObject()->AddComponent<Button>();
  int clicks = 0;
  button->onClick.Add([&] { ++clicks; });

  Events().PointerDown(3, Px(0, 0));
  // The threshold lies somewhere between this move of 5 and the next one of 30.
  Events().PointerMove(3, Px(0, 5));  // under the threshold: still a press
  EXPECT_TRUE(button->pressed());
  EXPECT_EQ(log, Strings{});
  // Past the threshold the drag goes to List, the nearest ancestor that handles it, and the button
  // loses its press. Begin and the first drag both come from this one move.
  Events().PointerMove(3, Px(0, 30));
  EXPECT_FALSE(button->pressed());
  // Released over the button again, which would be a click but for the drag in between. The log
  // has no "List.down", because the button had taken the press.
  Events().PointerUp(3, Px(0, 0));
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(log, (Strings{"List.begin", "List.drag", "List.end"}));
}

TEST_F(UiEventTest, PointerHeldAfterPressingTheUiCountsAsOverIt) {
  Canvas* c = MakeCanvas();
  MakeImage("Pad", c->transform(), {0, 0}, {100, 100})->gameObject()->AddComponent<Button>();
  Events().PointerMove(EventSystem::kMouse, Px(0, 0));
  EXPECT_TRUE(Events().IsPointerOverUI(EventSystem::kMouse));
  // A pointer that is merely hovering stops counting as soon as it leaves the pad. Only a held
  // press makes the difference below.
  Events().PointerMove(EventSystem::kMouse, Px(400, 0));
  EXPECT_FALSE(Events().IsPointerOverUI(EventSystem::kMouse));

  // Ids other than kMouse are tracked separately, so the mouse position above has no effect on
  // pointer 7.
  Events().PointerDown(7, Px(0, 0));
  Events().PointerMove(7, Px(400, 0));  // slid off while held: mouse look must stay still
  EXPECT_TRUE(Events().IsPointerOverUI(7));
  Events().PointerUp(7, Px(400, 0));
  EXPECT_FALSE(Events().IsPointerOverUI(7));
  // A press that began over the world is not the UI's.
  Events().PointerDown(8, Px(400, 0));
  Events().PointerMove(8, Px(0, 0));
  EXPECT_TRUE(Events().IsPointerOverUI(8));  // it is over the pad now, though
  // Off the pad again and still held, but the press began outside the UI, so only the current
  // position counts.
  Events().PointerMove(8, Px(400, 100));
  EXPECT_FALSE(Events().IsPointerOverUI(8));
}

TEST_F(UiEventTest, DestroyedTargetsMidPressAreForgotten) {
  Canvas* c = MakeCanvas();
  Image* img = MakeImage("Gone", c->transform(), {0, 0}, {100, 100});
  int clicks = 0;
  img->gameObject()->AddComponent<Button>()->onClick.Add([&] { ++clicks; });
  Events().PointerDown(EventSystem::kMouse, Px(0, 0));
  // Destroyed while the mouse still holds it down. The move and release after the tick must cope
  // with a pressed object that no longer exists.
  Destroy(img->gameObject());
  Tick();
  Events().PointerMove(EventSystem::kMouse, Px(5, 0));
  Events().PointerUp(EventSystem::kMouse, Px(0, 0));
  EXPECT_EQ(clicks, 0);
  // This release and the scroll have no expectation of their own; the test passes if they do
  // nothing harmful.
  Events().PointerUp(42, Px(0, 0));  // a finger never pressed
  Events().Scroll({0, 1});
}

TEST_F(UiEventTest, PressWhoseReleaseWasLostIsLetGoByTheNextPress) {
  Canvas* c = MakeCanvas();
  Image* img = MakeImage("Ok", c->transform(), {0, 0}, {100, 100});
  auto* button = img->gameObject()->AddComponent<Button>();
  int clicks = 0;
  button->onClick.Add([&] { ++clicks; });
  Events().PointerDown(EventSystem::kMouse, Px(0, 0));
  // A second press with the same id and no release between. The first press is dropped, and the
  // new one starts at x = 300, away from the button, which ends at 50.
  Events().PointerDown(EventSystem::kMouse, Px(300, 0));
  EXPECT_FALSE(button->pressed());
  // Over the button, but the press being released is the one that began outside, so it does not
  // click.
  Events().PointerUp(EventSystem::kMouse, Px(0, 0));
  EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace engine::enginetest
