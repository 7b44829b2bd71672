/*
 * Sorts single code points into the classes that line wrapping asks about, by range tests and by
 * binary search in two constant tables. The functions keep no state and look at one code point at
 * a time, so weighing a pair of neighbours is up to the caller.
 */
#include "engine/text/CharClass.h"

#include <algorithm>
#include <iterator>

namespace engine {
namespace {

// Taking the array by reference lets N follow the table, so entries can be added without a
// separate count.
template <std::size_t N>
bool InSorted(const char32_t (&table)[N], char32_t cp) {
  return std::binary_search(std::begin(table), std::end(table), cp);
}

// Kept sorted for binary search.
constexpr char32_t kNoStart[] = {
    U'!',   U')',   U',',   U'.',   U':',   U';',   U'?',   U']',   U'}',   0x3001, 0x3002, 0x3009,
    0x300B, 0x300D, 0x300F, 0x3011, 0x3015, 0x3017, 0x3041, 0x3043, 0x3045, 0x3047, 0x3049, 0x3063,
    0x3083, 0x3085, 0x3087, 0x308E, 0x309B, 0x309C, 0x309D, 0x309E, 0x30A1, 0x30A3, 0x30A5, 0x30A7,
    0x30A9, 0x30C3, 0x30E3, 0x30E5, 0x30E7, 0x30EE, 0x30F5, 0x30F6, 0x30FB, 0x30FC, 0x30FD, 0x30FE,
    0xFF01, 0xFF09, 0xFF0C, 0xFF0E, 0xFF1A, 0xFF1B, 0xFF1F, 0xFF3D, 0xFF5D,
};
constexpr char32_t kNoEnd[] = {
    U'(',   U'[',   U'{',   0x3008, 0x300A, 0x300C, 0x300E,
    0x3010, 0x3014, 0x3016, 0xFF08, 0xFF3B, 0xFF5B,
};

// An entry added out of order stops the build here; otherwise the binary search could silently
// miss it.
static_assert(std::is_sorted(std::begin(kNoStart), std::end(kNoStart)));
static_assert(std::is_sorted(std::begin(kNoEnd), std::end(kNoEnd)));

}  // namespace

bool IsCjk(char32_t cp) {
  // U+3000, the ideographic space, falls in the gap between the first two ranges: it counts as a
  // breaking space instead.
  return (cp >= 0x2E80 && cp <= 0x2FFF) ||  // radicals, ideographic description
         (cp >= 0x3001 && cp <= 0x9FFF) ||  // CJK punctuation, kana, ideographs
         (cp >= 0xAC00 && cp <= 0xD7AF) ||  // Hangul syllables
         (cp >= 0xF900 && cp <= 0xFAFF) ||  // compatibility ideographs
         (cp >= 0xFF00 && cp <= 0xFFEF) ||  // fullwidth and halfwidth forms
         (cp >= 0x20000 && cp <= 0x3FFFF);  // supplementary ideographs
}

bool IsBreakingSpace(char32_t cp) {
  // U+2007 is cut out of its range because it is a no-break space by definition. U+00A0 and U+202F
  // are absent for the same reason.
  return cp == U' ' || cp == U'\t' || cp == 0x1680 ||
         (cp >= 0x2000 && cp <= 0x200A && cp != 0x2007) || cp == 0x205F || cp == 0x3000;
}

bool CannotStartLine(char32_t cp) { return InSorted(kNoStart, cp); }
bool CannotEndLine(char32_t cp) { return InSorted(kNoEnd, cp); }

}  // namespace engine
