#pragma once
// The fonts text is drawn with, as two fallback chains (regular and bold). For each
// code point the first font in the chain that has a glyph wins; a code point none of
// them has gets the first font's missing-glyph box. Main thread only.
#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/text/Font.h"
#include "engine/text/FontLocator.h"

namespace engine {

struct FontSource {
  std::string path;
  int faceIndex = 0;      // face inside a collection (.ttc)
  bool embolden = false;  // synthetic bold for a face without a bold cut
};

struct FontSetup {
  std::vector<FontSource> regular;
  std::vector<FontSource> bold;  // empty: the regular chain, emboldened
  // DejaVu Sans (and Bold) for Latin, WenQuanYi Micro Hei for Chinese and kana. Fonts
  // not found are left out with a warning.
  static FontSetup Default(const FontSearchPaths& where = FontSearchPaths::System());
};

// A glyph in one slot of a chain. slot < 0: nothing to draw with (no fonts).
struct GlyphRef {
  int slot = -1;
  unsigned glyphIndex = 0;
  bool Valid() const { return slot >= 0; }
};

class FontLibrary {
 public:
  explicit FontLibrary(const FontSetup& setup);
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // At least one font loaded; otherwise every lookup is invalid and text draws nothing.
  bool Ready() const { return !_regular.empty(); }
  GlyphRef Resolve(char32_t cp, bool bold);
  // The missing-glyph box of the chain's first font.
  GlyphRef Replacement(bool bold) const;

  // Glyph cache keys and layout bookkeeping hold a slot in six bits.
  static constexpr std::size_t kMaxSlots = 64;

  int SlotCount() const { return static_cast<int>(_slots.size()); }
  Font& SlotFont(int slot) const { return *_fonts[_slots[slot].font]; }
  bool SlotEmbolden(int slot) const { return _slots[slot].embolden; }

 private:
  struct Slot {
    std::size_t font = 0;
    bool embolden = false;
  };

  std::vector<int> BuildChain(const std::vector<FontSource>& sources, bool forceEmbolden);
  GlyphRef Lookup(char32_t cp, const std::vector<int>& chain) const;

  struct FtLibraryDeleter {
    void operator()(FT_LibraryRec_* lib) const;
  };
  std::unique_ptr<FT_LibraryRec_, FtLibraryDeleter> _ft;
  std::vector<std::unique_ptr<Font>> _fonts;
  std::unordered_set<std::string> _failed;
  std::vector<Slot> _slots;
  std::vector<int> _regular;
  std::vector<int> _bold;
  // ASCII is looked up on every layout; a flat table skips the hashing.
  std::array<GlyphRef, 128> _asciiRegular{};
  std::array<GlyphRef, 128> _asciiBold{};
  std::unordered_map<char32_t, GlyphRef> _cacheRegular;
  std::unordered_map<char32_t, GlyphRef> _cacheBold;
};

}  // namespace engine
