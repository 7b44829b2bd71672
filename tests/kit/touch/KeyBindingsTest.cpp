/*
 * Checks how key bindings are loaded from a JSON file and what happens when that file is absent,
 * broken or partly wrong. A test writes the text, calls Load, and compares the resulting keys, the
 * file's bytes and the warnings. Those warnings come from the log observer that the base fixture
 * installs, and they add up over a test, so loops clear them before each load.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "kit/touch/KeyBindings.h"
#include "tests/kit/touch/TouchFixture.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using Keys = std::vector<std::string>;

class KeyBindingsTest : public kittest::TouchFixture {
 protected:
  // The base runs first, as it installs the observer that fills warnings. The file name matters:
  // the last test relies on the controls looking for it in the data folder.
  void SetUp() override {
    TouchFixture::SetUp();
    dir = testsupport::CurrentTestDir();
    path = (dir / "bindings.json").string();
  }
  void TearDown() override { TouchFixture::TearDown(); }
  // Binary mode keeps the bytes exactly as given. The temporary stream closes at the end of the
  // statement, so the text is on disk before Load runs.
  void Write(const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
  std::string Read() const {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static void ExpectDefaults(const kit::KeyBindings& b) {
    const auto d = kit::KeyBindings::Defaults();
    for (const auto& a : kit::KeyBindings::Actions()) EXPECT_EQ(b.KeysFor(a), d.KeysFor(a)) << a;
  }

  fs::path dir;
  std::string path;
};

TEST_F(KeyBindingsTest, AbsentFileIsWrittenWithTheDefaults) {
  const auto b = kit::KeyBindings::Load(path);
  ExpectDefaults(b);
  EXPECT_TRUE(warnings.empty());
  ASSERT_TRUE(fs::exists(path));
  EXPECT_FALSE(fs::exists(path + ".tmp"));
  const auto doc = nlohmann::json::parse(Read());
  EXPECT_EQ(doc.at("Forward"), nlohmann::json(Keys{"W", "Up"}));
  EXPECT_EQ(doc.at("Fire"), nlohmann::json(Keys{"MouseLeft"}));
  EXPECT_EQ(doc.size(), kit::KeyBindings::Actions().size());
  // What was written reads back the same, without touching the file.
  const auto before = Read();
  ExpectDefaults(kit::KeyBindings::Load(path));
  EXPECT_EQ(Read(), before);
}

TEST_F(KeyBindingsTest, MalformedFileGivesTheDefaultsAndIsLeftAlone) {
  // The last text would be valid JSON, since trailing spaces are allowed; only its size gets it
  // refused.
  const std::string cases[] = {
      "",
      "not json at all",
      "{\"Forward\": [\"W\"",
      "[[\"W\"]]",
      "\"Forward\"",
      "\xff\xfe{}",
      "{\"Forward\": [\"W\"]}" + std::string(70 * 1024, ' '),  // larger than any real file
  };
  for (const auto& text : cases) {
    SCOPED_TRACE(text.substr(0, 20));
    warnings.clear();
    Write(text);
    ExpectDefaults(kit::KeyBindings::Load(path));
    EXPECT_EQ(warnings.size(), 1u);
    // The user's text must survive a failed load, so that a typing mistake does not cost them
    // their bindings.
    EXPECT_EQ(Read(), text);
  }
}

TEST_F(KeyBindingsTest, CustomEntriesWinAndBadOnesKeepTheirDefault) {
  Write(R"({
    "Jump": ["J", "Keypad 0"],
    "Fire": [],
    "Forward": "W",
    "Back": ["S", 5],
    "Left": ["A", ""],
    "Dance": ["X"]
  })");
  // A bad entry is dropped as a whole: Back does not keep just its valid S, and a bare string is
  // not read as a list of one, or Forward would lose its default Up.
  const auto b = kit::KeyBindings::Load(path);
  EXPECT_EQ(b.KeysFor("Jump"), (Keys{"J", "Keypad 0"}));
  EXPECT_TRUE(b.KeysFor("Fire").empty());  // unbound on purpose
  const auto d = kit::KeyBindings::Defaults();
  for (const char* kept : {"Forward", "Back", "Left", "Right", "Zoom", "Reload", "Grenade"})
    EXPECT_EQ(b.KeysFor(kept), d.KeysFor(kept)) << kept;
  EXPECT_EQ(warnings.size(), 4u);  // Forward, Back, Left, Dance
  EXPECT_TRUE(b.KeysFor("Dance").empty());
}

TEST_F(KeyBindingsTest, UnknownNamesAndNoKeysAtAllAreEachOneSummary) {
  auto many = [](const char* prefix, int n) {
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) names.push_back(prefix + std::to_string(i));
    return names;
  };
  nlohmann::json actions = nlohmann::json::object();
  // The JSON object sorts its names as text, which is why the warning quotes X0, X1, X10. Key
  // names sit in an array and keep their order: K0, K1, K2. Known actions are absent here and keep
  // their defaults, so no second warning follows.
  for (const auto& name : many("X", 4500)) actions[name] = Keys{};
  nlohmann::json unbound = nlohmann::json::object();
  for (const auto& a : kit::KeyBindings::Actions()) unbound[a] = Keys{};
  nlohmann::json unknownKeys = {{"Jump", many("K", 4500)}};
  nlohmann::json nothingKnown = unbound;
  // Names must match exactly, so lower case and a trailing space both fail. Fire then ends up
  // without keys like the rest, which brings the second warning.
  nothingKnown["Fire"] = Keys{"w", "Mouse4", "Left Shift "};
  const nlohmann::json known = {
      {"Jump", Keys{"Keypad 0", "Left Shift", "MouseMiddle", ";", "\xC3\x84", "F24", "Return"}}};
  struct Case {
    std::string text;
    std::vector<std::string> warned;  // one fragment per expected warning, in order
  };
  const Case cases[] = {
      {actions.dump(), {"4500 unknown actions skipped, e.g. \"X0\", \"X1\", \"X10\""}},
      {unbound.dump(), {"no action has a key"}},
      {unknownKeys.dump(), {"4500 unknown key names ignored, e.g. \"K0\", \"K1\", \"K2\""}},
      {nothingKnown.dump(), {"3 unknown key names ignored", "no action has a key"}},
      {known.dump(), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 60));
    // A text over the limit would be refused for its size and never reach the checks on names.
    ASSERT_LE(c.text.size(), kit::KeyBindings::kMaxFileBytes);
    warnings.clear();
    Write(c.text);
    kit::KeyBindings::Load(path);
    // Stops the test on a mismatch, because the loop below indexes warnings by the expected count.
    ASSERT_EQ(warnings.size(), c.warned.size());
    for (std::size_t i = 0; i < c.warned.size(); ++i)
      EXPECT_NE(warnings[i].find(c.warned[i]), std::string::npos) << warnings[i];
  }
}

TEST_F(KeyBindingsTest, PathThatIsNotAFileGivesTheDefaults) {
  // A directory now stands at the file's path. It must not be taken for an absent file and
  // replaced by the defaults.
  fs::create_directories(path);
  ExpectDefaults(kit::KeyBindings::Load(path));
  EXPECT_EQ(warnings.size(), 1u);
  EXPECT_TRUE(fs::is_directory(path));
}

TEST_F(KeyBindingsTest, ControlsReadTheFileInTheDataFolder) {
  engine::Application::SetDataPath(dir.string());
  Write(R"({"Jump": ["J"]})");
  controls().ResetForTests();  // forget the bindings the fixture set
  Frame([] { engine::Input::SetKey("J", true); });
  EXPECT_TRUE(controls().GetButton("Jump"));
  EXPECT_EQ(controls().Bindings().KeysFor("Jump"), (Keys{"J"}));

  fs::remove(path);
  // With the file gone, loading again writes the defaults and drops the J read earlier, so nothing
  // from the previous load lingers.
  controls().LoadBindings();
  EXPECT_TRUE(fs::exists(path));
  EXPECT_EQ(controls().Bindings().KeysFor("Jump"), (Keys{"Space"}));
}

}  // namespace
