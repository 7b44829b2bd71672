/*
 * Checks where the layout groups and the size fitter put and size rects, in window pixels, and
 * that layout components read their fields from a template. The tests build a small tree whose
 * children start with sizes or positions the layout should replace, run UpdateLayouts() and then
 * read the resulting bounds. That order matters, since the rects hold their old values until a
 * layout pass has run. One test leaves the call out to show that painting runs the pass itself.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/EngineComponents.h"
#include "engine/text/TextEngine.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiWidgetsFixture.h"

namespace engine::enginetest {
namespace {

// Window bounds of a rect, top-left and size.
glm::vec4 BoundsOf(GameObject* g) { return RectLayout::Of(*g->transform()).Bounds(); }

// Components 0 and 1 are the top-left corner, 2 and 3 the size; the index in the message tells
// which one is off.
void ExpectNear(glm::vec4 got, glm::vec4 want) {
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], want[i], 1e-3f) << "component " << i;
}

// One way of arranging the same six active cells. The count given with the constraint is 3 in each
// case, so columns and startX hold the expected outcome, not further settings.
struct GridCase {
  const char* name;
  GridConstraint constraint;
  LayoutAlign align;
  int columns;   // what the constraint comes to
  float startX;  // from the panel's left edge
};
// GoogleTest finds this by argument type and prints the case name instead of the raw bytes of the
// struct.
void PrintTo(const GridCase& c, std::ostream* os) { *os << c.name; }

// Also the fixture of the plain TEST_F tests below. Those have no parameter, so they must not call
// GetParam().
class UiGridTest : public UiTest, public ::testing::WithParamInterface<GridCase> {};

// Seven children, one inactive, in a 400x300 panel at the screen centre (its top-left is
// window pixel 467, 225); cells 100x50, spacing 10x5, padding left/right 10, top 20.
TEST_P(UiGridTest, PlacesActiveChildrenRowByRow) {
  const auto& c = GetParam();
  GameObject* panel = MakeRect("Panel", MakeCanvas()->transform(), {0, 0}, {400, 300});
  auto* grid = panel->AddComponent<GridLayoutGroup>();
  grid->cellSize = {100, 50};
  grid->spacing = {10, 5};
  grid->padding = {10, 10, 20, 0};
  grid->constraint = c.constraint;
  // Read as columns or rows depending on the constraint: six active cells in three rows make two
  // columns.
  grid->constraintCount = 3;
  grid->childAlignment = c.align;
  std::vector<GameObject*> cells;
  for (int i = 0; i < 7; ++i) {
    // Position, size and anchors are wrong on purpose, so a cell only passes if the group has
    // replaced them.
    GameObject* g = MakeRect("Cell", panel->transform(), {999, 999}, {1, 1}, {1, 0}, {1, 0});
    g->transform()->rect.pivot = {0.2f, 0.9f};  // any pivot: the cell is what counts
    // The inactive child takes no slot: the fourth child moves up into the third cell.
    if (i == 2)
      g->SetActive(false);
    else
      cells.push_back(g);
  }
  UpdateLayouts();
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const float col = static_cast<float>(static_cast<int>(i) % c.columns);
    const float row = static_cast<float>(static_cast<int>(i) / c.columns);
    // A step is the cell plus its spacing: 100 + 10 across, 50 + 5 down. With three columns and
    // startX 10, cell 4 is at column 1, row 1, so its corner is at 467 + 10 + 110 = 587 and 225 +
    // 20 + 55 = 300.
    ExpectNear(BoundsOf(cells[i]), {467 + c.startX + col * 110, 225 + 20 + row * 55, 100, 50});
  }
}

// Three columns are 3 * 100 + 2 * 10 = 320 wide, and a fourth would need 430. Aligned right, the
// block starts at 400 - 10 - 320 = 70. The case names become part of the test names, so they must
// be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Grids, UiGridTest,
    ::testing::Values(
        GridCase{"ThreeColumnsUpperLeft", GridConstraint::FixedColumnCount, LayoutAlign::UpperLeft,
                 3, 10},
        // The 320 wide block centred in the 380 between the paddings.
        GridCase{"ThreeColumnsUpperCenter", GridConstraint::FixedColumnCount,
                 LayoutAlign::UpperCenter, 3, 40},
        GridCase{"ThreeRows", GridConstraint::FixedRowCount, LayoutAlign::UpperLeft, 2, 10},
        // As many as fit in 380: three.
        GridCase{"Flexible", GridConstraint::Flexible, LayoutAlign::UpperRight, 3, 70}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(UiGridTest, FitterSizesTheGridToItsRows) {
  // Anchored along the top edge with its pivot there, so the width follows the canvas and a change
  // of height moves only the bottom edge.
  GameObject* content =
      MakeRect("Content", MakeCanvas()->transform(), {0, 0}, {0, 0}, {0, 1}, {1, 1}, {0.5f, 1});
  auto* grid = content->AddComponent<GridLayoutGroup>();
  grid->cellSize = {100, 50};
  grid->spacing = {10, 5};
  grid->padding = {0, 0, 20, 10};
  grid->constraint = GridConstraint::FixedColumnCount;
  grid->constraintCount = 4;
  content->AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
  for (int i = 0; i < 9; ++i) MakeRect("Cell", content->transform(), {0, 0}, {10, 10});
  UpdateLayouts();
  // Nine cells in four columns need three rows: 30 of padding, 150 of cells and 10 of gaps make
  // 190.
  EXPECT_FLOAT_EQ(content->transform()->RectSize().y, 30 + 3 * 50 + 2 * 5);
  EXPECT_FLOAT_EQ(content->transform()->RectSize().x, 1334);  // width left to the anchors
  // With the four active cells added after this one there are 13, which need a fourth row: 30 +
  // 200 + 15 = 245.
  MakeRect("Cell", content->transform(), {0, 0}, {10, 10})->SetActive(false);
  MakeRect("Cell", content->transform(), {0, 0}, {10, 10});
  MakeRect("Cell", content->transform(), {0, 0}, {10, 10});
  MakeRect("Cell", content->transform(), {0, 0}, {10, 10});
  MakeRect("Cell", content->transform(), {0, 0}, {10, 10});
  UpdateLayouts();
  EXPECT_FLOAT_EQ(content->transform()->RectSize().y, 30 + 4 * 50 + 3 * 5);
  // With no active child both the rows and the gaps between them count as zero, so only the
  // padding is left.
  for (auto& c : content->transform()->Children()) c->SetActive(false);
  UpdateLayouts();
  EXPECT_FLOAT_EQ(content->transform()->RectSize().y, 30);
}

TEST_F(UiGridTest, VerticalGroupStacksAndFitsItsChildren) {
  GameObject* list = MakeRect("List", MakeCanvas()->transform(), {0, 0}, {200, 400});
  auto* v = list->AddComponent<VerticalLayoutGroup>();
  v->spacing = 10;
  v->padding = {5, 5, 5, 5};
  // Only the width is taken over: rows become 200 - 5 - 5 = 190 wide and keep their own heights.
  v->childControlWidth = true;
  list->AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
  std::vector<GameObject*> rows;
  for (float h : {30.0f, 50.0f, 20.0f})
    rows.push_back(MakeRect("Row", list->transform(), {0, 0}, {80, h}));
  UpdateLayouts();
  EXPECT_FLOAT_EQ(list->transform()->RectSize().y, 10 + 100 + 20);
  // Read after the pass: the list shrinks from 400 to 130 around its centre, so its top edge has
  // moved.
  const glm::vec4 top = BoundsOf(list);
  ExpectNear(BoundsOf(rows[0]), {top.x + 5, top.y + 5, 190, 30});
  // Each row starts after the one before it plus the spacing: 5 + 30 + 10 = 45, then 45 + 50 + 10
  // = 105.
  ExpectNear(BoundsOf(rows[1]), {top.x + 5, top.y + 45, 190, 50});
  ExpectNear(BoundsOf(rows[2]), {top.x + 5, top.y + 105, 190, 20});
}

TEST_F(UiGridTest, HorizontalGroupSharesOutItsWidthWhenToldTo) {
  GameObject* bar = MakeRect("Tabs", MakeCanvas()->transform(), {0, 0}, {320, 40});
  auto* h = bar->AddComponent<HorizontalLayoutGroup>();
  h->spacing = 10;
  h->childControlWidth = h->childForceExpandWidth = true;
  h->childAlignment = LayoutAlign::MiddleLeft;
  std::vector<GameObject*> tabs;
  // The width of 10 gives way to an equal share, (320 - 2 * 10) / 3 = 100. The height of 20 stays
  // and is centred in the bar's 40, which leaves 10 above it.
  for (int i = 0; i < 3; ++i) tabs.push_back(MakeRect("Tab", bar->transform(), {0, 0}, {10, 20}));
  UpdateLayouts();
  const glm::vec4 b = BoundsOf(bar);
  for (int i = 0; i < 3; ++i)
    ExpectNear(BoundsOf(tabs[static_cast<std::size_t>(i)]),
               {b.x + static_cast<float>(i) * 110, b.y + 10, 100, 20});
}

TEST_F(UiGridTest, FitterSizesATextToWhatItSays) {
  if (!TextEngine::Instance().Ready()) GTEST_SKIP() << "no font found";
  Canvas* c = MakeCanvas();
  auto* t = MakeRect("Label", c->transform(), {0, 0}, {100, 10})->AddComponent<Text>();
  t->text = "Short";
  auto* fit = t->gameObject()->AddComponent<ContentSizeFitter>();
  fit->horizontalFit = fit->verticalFit = FitMode::PreferredSize;
  UpdateLayouts();
  const glm::vec2 shortSize = t->transform()->RectSize();
  t->text = "A good deal longer than that";
  UpdateLayouts();
  const glm::vec2 longSize = t->transform()->RectSize();
  EXPECT_GT(shortSize.x, 20);
  EXPECT_GT(longSize.x, 3 * shortSize.x);
  // Both strings stay on one line while the width is fitted, so only the width may differ.
  EXPECT_NEAR(longSize.y, shortSize.y, 1);
  // Fitted only in height, it wraps at its width and grows downwards.
  fit->horizontalFit = FitMode::Unconstrained;
  // Takes effect only because the horizontal fit was switched off first; otherwise the fitter
  // would set the width again.
  t->transform()->rect.sizeDelta.x = longSize.x / 3;
  UpdateLayouts();
  // A third of the width needs at least three lines; 2.5 leaves some room for how line heights add
  // up.
  EXPECT_GT(t->transform()->RectSize().y, 2.5f * shortSize.y);
}

TEST_F(UiGridTest, PaintingRunsTheLayoutsFirst) {
  GameObject* panel = MakeRect("Panel", MakeCanvas()->transform(), {0, 0}, {400, 300});
  auto* grid = panel->AddComponent<GridLayoutGroup>();
  grid->constraint = GridConstraint::FixedColumnCount;
  grid->constraintCount = 2;
  // The 1x1 size at the panel's centre would show in the vertices below if no layout ran before
  // painting.
  MakeImage("A", panel->transform(), {0, 0}, {1, 1});
  MakeImage("B", panel->transform(), {0, 0}, {1, 1});
  const UIDrawList d = Paint();
  ASSERT_EQ(d.vertices.size(), 8u);
  EXPECT_EQ(d.vertices[0].pos, glm::vec2(467, 225));
  // The second cell starts 100 to the right of the first. No cell size, spacing or padding is set
  // here, so this relies on the group's defaults.
  EXPECT_EQ(d.vertices[4].pos, glm::vec2(567, 225));
}

// Registers the engine's component types before each test, so that a template can name them in its
// "type" fields.
class UiLayoutContentTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    RegisterEngineComponents();
  }
};

TEST_F(UiLayoutContentTest, LayoutComponentsReadTheirFields) {
  WriteTemplate("Ui/Shop", R"({"name": "Shop", "children": [
    {"name": "View", "components": [{"type": "RectMask"},
      {"type": "ScrollRect", "content": "View/Items", "horizontal": false,
       "movementType": "Clamped", "scrollSensitivity": 25}],
     "children": [{"name": "Items", "components": [
       {"type": "GridLayoutGroup", "cellSize": [120, 80], "spacing": [4, 6],
        "padding": [1, 2, 3, 4], "constraint": "FixedColumnCount", "constraintCount": 5,
        "childAlignment": "UpperCenter"},
       {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}]}]},
    {"name": "Column", "components": [
       {"type": "VerticalLayoutGroup", "spacing": 3, "childControlWidth": true}]}]})");
  GameObject* shop = Resources::Instantiate("Ui/Shop", MakeCanvas()->transform());
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(errors, std::vector<std::string>{});
  GameObject* items = shop->transform()->Find("View/Items")->gameObject();
  auto* grid = items->GetComponent<GridLayoutGroup>();
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->cellSize, glm::vec2(120, 80));
  // The four padding numbers are left, right, top and bottom, so [1, 2, 3, 4] has 2 on the right
  // and 4 at the bottom.
  EXPECT_EQ(grid->padding.right, 2.0f);
  EXPECT_EQ(grid->padding.bottom, 4.0f);
  // Enum fields are written in the template as the enumerator's name.
  EXPECT_EQ(grid->constraint, GridConstraint::FixedColumnCount);
  EXPECT_EQ(grid->childAlignment, LayoutAlign::UpperCenter);
  EXPECT_EQ(items->GetComponent<ContentSizeFitter>()->verticalFit, FitMode::PreferredSize);
  auto* column =
      shop->transform()->Find("Column")->gameObject()->GetComponent<VerticalLayoutGroup>();
  ASSERT_NE(column, nullptr);
  EXPECT_EQ(column->spacing, 3.0f);
  EXPECT_TRUE(column->childControlWidth);
  auto* scroll = shop->transform()->Find("View")->gameObject()->GetComponent<ScrollRect>();
  ASSERT_NE(scroll, nullptr);
  // "View/Items" is looked up from the template's root, not from the View object that holds the
  // ScrollRect, and must give the instantiated object.
  EXPECT_EQ(scroll->content.get(), items);
  EXPECT_FALSE(scroll->horizontal);
  EXPECT_EQ(scroll->movementType, MovementType::Clamped);
}

}  // namespace
}  // namespace engine::enginetest
