#pragma once
// The text of an input field as code points with a caret, so limits, cursor keys and
// deletion work per character for any script.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class TextEditBuffer {
 public:
  // Longest text kept even without a limit: a paste of a whole file must not stall the UI.
  static constexpr int kHardLimit = 4096;

  // 0 or less: no limit (beyond the hard one). Cuts the text if it is longer.
  void SetLimit(int codePoints);
  int Limit() const { return _limit; }
  // Replaces the text; the caret goes to the end.
  void Set(std::string_view utf8);
  // Inserts at the caret. Control characters are dropped, bad UTF-8 becomes U+FFFD and
  // what would pass the limit is cut. Returns how many code points went in.
  int Insert(std::string_view utf8);
  bool Backspace();
  bool Delete();
  void Left();
  void Right();
  void Home();
  void End();
  void SetCaret(int caret);

  const std::string& Utf8() const { return _utf8; }
  int Caret() const { return _caret; }
  int Length() const { return static_cast<int>(_cps.size()); }
  // The text before the caret.
  std::string BeforeCaret() const;

  static void AppendUtf8(char32_t cp, std::string& out);

 private:
  int Capacity() const;
  void Rebuild();

  std::vector<char32_t> _cps;
  std::string _utf8;
  int _caret = 0;
  int _limit = 0;
  bool _warnedCut = false;
};

}  // namespace engine
