/*
 * Checks how font files are found and how a code point is matched to a font. FindFontFile turns a
 * bare file name into a path, FontSetup lists paths as a regular and a bold chain, and FontLibrary
 * loads those chains and resolves each code point to a slot and a glyph index. The locator tests
 * use files made in a temporary folder, while the SystemFonts tests share one library built from
 * the installed fonts. The remaining tests cover absent and corrupt fonts, which must produce
 * warnings and a usable state.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/text/FontLibrary.h"
#include "engine/text/FontLocator.h"
#include "tests/engine/text/TextTestUtil.h"

namespace engine {
namespace {

using testing_text::TempDir;
using testing_text::WarningCapture;

// Parent folders are created first because ofstream does not make them. The stream is a temporary,
// so the file is written and closed by the time this returns. The locator goes by name, so the
// content need not be a font.
void Touch(const std::filesystem::path& p, const std::string& content = "x") {
  std::filesystem::create_directories(p.parent_path());
  std::ofstream(p) << content;
}

TEST(FontLocator, KnownFoldersFirstThenBoundedWalk) {
  TempDir dir("locator");
  Touch(dir.path / "known" / "A.ttf");
  Touch(dir.path / "root" / "a" / "b" / "A.ttf");
  Touch(dir.path / "root" / "a" / "b" / "B.ttf");
  Touch(dir.path / "root" / "1" / "2" / "3" / "4" / "5" / "6" / "Deep.ttf");
  // The first list holds the known folders in order and the second value is the root of the walk.
  // One known folder does not exist and has to be passed over. A.ttf lies in both places, which
  // shows that the known folder wins.
  const FontSearchPaths where{{(dir.path / "missing").string(), (dir.path / "known").string()},
                              (dir.path / "root").string()};
  EXPECT_EQ(FindFontFile("A.ttf", where), (dir.path / "known" / "A.ttf").string());
  EXPECT_EQ(FindFontFile("B.ttf", where), (dir.path / "root" / "a" / "b" / "B.ttf").string());
  EXPECT_EQ(FindFontFile("Deep.ttf", where), "");  // past the depth limit
  EXPECT_EQ(FindFontFile("None.ttf", where), "");
  EXPECT_EQ(FindFontFile("../known/A.ttf", where), "");  // names only, never paths
  EXPECT_EQ(FindFontFile("A.ttf", FontSearchPaths{{}, (dir.path / "nowhere").string()}), "");
}

class SystemFonts : public ::testing::Test {
 protected:
  // Loading the fonts once for the suite works because the tests only look glyphs up in the shared
  // library.
  static void SetUpTestSuite() { fonts = new FontLibrary(FontSetup::Default()); }
  static void TearDownTestSuite() {
    delete fonts;
    fonts = nullptr;
  }
  static std::string Family(GlyphRef ref) { return fonts->SlotFont(ref.slot).FamilyName(); }
  static FontLibrary* fonts;
};
FontLibrary* SystemFonts::fonts = nullptr;

TEST_F(SystemFonts, EachCodePointComesFromTheFirstFontThatHasIt) {
  ASSERT_TRUE(fonts->Ready());
  struct Case {
    char32_t cp;
    bool bold;
    const char* family;
  };
  const Case cases[] = {
      {U'A', false, "DejaVu Sans"},
      {U'\u00E9', false, "DejaVu Sans"},
      {U'\u7B80', false, "WenQuanYi Micro Hei"},  // simplified
      {U'\u9AD4', false, "WenQuanYi Micro Hei"},  // traditional
      {U'\u306E', false, "WenQuanYi Micro Hei"},  // hiragana
      {U'\u30C6', true, "WenQuanYi Micro Hei"},   // katakana, bold chain
      {U'A', true, "DejaVu Sans"},
  };
  for (const Case& c : cases) {
    const GlyphRef ref = fonts->Resolve(c.cp, c.bold);
    ASSERT_TRUE(ref.Valid());
    // Index 0 is a font's missing glyph by the convention of TrueType and OpenType, so a valid
    // reference alone does not prove coverage.
    EXPECT_NE(ref.glyphIndex, 0u) << static_cast<unsigned>(c.cp);
    EXPECT_EQ(Family(ref), c.family) << static_cast<unsigned>(c.cp);
  }
  // The bold chain uses the real bold cut for Latin, a thickened face for CJK.
  const GlyphRef boldA = fonts->Resolve(U'A', true);
  // Both cuts report the same family name, so the file path is what tells them apart.
  EXPECT_NE(fonts->SlotFont(boldA.slot).Path(),
            fonts->SlotFont(fonts->Resolve(U'A', false).slot).Path());
  EXPECT_FALSE(fonts->SlotEmbolden(boldA.slot));
  EXPECT_TRUE(fonts->SlotEmbolden(fonts->Resolve(U'\u30C6', true).slot));
}

TEST_F(SystemFonts, UncoveredCodePointGetsTheLatinMissingGlyph) {
  const GlyphRef ref = fonts->Resolve(0xE000, false);  // private use: no font has it
  // The reference still names a real slot, so a visible missing glyph can be drawn. That differs
  // from a library without fonts, whose references are not valid.
  EXPECT_EQ(ref.glyphIndex, 0u);
  EXPECT_EQ(ref.slot, fonts->Replacement(false).slot);
  EXPECT_EQ(Family(ref), "DejaVu Sans");
}

TEST(FontLibrary, NoFontsMeansNotReadyAndNothingResolves) {
  WarningCapture warnings;
  // One regular font that does not exist and an empty bold chain. Two warnings are expected: one
  // for the file and one for the library as a whole.
  FontLibrary fonts(FontSetup{{{"/nonexistent/Nope.ttf"}}, {}});
  EXPECT_FALSE(fonts.Ready());
  EXPECT_FALSE(fonts.Resolve(U'A', false).Valid());
  EXPECT_FALSE(fonts.Resolve(U'A', true).Valid());
  EXPECT_FALSE(fonts.Replacement(false).Valid());
  EXPECT_TRUE(warnings.Contains("Nope.ttf"));
  EXPECT_TRUE(warnings.Contains("no usable font"));
}

TEST(FontLibrary, DefaultSetupWarnsAboutEachMissingFont) {
  TempDir dir("nofonts");
  WarningCapture warnings;
  // With no known folders and an empty root, the fonts installed on the machine cannot influence
  // the result.
  const FontSetup setup = FontSetup::Default(FontSearchPaths{{}, dir.path.string()});
  EXPECT_TRUE(setup.regular.empty());
  EXPECT_TRUE(setup.bold.empty());
  EXPECT_TRUE(warnings.Contains("DejaVuSans.ttf"));
  EXPECT_TRUE(warnings.Contains("wqy-microhei.ttc"));
}

TEST(FontLibrary, CorruptFontIsSkippedForTheNextInChain) {
  TempDir dir("corrupt");
  // The file exists and has a plausible size, so it is found and opened and must fail on its
  // content.
  Touch(dir.path / "Broken.ttf", std::string(4096, '\x7f'));
  WarningCapture warnings;
  const std::string good = FindFontFile("DejaVuSans.ttf", FontSearchPaths::System());
  ASSERT_FALSE(good.empty());
  FontLibrary fonts(FontSetup{{{(dir.path / "Broken.ttf").string()}, {good}}, {}});
  ASSERT_TRUE(fonts.Ready());
  EXPECT_TRUE(warnings.Contains("Broken.ttf"));
  const GlyphRef ref = fonts.Resolve(U'A', false);
  // The broken font came first in the chain, so the path shows that lookup moved on to the second.
  EXPECT_EQ(fonts.SlotFont(ref.slot).Path(), good);
  // No bold chain given: the regular one is thickened.
  EXPECT_TRUE(fonts.SlotEmbolden(fonts.Resolve(U'A', true).slot));
}

}  // namespace
}  // namespace engine
