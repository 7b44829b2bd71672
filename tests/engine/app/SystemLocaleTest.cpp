/*
 * Checks how the POSIX locale variables become a language name and a region code, and how an
 * explicit override takes the place of the language. The main table drives LANG alone, while a
 * second test sets LC_ALL, LC_MESSAGES and LANG together to see which one wins. The fixture unsets
 * all three beforehand, so the locale of the machine running the tests has no effect.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/app/Application.h"
#include "tests/engine/app/AppTestSupport.h"

namespace engine {
namespace {

using testing_support::ScopedEnv;

// The members unset the variables while the fixture is constructed, before SetUp runs, and their
// destructors put the old values back after TearDown.
class SystemLocaleTest : public testing_support::AppTest {
 protected:
  // Only LANG set, so each case sees exactly one locale.
  ScopedEnv lcAll{"LC_ALL", std::nullopt};
  ScopedEnv lcMessages{"LC_MESSAGES", std::nullopt};
  ScopedEnv lang{"LANG", std::nullopt};
};

struct LocaleCase {
  const char* locale;  // nullptr: unset
  const char* language;
  const char* region;
};

// Charset and modifier are dropped, so de_DE.UTF-8@euro counts as de_DE. Without a usable region
// the answer is US. An unknown language gives Unknown but keeps its region, as xx_YY shows. For zh
// the script or region picks the variant, and plain Chinese is left when neither settles it.
const LocaleCase kLocales[] = {
    {"en_US.UTF-8", "English", "US"},
    {"en_GB", "English", "GB"},
    {"de_DE.UTF-8@euro", "German", "DE"},
    {"fr_CA", "French", "CA"},
    {"pt_BR.UTF-8", "Portuguese", "BR"},
    {"ja_JP.eucJP", "Japanese", "JP"},
    {"ko_KR", "Korean", "KR"},
    {"ru_RU.KOI8-R", "Russian", "RU"},
    {"es_419", "Spanish", "US"},  // numeric region: none we can name
    {"it", "Italian", "US"},
    {"nb_NO", "Norwegian", "NO"},
    {"zh_CN.UTF-8", "ChineseSimplified", "CN"},
    {"zh_SG", "ChineseSimplified", "SG"},
    {"zh_Hans", "ChineseSimplified", "US"},
    {"zh-Hans-HK", "ChineseSimplified", "HK"},  // the script decides over the region
    {"zh_TW.Big5", "ChineseTraditional", "TW"},
    {"zh_HK", "ChineseTraditional", "HK"},
    {"zh_MO", "ChineseTraditional", "MO"},
    {"zh_Hant_CN", "ChineseTraditional", "CN"},
    {"zh", "Chinese", "US"},
    {"zh_US", "Chinese", "US"},
    {"C", "English", "US"},
    {"C.UTF-8", "English", "US"},
    {"POSIX", "English", "US"},
    {"", "English", "US"},
    {nullptr, "English", "US"},
    {"xx_YY", "Unknown", "YY"},
    {"tlh", "Unknown", "US"},
    {"x", "Unknown", "US"},
    {"../../etc/passwd", "Unknown", "US"},
    {"12_34", "Unknown", "US"},
};

TEST_F(SystemLocaleTest, LocaleGivesLanguageAndRegion) {
  for (const LocaleCase& c : kLocales) {
    SCOPED_TRACE(c.locale ? c.locale : "(unset)");
    // The null entry has to become nullopt here, because a std::string must not be built from a
    // null pointer.
    lang.Set(c.locale ? std::optional<std::string>(c.locale) : std::nullopt);
    // There is no reset between cases, so both calls have to follow the variable as it stands now.
    EXPECT_EQ(Application::SystemLanguage(), c.language);
    EXPECT_EQ(Application::RegionCode(), c.region);
  }
}

TEST_F(SystemLocaleTest, LcAllThenLcMessagesThenLang) {
  // Three different languages, so each answer shows which variable it came from.
  lang.Set("de_DE");
  lcMessages.Set("fr_FR");
  lcAll.Set("ja_JP");
  EXPECT_EQ(Application::SystemLanguage(), "Japanese");
  lcAll.Set("");  // set but empty counts as unset
  EXPECT_EQ(Application::SystemLanguage(), "French");
  EXPECT_EQ(Application::RegionCode(), "FR");
  lcMessages.Set(std::nullopt);
  EXPECT_EQ(Application::SystemLanguage(), "German");
}

TEST_F(SystemLocaleTest, OverrideWinsAndIsNormalised) {
  lang.Set("de_DE");
  struct {
    const char* given;
    const char* expected;
  } cases[] = {
      {"Japanese", "Japanese"},
      {"german", "German"},
      {"chinesetraditional", "ChineseTraditional"},
      {"zh_TW", "ChineseTraditional"},
      {"pt", "Portuguese"},
      {"Klingon", "Klingon"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given);
    Application::SetSystemLanguageOverride(c.given);
    // Names match whatever their case and locale codes are translated, while an unknown name comes
    // back as given.
    EXPECT_EQ(Application::SystemLanguage(), c.expected);
  }
  EXPECT_EQ(warnings.size(), 1u);              // only the name the game does not know
  EXPECT_EQ(Application::RegionCode(), "DE");  // the override is a language, not a region
  // An empty override removes it, and LANG decides again.
  Application::SetSystemLanguageOverride("");
  EXPECT_EQ(Application::SystemLanguage(), "German");
}

}  // namespace
}  // namespace engine
