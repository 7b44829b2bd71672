/*
 * Edits a text as code points and keeps a UTF-8 copy in step with it. Set and Insert decode,
 * filter and cut what comes in; each change of the code points ends in Rebuild, while caret moves
 * leave the text alone. The caret is an index from 0 to Length(), so it can stand after the last
 * character.
 */
#include "engine/ui/TextEditBuffer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {
// True for the C0 range, DEL and the C1 range, so tabs and line breaks are dropped as well.
bool Control(char32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp < 0xA0); }
}  // namespace

void TextEditBuffer::AppendUtf8(char32_t cp, std::string& out) {
  // Surrogates and values past the Unicode range have no valid UTF-8 form.
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacementChar;
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    // U+20AC comes out as E2 82 AC: the top 4 bits, then twice 6 bits.
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

int TextEditBuffer::Capacity() const {
  return _limit > 0 ? std::min(_limit, kHardLimit) : kHardLimit;
}

void TextEditBuffer::SetLimit(int codePoints) {
  _limit = std::max(codePoints, 0);
  if (Length() > Capacity()) {
    _cps.resize(static_cast<std::size_t>(Capacity()));
    // The cut takes the tail, so a caret beyond it must come back to the new end.
    _caret = std::min(_caret, Length());
    Rebuild();
  }
}

void TextEditBuffer::Set(std::string_view utf8) {
  _cps.clear();
  _caret = 0;
  // Insert rebuilds the text only when it adds something: an empty value must clear it here.
  Rebuild();
  Insert(utf8);
  _caret = Length();
}

int TextEditBuffer::Insert(std::string_view utf8) {
  std::vector<char32_t> in = DecodeUtf8(utf8);
  std::erase_if(in, Control);
  const int room = Capacity() - Length();
  const int take = std::clamp(static_cast<int>(in.size()), 0, std::max(room, 0));
  // Only a cut at the hard limit is logged, once per buffer; a smaller field limit cuts silently.
  if (take < static_cast<int>(in.size()) && Capacity() == kHardLimit && !_warnedCut) {
    _warnedCut = true;
    Log::Warning("ui: text input cut at " + std::to_string(kHardLimit) + " characters");
  }
  if (take == 0) return 0;
  _cps.insert(_cps.begin() + _caret, in.begin(), in.begin() + take);
  _caret += take;
  Rebuild();
  return take;
}

bool TextEditBuffer::Backspace() {
  if (_caret == 0) return false;
  _cps.erase(_cps.begin() + (_caret - 1));
  --_caret;
  Rebuild();
  return true;
}

bool TextEditBuffer::Delete() {
  if (_caret >= Length()) return false;
  _cps.erase(_cps.begin() + _caret);
  Rebuild();
  return true;
}

void TextEditBuffer::Left() { _caret = std::max(_caret - 1, 0); }
void TextEditBuffer::Right() { _caret = std::min(_caret + 1, Length()); }
void TextEditBuffer::Home() { _caret = 0; }
void TextEditBuffer::End() { _caret = Length(); }
void TextEditBuffer::SetCaret(int caret) { _caret = std::clamp(caret, 0, Length()); }

std::string TextEditBuffer::BeforeCaret() const {
  std::string out;
  for (int i = 0; i < _caret; ++i) AppendUtf8(_cps[static_cast<std::size_t>(i)], out);
  return out;
}

// Encodes the whole text again, which kHardLimit keeps bounded.
void TextEditBuffer::Rebuild() {
  _utf8.clear();
  for (char32_t cp : _cps) AppendUtf8(cp, _utf8);
}

}  // namespace engine
