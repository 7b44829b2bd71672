/*
 * Writes small templates and scenes into the test's content folder, runs the content checker over
 * them and searches the messages it returns. ContentTest registers the probe components and sets
 * the resource and scene roots, so a test writes its file before asking for a check by path or
 * name. The report is a list of strings, empty when there is nothing to complain about. Single
 * mistakes in a template are covered by one table of cases, while unreadable files, text held in
 * memory, scenes and the sweep over the folders have their own tests. Checking must leave the
 * world alone and run no component code.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/res/ContentChecker.h"
#include "tests/engine/res/ContentTest.h"

namespace engine::enginetest {
namespace {

using Strings = std::vector<std::string>;

// A common base for the plain tests and the parameterised ones below, so both start with
// ContentTest's registered probes and content folder.
class ContentCheckerTest : public ContentTest {};

// Matches by substring, so a test can name just the part of a message it cares about and ignore
// the path or wording around it. An empty list gives false, which makes a checker that stays
// silent fail the test.
bool Mentions(const Strings& list, const std::string& part) {
  for (auto& e : list)
    if (e.find(part) != std::string::npos) return true;
  return false;
}

// One row of the template table. The name is used three times: as the file name under "Check/", as
// the suffix of the test's name and as the printed form of the row. It must therefore be unique
// and made of letters and digits, as gtest requires of such suffixes. TemplateIncludingItself also
// relies on it, because its JSON refers to the very path the test writes it to.
struct CheckCase {
  const char* name;
  const char* json;   // one template
  const char* error;  // part of the report; nullptr: the template is clean
};
// gtest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// CheckCase. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface only adds GetParam; the test fixture itself comes from ContentCheckerTest.
// Deriving from TestWithParam instead would bring in a second ::testing::Test base.
class CheckTemplateTest : public ContentCheckerTest,
                          public ::testing::WithParamInterface<CheckCase> {};

// Writes the row's JSON to its own path, checks that path and compares the report with what the
// row expects.
TEST_P(CheckTemplateTest, ReportsWhatIsWrong) {
  const auto& c = GetParam();
  WriteTemplate(std::string("Check/") + c.name, c.json);
  Strings report = CheckTemplate(std::string("Check/") + c.name);
  // A clean row must give an empty report, so one stray message fails it. A faulty row only has to
  // mention its error, and further messages about the same template are allowed.
  if (!c.error) {
    EXPECT_EQ(report, Strings{});
  } else {
    EXPECT_TRUE(Mentions(report, c.error)) << ::testing::PrintToString(report);
  }
  // The Clean row holds a CallProbe, so the check also covers a template that uses that component.
  EXPECT_EQ(TakeCalls(), Strings{});  // checking runs nothing
}

// Numbers are picked so that a careless narrowing would hide the mistake: 4294967297 is 2^32 + 1
// and would become 1 as a 32-bit int, and layer 4294967300 would become 4, which lies within 0 to
// 31. Range checks must come before the conversion. References start at the object that holds the
// component: "./Z" on Y looks for a child of Y and misses the sibling Z. The reference "." passes
// in Clean, where the object has a FieldsProbe, and fails where it has none. In "list[1]" the
// index counts from zero, since "Y" resolves and "Nope" is second.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckTemplateTest,
    ::testing::Values(
        CheckCase{"Clean", R"({"name": "Gun", "tag": "Weapon", "layer": 3,
          "components": [{"type": "FieldsProbe", "count": 2, "gait": 1},
                         {"type": "LinkProbe", "target": "Body/Muzzle", "fields": ".",
                          "list": []},
                         {"type": "MuzzleProbe"}, {"type": "CallProbe"}],
          "children": [{"name": "Body", "children": [{"name": "Muzzle"}]}]})",
                  nullptr},
        CheckCase{"DataFileIsNotATemplate", R"({"weapons": [{"id": 1}]})", nullptr},
        CheckCase{"UnknownType", R"({"name": "X", "components": [{"type": "NoSuchThing"}]})",
                  "unknown component type 'NoSuchThing'"},
        CheckCase{"UnknownTypeWithoutAName", R"({"components": [{"type": "NoSuchThing"}]})",
                  "unknown component type 'NoSuchThing'"},
        CheckCase{"UnknownTypeInAChild",
                  R"({"name": "X", "children": [{"name": "Y", "components": [{"type": "Nope"}]}]})",
                  "X/Y: unknown component type 'Nope'"},
        CheckCase{"ComponentWithoutType", R"({"name": "X", "components": [{"count": 1}]})",
                  "needs a 'type'"},
        CheckCase{"UnknownEntryKey", R"({"name": "X", "colour": "red"})", "unknown key 'colour'"},
        CheckCase{
            "UnknownField",
            R"({"name": "X", "components": [{"type": "FieldsProbe", "count": 1, "cuont": 2}]})",
            "unknown field 'cuont'"},
        CheckCase{"UnknownRectKey", R"({"name": "X", "rect": {"sise": [1, 2]}})",
                  "unknown rect key 'sise'"},
        CheckCase{"UnknownAnchor", R"({"name": "X", "rect": {"anchor": "middle"}})",
                  "bad rect value 'anchor'"},
        CheckCase{"MissingRequiredField",
                  R"({"name": "X", "components": [{"type": "FieldsProbe"}]})",
                  "missing field 'count'"},
        CheckCase{"NullRequiredField",
                  R"({"name": "X", "components": [{"type": "FieldsProbe", "count": null}]})",
                  "missing field 'count'"},
        CheckCase{"WrongFieldType",
                  R"({"name": "X", "components": [{"type": "FieldsProbe", "count": "three"}]})",
                  "field 'count' has the wrong type"},
        CheckCase{"FractionForAnInt",
                  R"({"name": "X", "components": [{"type": "FieldsProbe", "count": 1.5}]})",
                  "field 'count' has the wrong type"},
        CheckCase{"IntTooBig",
                  R"({"name": "X", "components": [{"type": "FieldsProbe", "count": 4294967297}]})",
                  "field 'count' has the wrong type"},
        CheckCase{
            "FloatTooBig",
            R"({"name": "X", "components": [{"type": "FieldsProbe", "count": 1, "speed": 1e300}]})",
            "field 'speed' has the wrong type"},
        CheckCase{
            "ShortVector",
            R"({"name": "X", "components": [{"type": "FieldsProbe", "count": 1, "offset": [1, 2]}]})",
            "field 'offset' has the wrong type"},
        CheckCase{
            "MixedList",
            R"({"name": "X", "components": [{"type": "FieldsProbe", "count": 1, "steps": [1, "2"]}]})",
            "field 'steps' has the wrong type"},
        CheckCase{
            "UnknownEnumName",
            R"({"name": "X", "components": [{"type": "FieldsProbe", "count": 1, "gait": "Fly"}]})",
            "field 'gait' is not a known value"},
        CheckCase{"BrokenRelativeRef",
                  R"({"name": "X", "components": [{"type": "LinkProbe", "target": "Nope"}]})",
                  "reference 'Nope' does not resolve"},
        CheckCase{"BrokenOwnRef",
                  R"({"name": "X", "children": [{"name": "Y",
                      "components": [{"type": "LinkProbe", "target": "./Z"}]}, {"name": "Z"}]})",
                  "reference './Z' does not resolve"},
        CheckCase{"BrokenAbsoluteRef",
                  R"({"name": "X", "components": [{"type": "LinkProbe", "target": "/Nowhere/Y"}]})",
                  "reference '/Nowhere/Y' does not resolve"},
        CheckCase{"RefToObjectWithoutTheComponent",
                  R"({"name": "X", "components": [{"type": "LinkProbe", "fields": "."}]})",
                  "reference '.' does not resolve"},
        CheckCase{"BrokenRefListEntry",
                  R"({"name": "X", "children": [{"name": "Y"}],
                      "components": [{"type": "LinkProbe", "list": ["Y", "Nope"]}]})",
                  "list[1]: reference 'Nope' does not resolve"},
        CheckCase{"RefNotAPath",
                  R"({"name": "X", "components": [{"type": "LinkProbe", "target": 5}]})",
                  "reference 'target' must be a path string"},
        CheckCase{"MissingRequiredRef",
                  R"({"name": "X", "components": [{"type": "RequiredRefProbe"}]})",
                  "missing reference 'must'"},
        CheckCase{"MissingRequiredChild",
                  R"({"name": "X", "components": [{"type": "MuzzleProbe"}],
                      "children": [{"name": "Barrel"}]})",
                  "missing child 'Muzzle'"},
        CheckCase{"BadTag", R"({"name": "X", "tag": 5})", "'tag'"},
        CheckCase{"BadLayer", R"({"name": "X", "layer": 32})", "'layer' must be 0 to 31"},
        CheckCase{"LayerThatWouldWrap", R"({"name": "X", "layer": 4294967300})",
                  "'layer' must be 0 to 31"},
        // Found by fuzzing: a name of another type threw out of the checker.
        CheckCase{"NameNotAString", R"({"name": 5, "components": []})",
                  "GameObject: 'name' must be a string"},
        CheckCase{"NestedNameNotAString",
                  R"({"name": "X", "children": [{"name": ["Y"], "template": "Check/Nothing"}]})",
                  "X/GameObject: 'name' must be a string"},
        CheckCase{"BadActive", R"({"name": "X", "active": "no"})",
                  "'active' must be true or false"},
        CheckCase{"BadPosition", R"({"name": "X", "position": [1, 2]})", "'position' must be"},
        CheckCase{"HugeScale", R"({"name": "X", "scale": [1, 1e300, 1]})", "'scale' must be"},
        CheckCase{"BadChildren", R"({"name": "X", "children": {"name": "Y"}})",
                  "'children' must be an array"},
        CheckCase{"MissingNestedTemplate", R"({"name": "X", "template": "Check/Nothing"})",
                  "template 'Check/Nothing' not found"},
        CheckCase{"TemplateIncludingItself",
                  R"({"name": "X", "children": [{"template": "Check/TemplateIncludingItself"}]})",
                  "nested too deep"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// Goes through the ways a file can fail before its contents matter: broken JSON, no file at all,
// and valid JSON of the wrong shape.
TEST_F(ContentCheckerTest, UnreadableFilesAreReported) {
  WriteTemplate("Check/Broken", R"({"name": "X", )");
  // Looks for the resource path rather than the parser's wording, because the path is what tells a
  // content author which file to open.
  EXPECT_TRUE(Mentions(CheckTemplate("Check/Broken"), "Check/Broken"));
  EXPECT_TRUE(Mentions(CheckTemplate("Check/Missing"), "Check/Missing"));
  WriteScene("Broken", "[1, 2");
  EXPECT_TRUE(Mentions(CheckScene("Broken"), "not valid JSON"));
  EXPECT_TRUE(Mentions(CheckScene("Missing"), "file missing"));
  // This one parses, so the complaint has to come from the check for the "objects" array and not
  // from the JSON reader.
  WriteScene("NoObjects", R"({"scene": "NoObjects"})");
  EXPECT_TRUE(Mentions(CheckScene("NoObjects"), "'objects' array"));
}

// Nothing is written to disk here. The first argument serves as the label in the messages, and the
// text is judged by the same rules as a file, down to the object path after the label.
TEST_F(ContentCheckerTest, TextAlreadyReadIsCheckedAsItsFileWouldBe) {
  EXPECT_TRUE(Mentions(CheckSceneText("Level", "[1, 2"), "scene Level: not valid JSON"));
  EXPECT_TRUE(Mentions(CheckSceneText("Level", R"({"objects": [{"name": "A", "speed": 1}]})"),
                       "scene Level/A: unknown key 'speed'"));
  // An array at the top is reported, while the object with unknown content further down counts as
  // a data file and passes without a message, like the DataFileIsNotATemplate row.
  EXPECT_TRUE(Mentions(CheckTemplateText("Units/Tank", "[1]"), "template Units/Tank"));
  EXPECT_TRUE(Mentions(CheckTemplateText("Units/Tank", R"({"name": "T", "colour": 1})"),
                       "Units/Tank/T: unknown key 'colour'"));
  EXPECT_EQ(CheckTemplateText("Units/Table", R"({"rows": [1]})"), Strings{});
}

// Absolute references in a scene are looked up among the roots of that same scene, including
// inactive ones.
TEST_F(ContentCheckerTest, SceneReferencesResolveAmongItsOwnRootsWithoutWakingThem) {
  // Spawn is inactive, yet "/Spawn/Point" must resolve; "/Spawn/Gone" is the one deliberate
  // mistake. The CallProbe is there so that waking the objects would not go unnoticed.
  WriteScene("Level", R"({"scene": "Level", "objects": [
    {"name": "Spawn", "active": false, "children": [{"name": "Point"}]},
    {"name": "Guard", "components": [{"type": "CallProbe"},
       {"type": "RequiredRefProbe", "must": "/Spawn/Point"},
       {"type": "LinkProbe", "target": "/Spawn/Gone"}]}]})");
  Strings report = CheckScene("Level");
  // Exactly one message also proves that the good reference into the inactive root was accepted.
  EXPECT_EQ(report.size(), 1u) << ::testing::PrintToString(report);
  EXPECT_TRUE(Mentions(report, "reference '/Spawn/Gone' does not resolve"));
  EXPECT_EQ(TakeCalls(), Strings{});
  // The objects of the checked scene must not end up as roots in the active scene.
  EXPECT_EQ(World::Instance().ActiveScene().rootCount(), 0);
}

// Two of the five files are faulty, one scene and one template two folders deep, so the sweep has
// to go down into subfolders.
TEST_F(ContentCheckerTest, CheckAllContentCoversEveryScenesAndTemplateInTheContentFolders) {
  WriteScene("Good", R"({"scene": "Good", "objects": [{"name": "A"}]})");
  WriteScene("Bad", R"({"scene": "Bad", "objects": [{"name": "A", "speed": 1}]})");
  WriteTemplate("Units/Good", R"({"name": "Good"})");
  WriteTemplate("Units/Deep/Bad", R"({"name": "Bad", "components": [{"type": "Nope"}]})");
  WriteTemplate("Data/Table", R"({"rows": [1, 2, 3]})");
  Strings report = CheckAllContent();
  // The exact count shows that the good files and the data table add no messages; the two searches
  // below then tell which faults were found.
  EXPECT_EQ(report.size(), 2u) << ::testing::PrintToString(report);
  EXPECT_TRUE(Mentions(report, "unknown key 'speed'"));
  EXPECT_TRUE(Mentions(report, "unknown component type 'Nope'"));
}

}  // namespace
}  // namespace engine::enginetest
