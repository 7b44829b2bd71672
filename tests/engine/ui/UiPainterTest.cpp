/*
 * Paints small UI trees and inspects the resulting draw list: its order, clipping, colours, fill
 * shapes, glyphs and textures. Quads() turns the indexed batches back into quads in drawing order,
 * and Colors() and GlyphQuads() narrow that down to what a test compares. The fill tests read the
 * triangles directly, because a partly filled image need not be made of quads. Positions are
 * window pixels with y growing downwards, while the rects are placed from the canvas centre with y
 * up. Text tests are skipped when no font is available.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/render/Pixmap.h"
#include "engine/render/TextureRegistry.h"
#include "engine/text/TextEngine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectMask.h"
#include "tests/engine/ui/UiWidgetsFixture.h"

namespace engine::enginetest {
namespace {

// Colours serve as labels: a test tells which image a quad came from by its colour alone.
const glm::vec4 kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kGrey{.5f, .5f, .5f, 1};

struct Quad {
  glm::vec2 p[4];
  glm::vec4 color;
  UIBatch batch;  // a copy: the list is often a temporary
  // Goes over all four corners, so the result does not depend on the order in which they were
  // emitted.
  glm::vec2 Min() const { return glm::min(glm::min(p[0], p[1]), glm::min(p[2], p[3])); }
  glm::vec2 Max() const { return glm::max(glm::max(p[0], p[1]), glm::max(p[2], p[3])); }
};

// The list as quads, in drawing order (every 6 indices of a batch are one quad).
std::vector<Quad> Quads(const UIDrawList& d) {
  std::vector<Quad> out;
  for (const UIBatch& b : d.batches)
    for (std::uint32_t i = b.firstIndex; i + 6 <= b.firstIndex + b.indexCount; i += 6) {
      // Relies on a quad's first index being its first vertex, with the other three following
      // directly in the vertex list.
      const std::uint32_t base = d.indices[i];
      // The colour is read from the first vertex only, which is enough for quads of one flat
      // colour.
      Quad q{{}, d.vertices[base].color, b};
      for (int k = 0; k < 4; ++k) q.p[k] = d.vertices[base + static_cast<std::uint32_t>(k)].pos;
      out.push_back(q);
    }
  return out;
}

std::vector<glm::vec4> Colors(const UIDrawList& d) {
  std::vector<glm::vec4> out;
  for (const Quad& q : Quads(d)) out.push_back(q.color);
  return out;
}

// Glyphs are drawn from an alpha-only texture and images are not, so the batch flag separates the
// two.
std::vector<Quad> GlyphQuads(const UIDrawList& d) {
  std::vector<Quad> out;
  for (const Quad& q : Quads(d))
    if (q.batch.alphaTexture) out.push_back(q);
  return out;
}

bool TextReady() { return TextEngine::Instance().Ready(); }

using UiPaintTest = UiTest;

TEST_F(UiPaintTest, DrawsDepthFirstInSiblingOrderSkippingWhatIsOff) {
  Canvas* c = MakeCanvas();
  Image* a = MakeImage("A", c->transform(), {0, 0}, {100, 100}, kRed);
  MakeImage("A1", a->transform(), {0, 0}, {50, 50}, kGreen);
  Image* b = MakeImage("B", c->transform(), {0, 0}, {100, 100}, kBlue);
  Image* hidden = MakeImage("Hidden", c->transform(), {0, 0}, {10, 10}, kGrey);
  // Active itself and hidden only through its parent, which shows that an inactive object takes
  // its whole subtree with it.
  MakeImage("UnderHidden", hidden->transform(), {0, 0}, {1, 1}, kGrey);
  hidden->gameObject()->SetActive(false);
  MakeImage("Off", c->transform(), {0, 0}, {10, 10}, kGrey)->SetEnabled(false);
  // A parent comes before its children, and a finished subtree before the next sibling, so later
  // siblings end up on top.
  EXPECT_EQ(Colors(Paint()), (std::vector<glm::vec4>{kRed, kGreen, kBlue}));

  // Sibling order alone decides here: B now comes before A although it was created later.
  b->transform()->SetAsFirstSibling();
  a->transform()->Find("A1")->gameObject()->SetActive(false);
  EXPECT_EQ(Colors(Paint()), (std::vector<glm::vec4>{kBlue, kRed}));
}

TEST_F(UiPaintTest, CanvasesGoBySortingOrderThenSceneOrder) {
  // Created first but given sorting order 10, so it must come last.
  MakeImage("I", MakeCanvas(kScreen, {}, 0, 10, "Top")->transform(), {0, 0}, {5, 5}, kGrey);
  Canvas* kept = MakeCanvas(kScreen, {}, 0, 0, "Kept");
  MakeImage("I", kept->transform(), {0, 0}, {5, 5}, kBlue);
  // Shares order 0 with "Mid" and was created before it, yet is drawn after it: kept objects come
  // after those of the scene.
  DontDestroyOnLoad(kept->gameObject());
  Canvas* mid = MakeCanvas(kScreen, {}, 0, 0, "Mid");
  MakeImage("I", mid->transform(), {0, 0}, {5, 5}, kGreen);
  MakeImage("I", MakeCanvas(kScreen, {}, 0, -1, "Low")->transform(), {0, 0}, {5, 5}, kRed);
  // A canvas inside another is drawn in its place, not sorted on its own.
  Canvas* nested = MakeCanvas(kScreen, {}, 0, -100, "Nested");
  // Its order of -100 would put it before everything if it were sorted by itself; as a child it
  // follows Mid's own image.
  nested->transform()->SetParent(mid->transform(), false);
  const glm::vec4 kNested{1, 1, 0, 1};
  MakeImage("I", nested->transform(), {0, 0}, {5, 5}, kNested);
  // A switched-off canvas hides its tree.
  Canvas* off = MakeCanvas(kScreen, {}, 0, 3, "Off");
  MakeImage("I", off->transform(), {0, 0}, {5, 5}, glm::vec4(0, 1, 1, 1));
  off->SetEnabled(false);
  EXPECT_EQ(Colors(Paint()), (std::vector<glm::vec4>{kRed, kGreen, kNested, kBlue, kGrey}));
}

TEST_F(UiPaintTest, MasksClipTheirDescendantsAndNestedMasksIntersect) {
  Canvas* c = MakeCanvas();
  Image* outer = MakeImage("Outer", c->transform(), {0, 0}, {200, 100}, kRed);
  outer->gameObject()->AddComponent<RectMask>();
  Image* inner = MakeImage("Inner", outer->transform(), {80, 0}, {100, 40}, kGreen);
  inner->gameObject()->AddComponent<RectMask>();
  MakeImage("Deep", inner->transform(), {0, 0}, {300, 300}, kBlue);
  MakeImage("Beside", c->transform(), {0, 0}, {300, 300}, kGrey);
  // Entirely outside the inner mask: nothing of it can show.
  Image* gone = MakeImage("Gone", outer->transform(), {0, 0}, {10, 10}, kGrey);
  gone->gameObject()->AddComponent<RectMask>();
  // Scaled to nothing, the mask has no area, so its child has nowhere to show.
  gone->transform()->localScale = {0, 0, 1};
  MakeImage("GoneChild", gone->transform(), {0, 0}, {10, 10}, kGrey);

  const auto quads = Quads(Paint());
  // Outer, Inner, Deep, Gone and Beside, in that order; GoneChild is left out of the list
  // altogether.
  ASSERT_EQ(quads.size(), 5u);
  EXPECT_FALSE(quads[0].batch.clip);  // the mask itself is not clipped by itself
  ASSERT_TRUE(quads[1].batch.clip);
  // The outer rect, 200x100 around the screen centre (667, 375). Inner's own image is clipped by
  // its parent's mask only.
  EXPECT_EQ(quads[1].batch.clipRect, glm::vec4(567, 325, 200, 100));
  ASSERT_TRUE(quads[2].batch.clip);
  // Inner spans x 697..797, y 355..395; the outer mask ends at x 767.
  EXPECT_EQ(quads[2].batch.clipRect, glm::vec4(697, 355, 70, 40));
  EXPECT_EQ(quads[3].color, kGrey);  // "Gone" draws flat (zero area), its child not at all
  EXPECT_EQ(quads[4].color, kGrey);
  // Beside is a sibling of the masked tree, so the clip has to be dropped again once that tree is
  // done.
  EXPECT_FALSE(quads[4].batch.clip);
}

TEST_F(UiPaintTest, CanvasGroupAlphaMultipliesIntoDescendants) {
  Canvas* c = MakeCanvas();
  GameObject* panel = MakeRect("Panel", c->transform(), {0, 0}, {100, 100});
  auto* group = panel->AddComponent<CanvasGroup>();
  group->alpha = 0.5f;
  MakeImage("Faded", panel->transform(), {0, 0}, {10, 10}, {1, 1, 1, 0.8f});
  GameObject* inner = MakeRect("Inner", panel->transform(), {0, 0}, {10, 10});
  inner->AddComponent<CanvasGroup>()->alpha = 0.5f;
  MakeImage("Twice", inner->transform(), {0, 0}, {10, 10});
  GameObject* own = MakeRect("Own", panel->transform(), {0, 0}, {10, 10});
  // Ignoring the parents starts the product afresh at this group's own alpha instead of carrying
  // on from 0.5.
  own->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
  MakeImage("Fresh", own->transform(), {0, 0}, {10, 10});

  auto colors = Colors(Paint());
  ASSERT_EQ(colors.size(), 3u);
  // The image's own alpha counts too: 0.8 * 0.5 = 0.4. Under two groups, an opaque image comes to
  // 0.5 * 0.5 = 0.25.
  EXPECT_FLOAT_EQ(colors[0].a, 0.4f);
  EXPECT_FLOAT_EQ(colors[1].a, 0.25f);
  EXPECT_FLOAT_EQ(colors[2].a, 1.0f);

  group->alpha = 0.0f;  // faded out: only the tree that ignores it is left
  colors = Colors(Paint());
  // Fully faded images are left out of the list rather than drawn with zero alpha.
  ASSERT_EQ(colors.size(), 1u);
  EXPECT_FLOAT_EQ(colors[0].a, 1.0f);
}

TEST_F(UiPaintTest, ButtonTintsTheImageOnItsObject) {
  Canvas* c = MakeCanvas();
  Image* img = MakeImage("Ok", c->transform(), {0, 0}, {100, 40}, {1, 1, 1, 1});
  auto* button = img->gameObject()->AddComponent<Button>();
  button->normalColor = {1, 1, 1, 1};
  button->pressedColor = {.5f, .5f, .5f, 1};
  button->disabledColor = {.25f, .25f, .25f, .5f};
  MakeImage("Label", img->transform(), {0, 0}, {10, 10}, kRed);  // children are not tinted
  // Paints anew on each call, so it shows the button's state at that moment.
  auto tintNow = [] { return Colors(Paint()); };

  EXPECT_EQ(tintNow()[0], glm::vec4(1, 1, 1, 1));
  Events().PointerDown(EventSystem::kMouse, Px(0, 0));
  EXPECT_EQ(tintNow()[0], button->pressedColor);
  EXPECT_EQ(tintNow()[1], kRed);
  Events().PointerMove(EventSystem::kMouse, Px(300, 0));  // slid off: it would not click
  EXPECT_EQ(tintNow()[0], button->normalColor);
  // Ends the press before the disabled checks, so that no held pointer affects them.
  Events().PointerUp(EventSystem::kMouse, Px(300, 0));

  button->interactable = false;
  EXPECT_EQ(tintNow()[0], button->disabledColor);
  button->interactable = true;
  // A group above the button disables it just as its own flag does, although that flag is true
  // again.
  c->gameObject()->AddComponent<CanvasGroup>()->interactable = false;
  EXPECT_EQ(tintNow()[0], button->disabledColor);
}

// One fill setting with the share it should cover. The probe points tell apart fills of equal area
// that start from different sides.
struct FillCase {
  const char* name;
  FillMethod method;
  float amount;
  // The meaning depends on the method: 0 is left and 1 right for Horizontal, 0 is bottom and 1 top
  // for Vertical, and for Radial360 0 is the bottom and 2 the top.
  int origin;
  bool clockwise;
  float area;         // share of the rect covered
  glm::vec2 in, out;  // probe points, -1..1 across the rect, y up
};
void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

class UiFillTest : public UiTest, public ::testing::WithParamInterface<FillCase> {};

// Tests on which side of each edge the point lies. Mixed signs mean outside, so either winding
// works and a point on an edge counts as inside.
bool InTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  const auto cross = [](glm::vec2 u, glm::vec2 v) { return u.x * v.y - u.y * v.x; };
  const float d1 = cross(b - a, p - a), d2 = cross(c - b, p - b), d3 = cross(a - c, p - c);
  return !((d1 < 0 || d2 < 0 || d3 < 0) && (d1 > 0 || d2 > 0 || d3 > 0));
}

TEST_P(UiFillTest, FilledImageCoversItsShare) {
  const auto& c = GetParam();
  Canvas* canvas = MakeCanvas();
  Image* img = MakeImage("Bar", canvas->transform(), {0, 0}, {200, 100});
  img->type = ImageType::Filled;
  img->fillMethod = c.method;
  img->fillAmount = c.amount;
  img->fillOrigin = c.origin;
  img->fillClockwise = c.clockwise;
  const UIDrawList d = Paint();
  float area = 0;
  // Scales the probe by half the rect's 200x100 size, so 1 is the edge on either axis.
  const auto covered = [&](glm::vec2 n) {
    const glm::vec2 px = Px(n.x * 100, n.y * 50);
    for (std::size_t i = 0; i + 3 <= d.indices.size(); i += 3)
      if (InTriangle(px, d.vertices[d.indices[i]].pos, d.vertices[d.indices[i + 1]].pos,
                     d.vertices[d.indices[i + 2]].pos))
        return true;
    return false;
  };
  for (std::size_t i = 0; i + 3 <= d.indices.size(); i += 3) {
    const glm::vec2 a = d.vertices[d.indices[i]].pos, b = d.vertices[d.indices[i + 1]].pos,
                    e = d.vertices[d.indices[i + 2]].pos;
    // Half the cross product of two edges, made positive so that winding does not matter.
    // Overlapping triangles would be counted twice, so the sum also shows that the fill has no
    // overlaps.
    area += std::abs((b.x - a.x) * (e.y - a.y) - (e.x - a.x) * (b.y - a.y)) / 2;
  }
  EXPECT_NEAR(area / (200 * 100), c.area, 1e-4f);
  // An empty fill has no covered point to probe, so those cases check the area alone.
  if (c.area > 0) {
    EXPECT_TRUE(covered(c.in));
    EXPECT_FALSE(covered(c.out));
  }
}

// The radial sweep is measured with the rect stretched to a square: an eighth from the bottom ends
// exactly at the left corner, and that triangle is 100 * 50 / 2 = 2500 of 20000 pixels, or .125. A
// true 45 degrees would cover only half of that. The full case probes {2, 2}, outside the rect,
// since no point inside is left uncovered. A fill amount that is not a number must count as empty.
INSTANTIATE_TEST_SUITE_P(
    Fills, UiFillTest,
    ::testing::Values(
        FillCase{
            "HorizontalFromLeft", FillMethod::Horizontal, .3f, 0, true, .3f, {-.9f, 0}, {0, 0}},
        FillCase{
            "HorizontalFromRight", FillMethod::Horizontal, .3f, 1, true, .3f, {.9f, 0}, {0, 0}},
        FillCase{
            "VerticalFromBottom", FillMethod::Vertical, .6f, 0, true, .6f, {0, -.9f}, {0, .9f}},
        FillCase{"VerticalFromTop", FillMethod::Vertical, .25f, 1, true, .25f, {0, .9f}, {0, 0}},
        // Clockwise from the bottom sweeps through the left side first.
        FillCase{"RadialEighth",
                 FillMethod::Radial360,
                 .125f,
                 0,
                 true,
                 .125f,
                 {-.3f, -.9f},
                 {.3f, -.9f}},
        FillCase{
            "RadialQuarter", FillMethod::Radial360, .25f, 0, true, .25f, {-.8f, -.5f}, {.5f, -.5f}},
        FillCase{"RadialHalfFromTopCounter",
                 FillMethod::Radial360,
                 .5f,
                 2,
                 false,
                 .5f,
                 {-.5f, .5f},
                 {.5f, .5f}},
        FillCase{"RadialThreeQuarters",
                 FillMethod::Radial360,
                 .75f,
                 0,
                 true,
                 .75f,
                 {.5f, .5f},
                 {.5f, -.5f}},
        FillCase{"RadialFull", FillMethod::Radial360, 1, 0, true, 1, {.9f, -.9f}, {2, 2}},
        FillCase{"Empty", FillMethod::Radial360, 0, 0, true, 0, {}, {}},
        FillCase{"NotANumber", FillMethod::Horizontal, NAN, 0, true, 0, {}, {}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// The skip sits in SetUp, so without a font no test body of this fixture runs.
class UiTextPaintTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    if (!TextReady()) GTEST_SKIP() << "no font found";
  }
  Text* MakeText(Canvas* c, const char* s, glm::vec2 pos, glm::vec2 size,
                 TextAlign align = TextAlign::MiddleCenter) {
    auto* t = MakeRect("Text", c->transform(), pos, size)->AddComponent<Text>();
    t->text = s;
    t->alignment = align;
    return t;
  }
};

TEST_F(UiTextPaintTest, GlyphsLandInsideTheRectAtAnyScale) {
  const char* kLine = "Hold the ridge 守住北岭 until dawn, whatever it costs";
  for (glm::vec2 screen : {glm::vec2(1334, 750), glm::vec2(2668, 1500)}) {
    // Drops the canvas of the previous pass, which would otherwise be painted along with the new
    // one.
    World::Instance().Reset();
    // The second screen is twice the reference size on both axes, so the scale is 2 whatever the
    // match value.
    Canvas* c = MakeCanvas(screen, {1334, 750}, 0.5f);
    for (TextAlign a : {TextAlign::UpperLeft, TextAlign::MiddleCenter, TextAlign::LowerRight}) {
      Text* t = MakeText(c, kLine, {100, -50}, {300, 120}, a);
      const glm::vec4 r = RectLayout::Of(*t->transform()).Bounds();
      const auto glyphs = GlyphQuads(Paint(screen));
      ASSERT_GT(glyphs.size(), 20u);
      for (const Quad& q : glyphs) {
        // A pixel of slack on each side allows for glyph edges that do not fall exactly on the
        // rect's.
        EXPECT_GE(q.Min().x, r.x - 1);
        EXPECT_GE(q.Min().y, r.y - 1);
        EXPECT_LE(q.Max().x, r.x + r.z + 1);
        EXPECT_LE(q.Max().y, r.y + r.w + 1);
      }
      // The text is removed and a tick run before the next alignment, so that the glyphs checked
      // there belong to the new text alone.
      Destroy(t->gameObject());
      Tick();
    }
  }
}

TEST_F(UiTextPaintTest, TwiceTheScaleSetsGlyphsTwiceAsLarge) {
  float heights[2] = {0, 0};
  int i = 0;
  for (glm::vec2 screen : {glm::vec2(1334, 750), glm::vec2(2668, 1500)}) {
    World::Instance().Reset();
    Canvas* c = MakeCanvas(screen, {1334, 750});
    MakeText(c, "H", {0, 0}, {200, 100});
    const auto glyphs = GlyphQuads(Paint(screen));
    // A single letter keeps the comparison to one glyph, whose height stands for the font size.
    ASSERT_EQ(glyphs.size(), 1u);
    heights[i++] = glyphs[0].Max().y - glyphs[0].Min().y;
  }
  // The tolerance of 0.15 leaves room for rounding, as the two sizes need not match to the pixel.
  EXPECT_NEAR(heights[1] / heights[0], 2.0f, 0.15f);
}

TEST_F(UiTextPaintTest, ShadowAndOutlineAreCopiesDrawnUnderTheText) {
  Canvas* c = MakeCanvas();
  Text* t = MakeText(c, "Ammo 30", {0, 0}, {300, 60});
  t->color = kGreen;
  t->effectColor = {0, 0, 0, 0.5f};
  // The number of glyphs is taken from the plain text, so the checks below need no fixed count and
  // hold for whatever font is found.
  const std::size_t plain = GlyphQuads(Paint()).size();
  ASSERT_GT(plain, 0u);
  t->shadow = true;
  EXPECT_EQ(GlyphQuads(Paint()).size(), 2 * plain);
  t->outline = true;
  const auto both = GlyphQuads(Paint());
  // One shadow copy, eight outline copies and the text itself make ten times the plain count.
  ASSERT_EQ(both.size(), 10 * plain);
  EXPECT_EQ(both.front().color, glm::vec4(0, 0, 0, 0.5f));
  EXPECT_EQ(both.back().color, kGreen);
  // The shadow falls down and to the right of the text.
  EXPECT_GT(both[0].Min().x, both[9 * plain].Min().x);
  // Quad 0 is the first glyph of the shadow and quad 9 * plain the same glyph of the text. Window
  // y grows downwards, so the larger y is the lower one.
  EXPECT_GT(both[0].Min().y, both[9 * plain].Min().y);
}

TEST_F(UiTextPaintTest, AtlasTextureFollowsTheGlyphAtlas) {
  Canvas* c = MakeCanvas();
  Text* t = MakeText(c, "Mission", {0, 0}, {300, 60});
  auto glyphs = GlyphQuads(Paint());
  ASSERT_FALSE(glyphs.empty());
  const TextureId tex = glyphs[0].batch.texture;
  const GlyphAtlas& atlas = TextEngine::Instance().Atlas();
  const TextureData* data = TextureRegistry::Global().Get(tex);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->format, TextureFormat::A8);
  // Glyphs never seen before go into the atlas; the texture gets them the same frame.
  t->text = "新しい任務 ÆØÅ ѪѬ";
  glyphs = GlyphQuads(Paint());
  ASSERT_FALSE(glyphs.empty());
  // Looked up again through the new glyphs' batch: the earlier id and data pointer are not relied
  // on once the atlas has changed.
  data = TextureRegistry::Global().Get(glyphs[0].batch.texture);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->width, atlas.Width());
  // Compares every pixel, so an upload that missed the new glyphs fails even when the size is
  // right.
  EXPECT_TRUE(data->pixels == atlas.Pixels());
}

TEST_F(UiPaintTest, SpritesLoadOnceAndAMissingOneWarnsOnceAndDrawsItsColour) {
  // Names unique to this run: the painter's cache lives as long as the process.
  const std::string tag = dir.filename().string();
  Pixmap dot;
  dot.width = dot.height = 2;
  // Four pixels of four channels each, all 255: an opaque white dot.
  dot.rgba.assign(16, 255);
  std::filesystem::create_directories(dir / "Resources/Ui");
  ASSERT_TRUE(SavePng((dir / ("Resources/Ui/Dot" + tag + ".png")).string(), dot));
  WatchWarnings();

  Canvas* c = MakeCanvas();
  Image* good = MakeImage("Good", c->transform(), {0, 0}, {10, 10});
  // Sprite paths are relative to Resources and leave out the ".png".
  good->sprite = "Ui/Dot" + tag;
  Image* bad = MakeImage("Bad", c->transform(), {0, 0}, {10, 10}, kRed);
  bad->sprite = "Ui/Nothing" + tag;
  auto quads = Quads(Paint());
  // Painting a second time is what tests "once": a missing sprite looked up anew in each frame
  // would warn again.
  quads = Quads(Paint());
  ASSERT_EQ(quads.size(), 2u);
  const TextureData* data = TextureRegistry::Global().Get(quads[0].batch.texture);
  ASSERT_NE(data, nullptr);
  // The dot is white as well, so only the texture id and its width of 2 show that the file was
  // really loaded.
  EXPECT_NE(quads[0].batch.texture, kWhiteTexture);
  EXPECT_EQ(data->width, 2);
  EXPECT_EQ(quads[1].batch.texture, kWhiteTexture);
  EXPECT_EQ(quads[1].color, kRed);
  EXPECT_EQ(WarningsWith("Ui/Nothing" + tag), 1);
  // Same path elsewhere: the same texture.
  MakeImage("Again", c->transform(), {0, 0}, {10, 10})->sprite = "Ui/Dot" + tag;
  // The new image is the third child and so the third quad.
  EXPECT_EQ(Quads(Paint())[2].batch.texture, quads[0].batch.texture);
}

TEST_F(UiPaintTest, PaintFitsCanvasesToTheScreenItIsGiven) {
  Canvas* c = MakeCanvas({800, 600});
  // With zero size and anchors set to opposite corners, here and in the next statement, the image
  // always covers the whole canvas and its far corner shows the canvas size.
  MakeImage("Full", c->transform(), {0, 0}, {0, 0})->transform()->rect.anchorMax = {1, 1};
  GameObject::Find("Full")->transform()->rect.anchorMin = {0, 0};
  // The canvas was made for 800x600, so reaching (1000, 400) shows that painting refits it to the
  // screen passed in.
  auto quads = Quads(Paint({1000, 400}));
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].Max(), glm::vec2(1000, 400));
  EXPECT_TRUE(Quads(Paint({0, 0})).empty());  // minimised
}

}  // namespace
}  // namespace engine::enginetest
