/*
 * Feeds an InputField synthetic presses, keys, text and composition events and compares its value,
 * its shown text and its callbacks. SetUp builds the field with its text and placeholder children,
 * plus an image well away from it to press on. Typing goes nowhere until the field has focus, so a
 * test presses the field before it sends input. The listeners append every report to values and
 * ended, so the tests can check how often and in what order changes were announced, not just the
 * final value.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/TextEngine.h"
#include "engine/ui/InputField.h"
#include "tests/engine/ui/UiWidgetsFixture.h"

namespace engine::enginetest {
namespace {

using Strings = std::vector<std::string>;

// A 300x40 field at the screen centre with its text and placeholder children.
class UiInputFieldTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    canvas = MakeCanvas();
    GameObject* g = MakeRect("Name", canvas->transform(), {0, 0}, {300, 40});
    g->AddComponent<Image>();
    // Zero size with anchors from {0, 0} to {1, 1} stretches the child over the whole field. The
    // placeholder below does the same.
    text = MakeRect("Text", g->transform(), {0, 0}, {0, 0}, {0, 0}, {1, 1})->AddComponent<Text>();
    text->alignment = TextAlign::MiddleLeft;
    hint = MakeRect("Placeholder", g->transform(), {0, 0}, {0, 0}, {0, 0}, {1, 1});
    hint->AddComponent<Text>()->text = "Your name";
    field = g->AddComponent<InputField>();
    field->textComponent = Ref<Text>(text);
    field->placeholder = Ref<GameObject>(hint);
    field->onValueChanged.Add([this](const std::string& s) { values.push_back(s); });
    field->onEndEdit.Add([this](const std::string& s) { ended.push_back(s); });
    // Covers y 150 to 250 while the field covers -20 to 20, so a press at (0, 200) is surely off
    // the field.
    MakeImage("Elsewhere", canvas->transform(), {0, 200}, {100, 100});
  }
  // Goes through a real press, so an inactive or non-interactable field refuses focus here just as
  // it would in use.
  void Focus() { Click(Px(0, 0)); }

  Canvas* canvas = nullptr;
  InputField* field = nullptr;
  Text* text = nullptr;
  GameObject* hint = nullptr;
  Strings values, ended;
};

TEST_F(UiInputFieldTest, CharacterLimitCountsCharactersNotBytes) {
  field->characterLimit = 5;
  Focus();
  Events().TextInput("你好");
  Events().TextInput("世界很好");  // only three of these fit
  EXPECT_EQ(field->text(), "你好世界很");
  // The field is already at its five characters, so nothing changes and no third report is made.
  Events().TextInput("a");
  EXPECT_EQ(values, (Strings{"你好", "你好世界很"}));
  Events().Key("Backspace", true);
  EXPECT_EQ(field->text(), "你好世界");
  // Four characters are left after the Backspace, so the emoji takes the last place and the "!" is
  // dropped.
  Events().TextInput("😀!");  // four bytes, one character
  EXPECT_EQ(field->text(), "你好世界😀");
  EXPECT_EQ(text->text, field->text());
  EXPECT_FALSE(hint->activeSelf());
  // The limit holds for text set by code too: seven characters are cut to five.
  field->SetText("一二三四五六七");
  EXPECT_EQ(field->text(), "一二三四五");
  // Emptied by code: the value, its text and the listeners all see the empty name.
  field->SetText("");
  EXPECT_EQ(field->text(), "");
  EXPECT_EQ(text->text, "");
  EXPECT_EQ(values.back(), "");
  EXPECT_TRUE(hint->activeSelf());
}

TEST_F(UiInputFieldTest, CompositionShowsButStaysOutOfTheValueUntilCommitted) {
  Focus();
  EXPECT_TRUE(hint->activeSelf());
  Events().TextEditing("ni", 2);
  EXPECT_EQ(field->text(), "");
  EXPECT_EQ(text->text, "ni");
  EXPECT_FALSE(hint->activeSelf());
  // Neither key may reach the field during a composition: Backspace would edit the value and
  // Return would end the edit.
  Events().Key("Backspace", true);  // the IME's own key while it composes
  Events().Key("Return", true);
  EXPECT_EQ(text->text, "ni");
  EXPECT_TRUE(field->isFocused());
  EXPECT_EQ(values, Strings{});

  Events().TextEditing("你", 1);
  // Committing clears the composition and reports the value once; the TextEditing steps before it
  // reported nothing.
  Events().TextInput("你");
  EXPECT_EQ(field->text(), "你");
  EXPECT_EQ(field->composition(), "");
  EXPECT_EQ(values, Strings{"你"});

  // Composing in the middle shows at the caret.
  field->SetTextWithoutNotify("ab");
  // The caret stood at the end of "ab", so one Left puts it between the letters, where "xy" then
  // shows.
  Events().Key("Left", true);
  Events().TextEditing("xy", 1);
  EXPECT_EQ(text->text, "axyb");
  Events().TextEditing("", 0);  // cancelled
  EXPECT_EQ(text->text, "ab");
  EXPECT_EQ(field->text(), "ab");
}

TEST_F(UiInputFieldTest, EditingKeysWorkAtTheCaret) {
  Focus();
  Events().TextInput("héllo");
  Events().Key("Home", true);
  // Delete takes the "h", leaving "éllo". Right then steps over the whole two-byte "é", so the "e"
  // goes in after it.
  Events().Key("Delete", true);
  Events().Key("Right", true);
  Events().TextInput("e");
  EXPECT_EQ(field->text(), "éello");
  Events().Key("End", true);
  Events().Key("Left", true);
  // The caret is before the final "o", so the second "l" goes.
  Events().Key("Backspace", true);
  EXPECT_EQ(field->text(), "éelo");
  Events().Key("Home", true);
  Events().Key("Backspace", true);  // nothing before the caret
  Events().Key("Left", false);      // key releases do nothing
  Events().Key("F5", true);
  EXPECT_EQ(field->caretPosition(), 0);
  // Only edits that changed the text are listed: caret moves and the Backspace at the start add no
  // entry.
  EXPECT_EQ(values, (Strings{"héllo", "éllo", "éello", "éelo"}));
}

TEST_F(UiInputFieldTest, FocusComesWithAPressAndEndsWithReturnOrAPressElsewhere) {
  Events().TextInput("lost");  // nobody is focused
  EXPECT_EQ(InputField::Focused(), nullptr);
  Focus();
  EXPECT_EQ(InputField::Focused(), field);
  Events().TextInput("Ana");
  Events().Key("Return", true);
  EXPECT_EQ(InputField::Focused(), nullptr);
  EXPECT_EQ(ended, Strings{"Ana"});

  Focus();
  Click(Px(0, 0));  // a second press on it keeps the edit going
  EXPECT_EQ(ended, Strings{"Ana"});
  Click(Px(0, 200));
  EXPECT_EQ(InputField::Focused(), nullptr);
  // Ending an edit reports even when the text did not change, hence a second "Ana".
  EXPECT_EQ(ended, (Strings{"Ana", "Ana"}));

  Focus();
  // Deactivating the focused field must clear the static Focused() pointer, or later input would
  // still go to a hidden field.
  field->gameObject()->SetActive(false);
  EXPECT_EQ(InputField::Focused(), nullptr);
  field->gameObject()->SetActive(true);
  field->interactable = false;
  Focus();
  EXPECT_EQ(InputField::Focused(), nullptr);
}

TEST_F(UiInputFieldTest, StrangeInputIsCleanedAndHugePastesAreCut) {
  WatchWarnings();
  Focus();
  // Tab, newline and the 0x7F control character are dropped, while the invalid byte 0xFF is
  // replaced rather than removed.
  Events().TextInput("a\tb\nc\x7f\xff");
  EXPECT_EQ(field->text(), "abc\xEF\xBF\xBD");  // bad byte: U+FFFD
  field->SetTextWithoutNotify("");
  Events().TextInput(std::string(100000, 'x'));
  // An "x" is one byte, so the byte size equals the character count here.
  EXPECT_EQ(field->text().size(), static_cast<std::size_t>(TextEditBuffer::kHardLimit));
  EXPECT_EQ(WarningsWith("cut"), 1);
  // The control byte is dropped and the lone lead byte becomes one replacement character, so the
  // cursor of 99 is clamped to 1.
  Events().TextEditing("\x01\xC3", 99);
  EXPECT_EQ(field->composition(), "\xEF\xBF\xBD");
  EXPECT_EQ(field->compositionCursor(), 1);
}

TEST_F(UiInputFieldTest, PainterUnderlinesTheCompositionAndDrawsTheCaret) {
  if (!TextEngine::Instance().Ready()) GTEST_SKIP() << "no font found";
  Focus();
  Events().TextInput("ab");
  Events().TextEditing("cd", 2);
  UIDrawList d = Paint();
  // Plain white rects after the glyphs: the underline, then the caret.
  std::vector<glm::vec4> rects, glyphs;
  for (const UIBatch& b : d.batches)
    for (std::uint32_t i = b.firstIndex; i < b.firstIndex + b.indexCount; i += 6) {
      // Indices i and i + 2 are opposite corners of a quad, so their minimum and absolute
      // difference give top-left and size.
      const glm::vec2 p0 = d.vertices[d.indices[i]].pos, p2 = d.vertices[d.indices[i + 2]].pos;
      const glm::vec4 r(glm::min(p0, p2), glm::abs(p2 - p0));
      (b.alphaTexture ? glyphs : rects).push_back(r);
    }
  // Two committed letters and two still being composed.
  ASSERT_EQ(glyphs.size(), 4u);
  // The field's image, the underline, the caret, the other image (the placeholder is hidden).
  ASSERT_EQ(rects.size(), 4u);
  const glm::vec4 underline = rects[1], caret = rects[2];
  // Under "cd" and not under "ab".
  EXPECT_GE(underline.x, glyphs[1].x + glyphs[1].z - 1);
  EXPECT_LE(underline.x, glyphs[2].x + 1);
  EXPECT_GE(underline.x + underline.z, glyphs[3].x + glyphs[3].z - 1);
  EXPECT_GE(underline.y, glyphs[2].y + glyphs[2].w - 2);
  EXPECT_GT(caret.w, underline.w);
  // The composition cursor is 2, after "cd", so the caret stands where the underline ends.
  EXPECT_NEAR(caret.x, underline.x + underline.z, 1.0f);
}

}  // namespace
}  // namespace engine::enginetest
