#pragma once
// Character classes the line breaker needs. Deliberately small tables, not full
// Unicode line-breaking: enough for Latin, Chinese and Japanese game text.
namespace engine {

// Ideographs, kana, CJK punctuation, fullwidth forms, Hangul: a line may break
// between any two of these.
bool IsCjk(char32_t cp);
// Spaces a line may break at; they vanish at the end of a wrapped line.
bool IsBreakingSpace(char32_t cp);
// Closing punctuation and small kana must not begin a line.
bool CannotStartLine(char32_t cp);
// Opening brackets must not end a line.
bool CannotEndLine(char32_t cp);

}  // namespace engine
