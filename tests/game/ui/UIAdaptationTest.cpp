/*
 * Checks that UIAdaptation picks from the shape of the screen whether a canvas scales by width or
 * by height, and that its static size and scale values follow that choice. The tests set the
 * screen size, build the canvas, and run a frame before they read the result.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/ui/UIAdaptation.h"
#include "tests/game/ui/UiTestFixture.h"

namespace game {
namespace {

class UIAdaptationTest : public testutil::UiTest {
 protected:
  // A canvas like the menu's: design size 1334 x 750, matching width until told otherwise.
  engine::GameObject* MakeCanvas() {
    auto* obj = engine::GameObject::Create("Canvas");
    obj->AddComponent<engine::CanvasScaler>()->referenceResolution = {1334.0f, 750.0f};
    obj->AddComponent<engine::Canvas>();
    obj->AddComponent<UIAdaptation>();
    return obj;
  }
};

TEST_F(UIAdaptationTest, ScreensWiderThanSixteenByNineMatchHeight) {
  struct Case {
    const char* what;
    float width, height;
    float match;
  };
  // The limit is 16:9, about 1.78, and is itself excluded: 2520 / 1080 is about 2.33 and matches
  // height (1), while 1920 / 1080 stays on width (0).
  for (const Case c : {Case{"21:9", 2520, 1080, 1}, Case{"4:3", 1024, 768, 0},
                       Case{"exactly 16:9", 1920, 1080, 0}, Case{"tall phone", 1080, 2340, 0}}) {
    SCOPED_TRACE(c.what);
    engine::Canvas::SetScreenSize(c.width, c.height);
    auto* obj = MakeCanvas();
    Frame();
    EXPECT_EQ(obj->GetComponent<engine::CanvasScaler>()->matchWidthOrHeight, c.match);
    // The old canvas must be gone before the next case builds its own.
    engine::Destroy(obj);
    Frame();
  }
}

TEST_F(UIAdaptationTest, SizeAndScaleFollowTheFittedCanvas) {
  engine::Canvas::SetScreenSize(2520, 1080);
  auto* obj = MakeCanvas();
  Frame();
  // Matching height: 1080 pixels show the 750 design units.
  EXPECT_FLOAT_EQ(UIAdaptation::ScaleFactor(), 1080.0f / 750.0f);
  EXPECT_FLOAT_EQ(UIAdaptation::Height(), 750.0f);
  // 2520 * 750 / 1080 gives 1750 units, and 1750 times the scale of 1.44 is 2520 pixels again.
  EXPECT_FLOAT_EQ(UIAdaptation::Width(), 2520.0f * 750.0f / 1080.0f);

  // An inactive canvas no longer counts as the manager, so the static values fall back to a width
  // of 0 and a scale of 1.
  obj->SetActive(false);
  EXPECT_EQ(UIAdaptation::DefaultManager(), nullptr);
  EXPECT_EQ(UIAdaptation::Width(), 0.0f);
  EXPECT_EQ(UIAdaptation::ScaleFactor(), 1.0f);
}

TEST_F(UIAdaptationTest, ACanvasWithoutAScalerIsLeftAlone) {
  auto* obj = engine::GameObject::Create("Canvas");
  obj->AddComponent<engine::Canvas>();
  obj->AddComponent<UIAdaptation>();
  Frame();
  EXPECT_EQ(log.Warnings().size(), 1u);
}

}  // namespace
}  // namespace game
