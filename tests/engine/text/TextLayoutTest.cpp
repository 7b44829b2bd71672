/*
 * Checks text layout from string to pixels: Layout takes text, a style and a box and returns quads
 * whose UVs point into the engine's glyph atlas. Placement is judged by the quads' corners, and
 * drawing by the bitmaps read back from the atlas, often against a second layout. The fixture's
 * tests share one engine, while those that flood, shrink or starve an engine build their own. UVs
 * belong to the atlas epoch noted in the result and go stale once the atlas grows or is reset.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <random>
#include <string>

#include "engine/text/TextEngine.h"
#include "engine/text/Utf8.h"
#include "tests/engine/text/TextTestUtil.h"

namespace engine {
namespace {

using testing_text::QuadBitmap;
using testing_text::ReadQuad;
using testing_text::WarningCapture;

// One engine with the system fonts for the whole suite; fonts load once.
class TextLayoutTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { engine = new TextEngine(); }
  static void TearDownTestSuite() {
    delete engine;
    engine = nullptr;
  }
  // A fatal failure in SetUp keeps the test body from running, so a machine without the fonts
  // reports that cause and not a string of odd layout errors.
  void SetUp() override { ASSERT_TRUE(engine->Ready()) << "DejaVu / WenQuanYi fonts missing"; }

  static TextLayoutResult Lay(std::string_view text, TextStyle style = {},
                              glm::vec2 box = {1000, 1000}) {
    return engine->Layout(text, style, box);
  }
  static QuadBitmap Bitmap(const GlyphQuad& q) { return ReadQuad(engine->Atlas(), q); }
  // Quads split into lines: a new line starts where the pen jumps back left or down.
  static std::vector<std::vector<GlyphQuad>> Lines(const TextLayoutResult& r) {
    std::vector<std::vector<GlyphQuad>> lines;
    for (const GlyphQuad& q : r.quads) {
      // The second condition is needed for lines that do not jump left: in "A\nA" both quads have
      // the same min.x, and the lower one is recognised by starting at or below the bottom of the
      // one before.
      if (lines.empty() || q.min.x < lines.back().back().min.x ||
          q.min.y >= lines.back().back().max.y) {
        lines.emplace_back();
      }
      lines.back().push_back(q);
    }
    return lines;
  }
  static float Left(const TextLayoutResult& r) {
    float x = 1e9f;
    for (const GlyphQuad& q : r.quads) x = std::min(x, q.min.x);
    return x;
  }
  static float Top(const TextLayoutResult& r) {
    float y = 1e9f;
    for (const GlyphQuad& q : r.quads) y = std::min(y, q.min.y);
    return y;
  }

  static TextEngine* engine;
};
TextEngine* TextLayoutTest::engine = nullptr;

TEST_F(TextLayoutTest, HelloIsFiveQuadsLeftToRightOnOneLine) {
  const TextLayoutResult r = Lay("Hello");
  ASSERT_EQ(r.quads.size(), 5u);
  EXPECT_EQ(r.lineCount, 1);
  // The default style asks for 24 and has best fit off, so the size is reported as requested.
  EXPECT_EQ(r.fontSizeUsed, 24);
  for (std::size_t i = 1; i < r.quads.size(); ++i) {
    EXPECT_GT(r.quads[i].min.x, r.quads[i - 1].min.x);
  }
  for (const GlyphQuad& q : r.quads) {
    EXPECT_GE(q.min.y, 0.0f);
    EXPECT_LE(q.max.y, r.size.y);
    // The quad's width in pixels equals its bitmap's width in texels, so glyphs are drawn
    // unscaled.
    EXPECT_EQ(q.max.x - q.min.x, Bitmap(q).w);  // one texel per pixel
    EXPECT_GT(Bitmap(q).NonZero(), 0);
  }
  // The two l's share one atlas entry.
  EXPECT_EQ(r.quads[2].uvMin, r.quads[3].uvMin);
  EXPECT_GT(r.size.x, 40.0f);
  EXPECT_LT(r.size.x, 80.0f);
  // The recorded epoch lets a holder of the result find out later whether its UVs still fit the
  // atlas.
  EXPECT_EQ(r.atlasEpoch, engine->Atlas().Epoch());
}

TEST_F(TextLayoutTest, CjkTextIsRealGlyphsNotMissingBoxes) {
  const TextLayoutResult box = Lay("\xEE\x80\x80");  // U+E000, covered by no font
  ASSERT_EQ(box.quads.size(), 1u);
  const QuadBitmap missing = Bitmap(box.quads[0]);
  EXPECT_GT(missing.NonZero(), 0) << "the missing glyph must stay visible";
  for (const char* text : {"简体中文", "繁體中文", "日本語のテキスト"}) {
    for (bool bold : {false, true}) {
      TextStyle style;
      style.bold = bold;
      const TextLayoutResult r = Lay(text, style);
      // DecodeUtf8 counts code points. Counting bytes would give three for each of these
      // characters.
      ASSERT_EQ(r.quads.size(), DecodeUtf8(text).size()) << text;
      for (const GlyphQuad& q : r.quads) {
        const QuadBitmap b = Bitmap(q);
        EXPECT_GT(b.NonZero(), 10) << text;
        // The missing glyph has ink as well, so ink alone would not prove that a real character
        // was drawn.
        EXPECT_NE(b, missing) << text;
      }
    }
  }
}

TEST_F(TextLayoutTest, BoldIsHeavierThanRegular) {
  TextStyle bold;
  bold.bold = true;
  for (const char* text : {"Hello", "中文"}) {
    const TextLayoutResult r = Lay(text);
    const TextLayoutResult b = Lay(text, bold);
    ASSERT_EQ(r.quads.size(), b.quads.size());
    int inkRegular = 0, inkBold = 0;
    // Ink is the number of pixels that are not blank, summed over the word, so a single glyph need
    // not be heavier for the test to pass.
    for (const GlyphQuad& q : r.quads) inkRegular += Bitmap(q).NonZero();
    for (const GlyphQuad& q : b.quads) inkBold += Bitmap(q).NonZero();
    EXPECT_GT(inkBold, inkRegular) << text;
  }
}

TEST_F(TextLayoutTest, AnchorsPlaceTheTextInTheBox) {
  const glm::vec2 box(400, 200);
  TextStyle style;
  const TextLayoutResult ref = Lay("Hello", style, box);
  // The size is the extent of the text and not of the box, so the shifts follow from the space
  // left over. If the text were 60 wide, centring in 400 would move it by (400 - 60) / 2 = 170 and
  // right alignment by 340.
  const float w = ref.size.x, h = ref.size.y;
  struct Case {
    TextAnchor anchor;
    float dx, dy;  // expected shift from UpperLeft
  };
  const Case cases[] = {
      {TextAnchor::UpperCenter, (400 - w) / 2, 0},
      {TextAnchor::UpperRight, 400 - w, 0},
      {TextAnchor::MiddleLeft, 0, (200 - h) / 2},
      {TextAnchor::MiddleCenter, (400 - w) / 2, (200 - h) / 2},
      {TextAnchor::LowerRight, 400 - w, 200 - h},
      {TextAnchor::LowerCenter, (400 - w) / 2, 200 - h},
  };
  for (const Case& c : cases) {
    style.alignment = c.anchor;
    const TextLayoutResult r = Lay("Hello", style, box);
    ASSERT_EQ(r.quads.size(), ref.quads.size());
    for (std::size_t i = 0; i < r.quads.size(); ++i) {
      // One pixel of tolerance allows for a position being rounded to whole pixels.
      EXPECT_NEAR(r.quads[i].min.x - ref.quads[i].min.x, c.dx, 1.0f) << static_cast<int>(c.anchor);
      EXPECT_NEAR(r.quads[i].min.y - ref.quads[i].min.y, c.dy, 1.0f) << static_cast<int>(c.anchor);
    }
  }
}

TEST_F(TextLayoutTest, LinesAlignEachOnTheirOwn) {
  TextStyle style;
  style.alignment = TextAnchor::UpperRight;
  const TextLayoutResult r = Lay("Hi\nHello there", style, {300, 100});
  const auto lines = Lines(r);
  ASSERT_EQ(lines.size(), 2u);
  // Both right edges end near the box edge although the lines differ in width.
  EXPECT_NEAR(lines[0].back().max.x, 300.0f, 4.0f);
  EXPECT_NEAR(lines[1].back().max.x, 300.0f, 4.0f);
  // The shorter line must begin well to the right of the longer one. If the block were aligned as
  // a whole, both would begin at about the same x.
  EXPECT_GT(lines[0].front().min.x, lines[1].front().min.x + 50);
}

// Words made of one distinct letter each, so every quad says which word it came from.
TEST_F(TextLayoutTest, WrapsAtSpacesWithinTheBoxWidth) {
  const std::string words[] = {"aaaa",      "bbbbbbb", "cc",  "ddddd",
                               "eeeeeeeee", "ff",      "ggg", "hhhhhh"};
  std::string text;
  for (const std::string& w : words) text += (text.empty() ? "" : " ") + w;
  std::map<std::pair<float, float>, char> letterByUv;
  for (const std::string& w : words) {
    const TextLayoutResult one = Lay(w.substr(0, 1));
    // A glyph at one size has one atlas entry, so the corner of its UVs can serve as its identity.
    // The exact comparison of floats works because the lookup and the layout below read the same
    // entry, and it relies on the atlas not growing or resetting in between.
    letterByUv[{one.quads[0].uvMin.x, one.quads[0].uvMin.y}] = w[0];
  }
  const float width = 150;
  const TextLayoutResult r = Lay(text, {}, {width, 500});
  EXPECT_GE(r.lineCount, 3);
  EXPECT_LE(r.size.x, width);
  const auto lines = Lines(r);
  // Spaces produce no quads, so the lines found from the quads are compared with the engine's own
  // count.
  ASSERT_EQ(static_cast<int>(lines.size()), r.lineCount);
  std::vector<std::string> rebuilt;
  float lastTop = -1;
  for (const auto& line : lines) {
    std::string s;
    for (const GlyphQuad& q : line) {
      EXPECT_LE(q.max.x, width + 0.5f);
      // at() throws on UVs that belong to none of the words' letters, so a stray glyph cannot slip
      // through.
      s += letterByUv.at({q.uvMin.x, q.uvMin.y});
    }
    EXPECT_GT(line.front().min.y, lastTop);
    lastTop = line.front().min.y;
    rebuilt.push_back(s);
  }
  // Every line is whole words: it starts and ends on a word boundary.
  std::string joined;
  for (const std::string& w : words) joined += w;
  std::string fromLines;
  for (const std::string& s : rebuilt) {
    fromLines += s;
    // A word has one letter of its own, so that letter's count in the line must equal the word's
    // length: if "ggg" were split, the line would hold one or two g's and not 3. Indexing by
    // letter works because the words are listed in order from a to h.
    EXPECT_EQ(std::count(s.begin(), s.end(), s.front()),
              static_cast<long>(words[s.front() - 'a'].size()))
        << "word split at line start: " << s;
    EXPECT_EQ(std::count(s.begin(), s.end(), s.back()),
              static_cast<long>(words[s.back() - 'a'].size()))
        << "word split at line end: " << s;
  }
  // Joining the lines again must give all the letters in order, so wrapping has neither dropped
  // nor repeated a glyph.
  EXPECT_EQ(fromLines, joined);
}

TEST_F(TextLayoutTest, CjkAndOverlongWordsBreakAnywhereToFit) {
  struct Case {
    const char* text;
    int glyphs;
  };
  const Case cases[] = {{"日本語のテキスト日本語のテキスト", 16},
                        {"繁體中文简体中文繁體中文", 12},
                        {"Supercalifragilisticexpialidocious", 34}};
  for (const Case& c : cases) {
    const TextLayoutResult r = Lay(c.text, {}, {100, 500});
    // Breaking inside a word must not add or lose anything: the long word has 34 letters and has
    // to give 34 quads, with no hyphens.
    EXPECT_EQ(static_cast<int>(r.quads.size()), c.glyphs) << c.text;
    EXPECT_GE(r.lineCount, 3) << c.text;
    for (const GlyphQuad& q : r.quads) EXPECT_LE(q.max.x, 100.5f) << c.text;
  }
}

TEST_F(TextLayoutTest, ClosingPunctuationDoesNotStartALine) {
  const TextLayoutResult one = Lay("中");
  const float em = one.size.x;
  // Room for four ideographs: the full stop pulls the fourth onto the next line.
  const TextLayoutResult r = Lay("中文中文。", {}, {em * 4.5f, 500});
  const auto lines = Lines(r);
  ASSERT_EQ(lines.size(), 2u);
  // Plain filling would put four ideographs on the first line and leave the full stop alone on the
  // second. Moving the fourth down with it gives 3 and 2.
  EXPECT_EQ(lines[0].size(), 3u);
  EXPECT_EQ(lines[1].size(), 2u);
}

TEST_F(TextLayoutTest, NewlinesAndSpacing) {
  const TextLayoutResult crlf = Lay("ab\r\ncd");
  // A carriage return and line feed together make one break; counted separately they would give
  // three lines, the middle one empty.
  EXPECT_EQ(crlf.lineCount, 2);
  EXPECT_EQ(crlf.quads.size(), 4u);
  EXPECT_EQ(Lay("ab\n\ncd").lineCount, 3);
  // A final newline opens one more line, although it holds no quads.
  EXPECT_EQ(Lay("ab\n").lineCount, 2);
  EXPECT_EQ(Lay("").lineCount, 0);
  EXPECT_EQ(Lay("").size, glm::vec2(0.0f));
  // Blanks move the pen but have nothing to draw.
  EXPECT_TRUE(Lay("   \t ").quads.empty());

  TextStyle noWrap;
  noWrap.wrap = false;
  EXPECT_EQ(Lay("many words that do not fit", noWrap, {50, 50}).lineCount, 1);

  TextStyle dbl;
  dbl.lineSpacing = 2.0f;
  const auto single = Lines(Lay("A\nA"));
  const auto doubled = Lines(Lay("A\nA", dbl));
  ASSERT_EQ(single.size(), 2u);
  ASSERT_EQ(doubled.size(), 2u);
  // The same letter stands on both lines, so the distance between the two tops is exactly the line
  // advance and the glyph's own height cancels out.
  const float gap1 = single[1][0].min.y - single[0][0].min.y;
  const float gap2 = doubled[1][0].min.y - doubled[0][0].min.y;
  EXPECT_NEAR(gap2, 2 * gap1, 1.0f);
}

TEST_F(TextLayoutTest, BestFitPicksTheLargestSizeThatFits) {
  TextStyle style;
  style.bestFit = true;
  style.minSize = 8;
  style.maxSize = 60;
  const glm::vec2 box(200, 60);
  const std::string longText = "The quick brown fox jumps over the lazy dog again and again";
  const TextLayoutResult fit = Lay(longText, style, box);
  EXPECT_LT(fit.fontSizeUsed, 60);
  EXPECT_GT(fit.fontSizeUsed, 8);
  EXPECT_LE(fit.size.x, box.x);
  EXPECT_LE(fit.size.y, box.y);
  // One size up would not fit.
  TextStyle bigger;
  // Best fit is off in this style, so the size is used as given, in the same box and with the same
  // wrapping.
  bigger.fontSize = fit.fontSizeUsed + 1;
  const TextLayoutResult over = Lay(longText, bigger, box);
  // Overflow in one direction is enough, since a larger size may run out of height by wrapping
  // into more lines.
  EXPECT_TRUE(over.size.x > box.x || over.size.y > box.y);

  style.maxSize = 30;
  // Two letters leave plenty of room in a box of 200 by 60, so the result is held down by maxSize.
  EXPECT_EQ(Lay("Hi", style, box).fontSizeUsed, 30);
  // Nothing fits: the smallest size, never smaller.
  EXPECT_EQ(Lay(longText + longText + longText, style, {40, 10}).fontSizeUsed, 8);
  // Swapped bounds are taken as a range.
  style.minSize = 30;
  style.maxSize = 8;
  // Taken as the range 8 to 30, the bounds allow 30, and the short text reaches it.
  EXPECT_EQ(Lay("Hi", style, box).fontSizeUsed, 30);
}

TEST_F(TextLayoutTest, InvalidBytesDrawTheReplacementGlyph) {
  // The literal is split because a hex escape takes in as many hex digits as follow, and b is one.
  // Neither 0xFF nor 0xC0 occurs in valid UTF-8, so each becomes one U+FFFD, making four quads in
  // all.
  const TextLayoutResult bad =
      Lay("a\xFF"
          "b\xC0");
  ASSERT_EQ(bad.quads.size(), 4u);
  const TextLayoutResult fffd = Lay("\xEF\xBF\xBD");
  ASSERT_EQ(fffd.quads.size(), 1u);
  // The same atlas entry as a genuine U+FFFD shows that the bad byte went the way of the
  // replacement character.
  EXPECT_EQ(bad.quads[1].uvMin, fffd.quads[0].uvMin);
  EXPECT_EQ(bad.quads[3].uvMin, fffd.quads[0].uvMin);
}

// Its own engine: huge sizes and 100 KB of noise would crowd the suite's atlas.
TEST(TextEngine, StrangeInputDoesNotBreakLayout) {
  TextEngine engine;
  ASSERT_TRUE(engine.Ready());
  const auto Lay = [&](std::string_view text, const TextStyle& style, glm::vec2 box) {
    return engine.Layout(text, style, box);
  };

  // The fixed seed gives the same noise on each run, so a failure can be repeated.
  std::mt19937 rng(11);
  std::string noise(100 * 1024, '\0');
  for (char& c : noise) c = static_cast<char>(rng() & 0xFF);
  std::string repeated;
  while (repeated.size() < 100 * 1024) repeated += "Nine Fronts 前线 テキスト\n";
  TextStyle fit;
  fit.bestFit = true;
  // Noise exercises decoding of broken sequences and a great many different glyphs, while the
  // repeated text brings thousands of lines in mixed scripts. Both also run with best fit, which
  // has to cope with text that cannot fit.
  for (const std::string* text : {&noise, &repeated}) {
    for (const TextStyle& style : {TextStyle{}, fit}) {
      const TextLayoutResult r = Lay(*text, style, {800, 600});
      EXPECT_FALSE(r.quads.empty());
      for (const GlyphQuad& q : r.quads) {
        // UVs outside 0 to 1 would sample beyond the atlas, for instance if a glyph that found no
        // place were still given a quad.
        ASSERT_TRUE(q.uvMin.x >= 0 && q.uvMin.y >= 0 && q.uvMax.x <= 1 && q.uvMax.y <= 1);
        ASSERT_LE(q.max.x, 800.5f);
      }
    }
  }

  struct Box {
    glm::vec2 box;
    int fontSize;
  };
  const float inf = std::numeric_limits<float>::infinity();
  // The boxes are empty, negative, and infinite with NaN; the sizes are zero, negative and huge.
  // The line spacing is NaN in each case as well.
  const Box odd[] = {{{0, 0}, 24},    {{-50, -50}, 24}, {{inf, std::nanf("")}, 24},
                     {{100, 100}, 0}, {{100, 100}, -7}, {{100, 100}, 100000}};
  for (const Box& b : odd) {
    TextStyle style;
    style.fontSize = b.fontSize;
    style.lineSpacing = std::nanf("");
    const TextLayoutResult r = Lay("Hello 中文", style, b.box);
    EXPECT_GE(r.fontSizeUsed, 1);
    // Sizes are held between 1 and 512, so -7 still gives a usable size and 100000 cannot ask for
    // enormous bitmaps.
    EXPECT_LE(r.fontSizeUsed, 512);
    for (const GlyphQuad& q : r.quads)
      ASSERT_TRUE(std::isfinite(q.min.x) && std::isfinite(q.min.y));
  }
}

TEST(TextEngine, WithoutFontsTextIsEmptyNotACrash) {
  WarningCapture warnings;
  TextEngineConfig config;
  config.fonts = FontSetup{{{"/nonexistent/DejaVuSans.ttf"}}, {}};
  TextEngine engine(config);
  EXPECT_FALSE(engine.Ready());
  EXPECT_FALSE(warnings.lines.empty());
  TextStyle fit;
  fit.bestFit = true;
  // Best fit is tried too, because its search for a size must also end when there is no font to
  // measure with.
  for (const TextStyle& style : {TextStyle{}, fit}) {
    const TextLayoutResult r = engine.Layout("Hello 中文", style, {200, 50});
    EXPECT_TRUE(r.quads.empty());
    EXPECT_EQ(r.size, glm::vec2(0.0f));
  }
}

// Bitmaps of every quad, for comparing one layout with another.
std::vector<QuadBitmap> Bitmaps(const TextEngine& engine, const TextLayoutResult& r) {
  std::vector<QuadBitmap> out;
  // Comparing pixels and not UVs is what makes two engines comparable, since their atlases differ
  // in size and place the same glyph elsewhere. The atlas is read as it is now, so the layout must
  // still be current.
  for (const GlyphQuad& q : r.quads) out.push_back(ReadQuad(engine.Atlas(), q));
  return out;
}

// Returns `count` consecutive code points as UTF-8, each a different character so that each needs
// its own atlas entry. The three-byte form used here is right from U+0800 to U+FFFF: U+4E00
// becomes E4 B8 80, with the top 4 bits in the first byte and 6 bits in each of the others.
std::string CjkRun(char32_t first, int count) {
  std::string s;
  for (char32_t cp = first; cp < first + static_cast<char32_t>(count); ++cp) {
    s += static_cast<char>(0xE0 | (cp >> 12));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return s;
}

TEST(TextEngine, SmallAtlasGrowsThenResetsAndKeepsDrawingCorrectly) {
  TextEngineConfig small;
  small.atlasInitialSize = 64;
  small.atlasMaxSize = 128;
  TextEngine engine(small);
  TextEngine reference;  // roomy atlas: what the glyphs must look like
  ASSERT_TRUE(engine.Ready());
  TextStyle style;
  style.fontSize = 16;
  const glm::vec2 box(2000, 2000);

  // About 17 px per ideograph: a 64 atlas holds ~9, the 128 one ~49.
  std::uint64_t lastEpoch = engine.Atlas().Epoch();
  bool grew = false;
  // Twelve rounds of 20 new ideographs make 240, several times what the largest atlas holds, so it
  // has to be reset on the way.
  for (int round = 0; round < 12; ++round) {
    const std::string text = CjkRun(0x4E00 + round * 20, 20);
    const TextLayoutResult r = engine.Layout(text, style, box);
    ASSERT_EQ(r.quads.size(), 20u) << round;
    // The atlas may grow or be reset in the middle of a layout. The result must carry the final
    // epoch, and the comparison below shows that quads placed before such a change were brought up
    // to date.
    EXPECT_EQ(r.atlasEpoch, engine.Atlas().Epoch());
    EXPECT_GE(r.atlasEpoch, lastEpoch);
    lastEpoch = r.atlasEpoch;
    grew = grew || engine.Atlas().Width() == 128;
    // The bitmaps are read within the round, before a later layout can grow or reset the atlas and
    // put other glyphs in these places.
    EXPECT_EQ(Bitmaps(engine, r), Bitmaps(reference, reference.Layout(text, style, box))) << round;
  }
  EXPECT_TRUE(grew);
  EXPECT_EQ(engine.Atlas().Width(), 128);
  EXPECT_GT(engine.Atlas().ResetCount(), 0u);

  // Glyphs laid out before the reset are rasterised again on the next layout.
  const std::string first = CjkRun(0x4E00, 20);
  const TextLayoutResult again = engine.Layout(first, style, box);
  EXPECT_EQ(Bitmaps(engine, again), Bitmaps(reference, reference.Layout(first, style, box)));
}

TEST(TextEngine, TextLargerThanTheWholeAtlasDrawsWhatFits) {
  TextEngineConfig small;
  small.atlasInitialSize = 64;
  // The maximum equals the initial size, so growth is ruled out. A reset cannot help either,
  // because this one text needs far more glyphs at once than 64 by 64 can hold.
  small.atlasMaxSize = 64;
  TextEngine engine(small);
  TextEngine reference;
  WarningCapture warnings;
  TextStyle style;
  style.fontSize = 16;
  const std::string text = CjkRun(0x5000, 40);
  const TextLayoutResult r = engine.Layout(text, style, {2000, 2000});
  EXPECT_FALSE(r.quads.empty());
  // A partial result is expected: some of the 40 ideographs are drawn and the rest are left out
  // with a warning.
  EXPECT_LT(r.quads.size(), 40u);
  EXPECT_TRUE(warnings.Contains("atlas is full"));
  // What is drawn is right: each quad's bitmap is that of some glyph in the text.
  const std::vector<QuadBitmap> expected =
      Bitmaps(reference, reference.Layout(text, style, {2000, 2000}));
  for (const QuadBitmap& b : Bitmaps(engine, r)) {
    EXPECT_GT(b.NonZero(), 0);
    // Some glyphs were skipped, so quads cannot be paired by index with the reference; each bitmap
    // is looked up among all the expected ones.
    EXPECT_NE(std::find(expected.begin(), expected.end(), b), expected.end());
  }
  // Too big for the atlas at all: skipped with a warning.
  style.fontSize = 200;
  // At size 200 a W is larger than 64 pixels, so even an empty atlas has no room for it, and the
  // warning differs from the one for a full atlas.
  EXPECT_TRUE(engine.Layout("W", style, {2000, 2000}).quads.empty());
  EXPECT_TRUE(warnings.Contains("larger than the glyph atlas"));
}

}  // namespace
}  // namespace engine
