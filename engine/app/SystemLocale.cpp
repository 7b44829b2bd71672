// The user's language and region, read from the desktop locale.
#include <cstdlib>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/ApplicationReset.h"
#include "engine/core/Log.h"

namespace engine::Application {
namespace {

struct LanguageCode {
  std::string_view code;
  std::string_view name;
};

// ISO 639-1 codes (and the old ones some systems still use) to engine language names.
// Chinese is settled by script and region, below.
constexpr LanguageCode kLanguages[] = {
    {"af", "Afrikaans"},     {"ar", "Arabic"},     {"eu", "Basque"},        {"be", "Belarusian"},
    {"bg", "Bulgarian"},     {"ca", "Catalan"},    {"cs", "Czech"},         {"da", "Danish"},
    {"nl", "Dutch"},         {"en", "English"},    {"et", "Estonian"},      {"fo", "Faroese"},
    {"fi", "Finnish"},       {"fr", "French"},     {"de", "German"},        {"el", "Greek"},
    {"he", "Hebrew"},        {"iw", "Hebrew"},     {"hu", "Hungarian"},     {"is", "Icelandic"},
    {"id", "Indonesian"},    {"in", "Indonesian"}, {"it", "Italian"},       {"ja", "Japanese"},
    {"ko", "Korean"},        {"lv", "Latvian"},    {"lt", "Lithuanian"},    {"nb", "Norwegian"},
    {"nn", "Norwegian"},     {"no", "Norwegian"},  {"pl", "Polish"},        {"pt", "Portuguese"},
    {"ro", "Romanian"},      {"ru", "Russian"},    {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"},
    {"bs", "SerboCroatian"}, {"sk", "Slovak"},     {"sl", "Slovenian"},     {"es", "Spanish"},
    {"sv", "Swedish"},       {"th", "Thai"},       {"tr", "Turkish"},       {"uk", "Ukrainian"},
    {"vi", "Vietnamese"},
};

// Names that kLanguages lacks but CanonicalLanguage must still recognise. "Unknown" is listed so
// it can be forced without a warning.
constexpr std::string_view kChineseNames[] = {"Chinese", "ChineseSimplified", "ChineseTraditional",
                                              "Unknown"};

// A neutral locale is also valid, with its text fields empty. When valid is false, the fields are
// empty too and LanguageOf answers "Unknown".
struct Locale {
  bool valid = false;
  bool neutral = false;  // "C" / "POSIX" / unset
  std::string language;  // lower case
  std::string script;    // title case, e.g. "Hans"
  std::string region;    // upper case, two letters
};

// These helpers handle ASCII alone, so results don't shift with the C library's current locale as
// isalpha and tolower can.
bool IsAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

bool AllAlpha(std::string_view text) {
  for (char c : text) {
    if (!IsAlpha(c)) return false;
  }
  // Empty text is refused, so Parse skips the empty field in "en__US" and still finds the region.
  return !text.empty();
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

// language[_territory][.codeset][@modifier]; '-' is taken as '_' so tags like zh-Hant-TW work.
Locale Parse(std::string_view text) {
  Locale locale;
  // Noted before the cut below: ".UTF-8" is also empty after it, but counts as malformed, not as
  // unset.
  bool unset = text.empty();
  // "de_DE.UTF-8@euro" becomes "de_DE", and "C.UTF-8" becomes "C" and so is neutral.
  text = text.substr(0, text.find_first_of(".@"));
  if (unset || text == "C" || text == "POSIX") {
    locale.valid = locale.neutral = true;
    return locale;
  }
  // "zh-Hant-TW" splits into "zh", "Hant" and "TW". At least one field is always pushed, so
  // fields[0] exists.
  std::vector<std::string_view> fields;
  while (true) {
    size_t cut = text.find_first_of("_-");
    fields.push_back(text.substr(0, cut));
    if (cut == std::string_view::npos) break;
    text.remove_prefix(cut + 1);
  }
  // The length test also turns away plain words such as "klingon", which CanonicalLanguage relies
  // on.
  if ((fields[0].size() != 2 && fields[0].size() != 3) || !AllAlpha(fields[0])) return locale;
  locale.valid = true;
  for (char c : fields[0]) locale.language += Lower(c);
  for (size_t i = 1; i < fields.size(); ++i) {
    std::string_view field = fields[i];
    if (!AllAlpha(field)) continue;  // e.g. the numeric region in es_419
    // A script counts just before the region, so a four-letter field after it is ignored. The
    // first script and first region win.
    if (field.size() == 4 && locale.script.empty() && locale.region.empty()) {
      locale.script = {Upper(field[0]), Lower(field[1]), Lower(field[2]), Lower(field[3])};
    } else if (field.size() == 2 && locale.region.empty()) {
      locale.region = {Upper(field[0]), Upper(field[1])};
    }
  }
  return locale;
}

// The usual POSIX precedence, with an empty variable treated as unset. The view points into the
// environment's own storage, so it must be used before the environment changes.
std::string_view EnvironmentLocale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) return value;
  }
  return {};
}

std::string LanguageOf(const Locale& locale) {
  if (!locale.valid) return "Unknown";
  if (locale.neutral) return "English";
  // Script outranks region: "zh-Hans-HK" is ChineseSimplified although HK alone would give
  // ChineseTraditional. Plain "zh" stays "Chinese".
  if (locale.language == "zh") {
    if (locale.script == "Hans") return "ChineseSimplified";
    if (locale.script == "Hant") return "ChineseTraditional";
    const std::string& r = locale.region;
    if (r == "CN" || r == "SG") return "ChineseSimplified";
    if (r == "TW" || r == "HK" || r == "MO") return "ChineseTraditional";
    return "Chinese";
  }
  // The table holds two-letter codes, so a three-letter code passes Parse but ends as "Unknown".
  for (const LanguageCode& entry : kLanguages) {
    if (entry.code == locale.language) return std::string(entry.name);
  }
  return "Unknown";
}

// --lang may be given as a name ("german") or as a locale ("de", "zh_TW").
std::string CanonicalLanguage(std::string_view name) {
  // Names are tried before locales: "german" gives "German" here, while "zh_TW" matches no name
  // and goes through Parse to "ChineseTraditional".
  for (const LanguageCode& entry : kLanguages) {
    if (EqualsNoCase(entry.name, name)) return std::string(entry.name);
  }
  for (std::string_view chinese : kChineseNames) {
    if (EqualsNoCase(chinese, name)) return std::string(chinese);
  }
  Locale locale = Parse(name);
  // Neutral is excluded so that "C" or "POSIX" given as a name isn't silently turned into English;
  // it is kept as given, with a warning.
  if (locale.valid && !locale.neutral) {
    std::string mapped = LanguageOf(locale);
    if (mapped != "Unknown") return mapped;
  }
  Log::Warning("Application: language '" + std::string(name.substr(0, 40)) +
               "' is not one the game knows; using it as given");
  return std::string(name);
}

// An empty language means no override is set.
struct Override {
  std::mutex mutex;
  std::string language;
};

Override& LanguageOverride() {
  static Override value;
  return value;
}

}  // namespace

std::string SystemLanguage() {
  {
    Override& o = LanguageOverride();
    std::lock_guard lock(o.mutex);
    if (!o.language.empty()) return o.language;
  }
  // The environment is read on each call and nothing is cached, so only the override needs the
  // lock.
  return LanguageOf(Parse(EnvironmentLocale()));
}

void SetSystemLanguageOverride(std::string name) {
  // Worked out before locking, so the lookup and its possible warning don't run under the mutex.
  // An empty name skips the lookup and clears the override.
  std::string canonical = name.empty() ? std::string() : CanonicalLanguage(name);
  Override& o = LanguageOverride();
  std::lock_guard lock(o.mutex);
  o.language = std::move(canonical);
}

// Ignores the language override. "C", "de" and "es_419" all yield "US", because none leaves a
// two-letter region.
std::string RegionCode() {
  Locale locale = Parse(EnvironmentLocale());
  return locale.region.empty() ? "US" : locale.region;
}

namespace detail {
void ResetLocale() { SetSystemLanguageOverride(""); }
}  // namespace detail

}  // namespace engine::Application
